// GNOME's compositor, mutter, headless with one virtual monitor and no Xwayland, on a
// session bus of its own: what a GNOME session has for the idle watcher (its idle monitor
// on the bus) and for the saver (its Wayland socket). mutter, like sway, is run as the user
// nobody in a folder of its own, and so is every client of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/wayland/nobody_folder.h"

class HeadlessMutter {
 public:
  // Whether mutter, the bus daemon and the tools the tests use are installed.
  static bool Installed();

  HeadlessMutter();
  HeadlessMutter(const HeadlessMutter&) = delete;
  HeadlessMutter& operator=(const HeadlessMutter&) = delete;

  // A copy of the file in the session's folder, which the user nobody may read and run.
  std::string Install(const std::string& file) const { return folder_.Install(file); }
  // The command line that runs argv as nobody in this session, on its bus and compositor,
  // with these variables too.
  std::vector<std::string> AsClient(const std::vector<std::string>& argv,
                                    const std::vector<std::string>& env = {}) const;
  // What input does to the idle monitor, without any input: its idle time starts again.
  void ResetIdleTime() const;
  // Ends mutter, as a session's end would; the bus stays.
  void StopCompositor();

 private:
  // The session bus's socket.
  std::string Bus() const { return folder_.RuntimeFolder() + "/bus"; }

  NobodyFolder folder_{"mutter"};
  // After folder_, and mutter after its bus: each is ended before what it runs on goes.
  std::unique_ptr<ChildProcess> bus_;
  std::unique_ptr<ChildProcess> mutter_;
};

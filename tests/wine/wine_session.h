// The Windows programs under Wine on a private Xvfb server: the server, a Wine prefix booted
// once in the build folder with Wine's server kept running, the programs started there, and
// what a Windows program sees of their windows.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break it.
#pragma once

#include <gtest/gtest.h>
//
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/x11/x_session.h"

inline const std::string kSaver = QG_WINDOWS_BUILD_DIR "/app/Quenbrygate.scr";
inline const std::string kWindowsRender =
    QG_WINDOWS_BUILD_DIR "/tools/render/quenbrygate-render.exe";
inline const std::string kProbe = QG_WINDOWS_BUILD_DIR "/tests/wine/window_probe.exe";
inline const std::string kForegroundWindow =
    QG_WINDOWS_BUILD_DIR "/tests/wine/foreground_window.exe";
inline const std::string kDisplayControl = QG_WINDOWS_BUILD_DIR "/tests/wine/display_control.exe";
inline const std::string kCrashWindow = QG_WINDOWS_BUILD_DIR "/tests/wine/crash_window.exe";

inline constexpr const char* kWindowName = "Quenbry Gate";
// Wine starts a program in a second or so once its server runs, and loads the pictures
// more slowly than Linux does.
inline constexpr std::chrono::seconds kStartTimeout{30};
inline constexpr std::chrono::seconds kLoadTimeout{60};
inline constexpr std::chrono::seconds kExitTimeout{10};

bool ExitedCleanly(const std::optional<int>& status);
// A file's bytes; "" for one that cannot be read.
std::string FileText(const std::filesystem::path& path);

// The probe's lines about the visible top-level windows with this title, and the first
// one ("" when there is none).
std::vector<std::string> ProbeLinesOf(const std::string& listing, const std::string& title);
std::string ProbeLineOf(const std::string& listing, const std::string& title);

// What a probe line says of a window.
struct ProbedWindow {
  unsigned long long handle = 0;
  unsigned long style = 0;
  unsigned long exStyle = 0;
  long left = 0;
  long top = 0;
  long right = 0;
  long bottom = 0;
  std::string owner;  // the owner's title, "" without one
  bool disabled = false;
};
std::optional<ProbedWindow> ParseProbeLine(const std::string& line);

class WineTest : public ::testing::Test {
 protected:
  // Starts the server with one screen of this size, and Wine on it.
  static void StartWine(int width, int height);
  static void StopWine();

  void SetUp() override { X().MovePointer(300, 300); }

  static XClient& X() { return *client_; }

  static bool RunToEnd(const std::vector<std::string>& argv, std::chrono::seconds timeout);
  // The saver with these arguments, its environment given these variables besides.
  static std::unique_ptr<ChildProcess> StartSaver(
      const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnv = {},
      ChildProcess::Output output = ChildProcess::Output::Inherit);
  // The visible windows as a Windows program sees them; nullopt if the probe fails or is
  // not done in time, so that a stuck Wine start fails the test instead of hanging it.
  static std::optional<std::string> Probe();
  // The probe's line about the window once it is shown, or "".
  static std::string WaitForWindowLine(ChildProcess& saver, const std::string& title);
  // The saver's processes in this prefix, the first one and those it started, as the
  // system lists them now.
  static std::vector<pid_t> SaverProcesses();

 private:
  static std::unique_ptr<XvfbServer> server_;
  static std::unique_ptr<XClient> client_;
};

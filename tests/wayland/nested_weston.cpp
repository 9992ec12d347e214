/*
 * Runs weston as a client of a sway session and turns its output into a Screenshot. The
 * constructor waits for weston's socket in sway's runtime folder, and Capture then runs the
 * screenshooter against it and reads back the file it leaves. The sway session is held by
 * reference and must outlive this object.
 */
#include "tests/wayland/nested_weston.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

using namespace std::chrono_literals;

bool NestedWeston::Installed() {
  return access("/usr/bin/weston", X_OK) == 0 && access("/usr/bin/weston-screenshooter", X_OK) == 0;
}

NestedWeston::NestedWeston(const SwaySession& sway) : sway_(sway) {
  weston_ = std::make_unique<ChildProcess>(
      sway_.AsClient({"weston", "--backend=wayland-backend.so", "--use-pixman", "--debug",
                      "--width=1920", "--height=1080", "--socket=wayland-weston", "--idle-time=0"}),
      std::vector<std::string>{}, ChildProcess::Output::Capture);
  if (!WaitUntil([&] { return std::filesystem::exists(sway_.RuntimeFolder() + "/wayland-weston"); },
                 10s, 20ms)) {
    throw std::runtime_error("weston did not start: " + weston_->Stderr());
  }
}

NestedWeston::~NestedWeston() = default;

Screenshot NestedWeston::Capture() const {
  // It writes wayland-screenshot-TIME.png into the folder it runs in.
  const std::filesystem::path folder = sway_.Home() + "/shots";
  std::filesystem::create_directories(folder);
  // The shooter runs as nobody, not as the owner of this folder, and must be able to write here.
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  // The folder arrives as $0 rather than inside the script, so the shell does not parse its name.
  // exec makes the exit status the shooter's own.
  ChildProcess shooter(
      sway_.AsClient({"sh", "-c", "cd \"$0\" && exec weston-screenshooter", folder.string()},
                     {kDisplay}),
      {}, ChildProcess::Output::Capture);
  const std::optional<int> status = shooter.WaitForExit(20s);
  if (!status || ExitCode(*status) != 0) {
    throw std::runtime_error("weston-screenshooter failed: " + shooter.Stderr());
  }
  std::vector<uint8_t> png;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(file), {});
    // Emptied after each capture, so the next one does not pick up an old picture.
    std::filesystem::remove(entry.path());
  }
  return ScreenshotFromPng(png);
}

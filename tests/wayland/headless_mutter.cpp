/*
 * Brings up a private session bus and then a headless mutter on it, and returns from the
 * constructor only when clients can use both. Every process, the short dbus-send calls included,
 * goes through AsClient, which adds the bus address and Wayland display to the command line that
 * NobodyFolder builds. A start that fails or takes too long throws with what the process wrote to
 * its standard error.
 */
#include "tests/wayland/headless_mutter.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Serves as the bus name to wait for, the destination of the reset call and the prefix of its
// method, so all three change together.
constexpr const char* kMonitor = "org.gnome.Mutter.IdleMonitor";

}  // namespace

bool HeadlessMutter::Installed() {
  for (const char* program :
       {"/usr/bin/mutter", "/usr/bin/dbus-daemon", "/usr/bin/dbus-send", "/usr/bin/setpriv"}) {
    if (access(program, X_OK) != 0) return false;
  }
  return true;
}

HeadlessMutter::HeadlessMutter() {
  // With --nofork the daemon stays the process that ChildProcess started, instead of a forked one
  // it would not know of.
  bus_ = std::make_unique<ChildProcess>(AsClient({"dbus-daemon", "--session", "--nofork",
                                                  "--nopidfile", "--address=unix:path=" + Bus()}),
                                        std::vector<std::string>{}, ChildProcess::Output::Capture);
  // mutter gets this address at its start, so the socket must exist first.
  if (!WaitUntil([&] { return std::filesystem::exists(Bus()); }, 10s, 10ms)) {
    throw std::runtime_error("the session bus did not start: " + bus_->Stderr());
  }
  mutter_ = std::make_unique<ChildProcess>(
      AsClient({"mutter", "--wayland", "--headless", "--no-x11", "--virtual-monitor", "1920x1080",
                "--wayland-display=wayland-mutter"},
               // Lets the tests tell the idle monitor of input that mutter's headless mode,
               // having no input devices, cannot have.
               {"MUTTER_DEBUG_RESET_IDLETIME=1"}),
      std::vector<std::string>{}, ChildProcess::Output::Capture);
  // Up once its idle monitor is on the bus and its socket is there.
  const bool up = WaitUntil(
      [&] {
        // A mutter that has exited ends the wait at once instead of after 20 s; the check after
        // the wait tells this from success.
        if (!mutter_->Running()) return true;
        ChildProcess ask(
            AsClient({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                      "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                      std::string("string:") + kMonitor}),
            {}, ChildProcess::Output::Capture);
        return ask.WaitForExit(10s) && ask.Stdout().find("boolean true") != std::string::npos &&
               std::filesystem::exists(folder_.RuntimeFolder() + "/wayland-mutter");
      },
      20s, 50ms);
  // Running is asked again because the wait also returns true for a mutter that ended.
  if (!up || !mutter_->Running()) {
    const std::string text = mutter_->Stderr();
    // Keeps the last 400 characters: a text of 1000 is cut from 600, one of 400 or fewer stays
    // whole.
    throw std::runtime_error("mutter did not start: " +
                             text.substr(text.size() > 400 ? text.size() - 400 : 0));
  }
}

std::vector<std::string> HeadlessMutter::AsClient(const std::vector<std::string>& argv,
                                                  const std::vector<std::string>& env) const {
  // The caller's env comes after the session's variables, so it can override them.
  return folder_.AsNobody(
      argv, {"DBUS_SESSION_BUS_ADDRESS=unix:path=" + Bus(), "WAYLAND_DISPLAY=wayland-mutter"}, env);
}

void HeadlessMutter::ResetIdleTime() const {
  // With --print-reply dbus-send waits for the answer, so a refused call shows in its exit status.
  ChildProcess reset(
      AsClient({"dbus-send", "--session", "--print-reply", std::string("--dest=") + kMonitor,
                "/org/gnome/Mutter/IdleMonitor/Core", std::string(kMonitor) + ".ResetIdletime"}),
      {}, ChildProcess::Output::Capture);
  const std::optional<int> status = reset.WaitForExit(10s);
  if (!status || ExitCode(*status) != 0) {
    throw std::runtime_error("mutter did not reset its idle time: " + reset.Stderr());
  }
}

void HeadlessMutter::StopCompositor() {
  // Leaves the pointer null, so a second call does nothing.
  mutter_.reset();
}

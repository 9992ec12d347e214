/*
 * Runs a private session bus and a headless mutter as an unprivileged user, all inside one
 * temporary folder. The constructor prepares the folder, then the bus, then mutter, and returns
 * only once mutter's idle monitor can be reached; the destructor undoes this in reverse. AsClient
 * builds the command line that puts a program into this session, and the bus, mutter and the D-Bus
 * calls all go through it. Programs under test are first copied in with Install.
 */
#include "tests/idle/headless_mutter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// AsClient passes the same number to setpriv; if the two differed, clients could not enter their
// own home and runtime folders.
constexpr uid_t kNobody = 65534;
constexpr const char* kMonitor = "org.gnome.Mutter.IdleMonitor";

// Giving a folder to another user needs root's rights. Mode 0700 with the client as owner is what
// XDG_RUNTIME_DIR is required to have.
void OwnedByNobody(const std::string& path) {
  std::filesystem::create_directories(path);
  if (chown(path.c_str(), kNobody, kNobody) != 0 || chmod(path.c_str(), 0700) != 0) {
    throw std::runtime_error("cannot hand " + path + " to nobody: " + std::strerror(errno));
  }
}

}  // namespace

bool HeadlessMutter::Installed() {
  for (const char* program :
       {"/usr/bin/mutter", "/usr/bin/dbus-daemon", "/usr/bin/dbus-send", "/usr/bin/setpriv"}) {
    if (access(program, X_OK) != 0) return false;
  }
  return true;
}

HeadlessMutter::HeadlessMutter() {
  // A writable array, since mkdtemp replaces the X's in place. It creates the folder with mode
  // 0700, which would shut the other user out.
  char folder[] = "/tmp/qg-mutter-XXXXXX";
  if (mkdtemp(folder) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = folder;
  chmod(folder_.c_str(), 0755);  // nobody runs what is installed here
  OwnedByNobody(folder_ + "/home");
  OwnedByNobody(folder_ + "/runtime");
  // setpriv and env each replace themselves with the next program, and --nofork keeps the daemon
  // in that process, so destroying bus_ ends the daemon itself.
  bus_ = std::make_unique<ChildProcess>(
      AsClient({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                "--address=unix:path=" + folder_ + "/runtime/bus"}),
      std::vector<std::string>{}, ChildProcess::Output::Capture);
  if (!WaitUntil([&] { return std::filesystem::exists(folder_ + "/runtime/bus"); }, 10s, 10ms)) {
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
        // A mutter that has already ended stops the wait at once instead of using up the 20
        // seconds. The result can thus be true on failure, which is why Running is asked again
        // below.
        if (!mutter_->Running()) return true;
        ChildProcess ask(
            AsClient({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                      "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                      std::string("string:") + kMonitor}),
            {}, ChildProcess::Output::Capture);
        return ask.WaitForExit(10s) && ask.Stdout().find("boolean true") != std::string::npos &&
               std::filesystem::exists(folder_ + "/runtime/wayland-mutter");
      },
      20s, 50ms);
  if (!up || !mutter_->Running()) {
    const std::string text = mutter_->Stderr();
    // Keeps the last 400 characters: a text of 1000 starts at 600, a shorter one at 0, where the
    // unsigned subtraction would wrap.
    throw std::runtime_error("mutter did not start: " +
                             text.substr(text.size() > 400 ? text.size() - 400 : 0));
  }
}

HeadlessMutter::~HeadlessMutter() {
  // mutter is a client of the bus, so it goes first, and both are gone before their folder is
  // removed.
  mutter_.reset();  // killed and reaped
  bus_.reset();
  std::error_code ignored;
  // The error_code form reports a failed removal without throwing, as an exception leaving a
  // destructor would end the program.
  std::filesystem::remove_all(folder_, ignored);
}

// The file's own folder may be closed to the client user, so the copy's path is the one to run. A
// second file of the same name replaces the first.
std::string HeadlessMutter::Install(const std::string& file) const {
  std::string copy = folder_ + "/" + std::filesystem::path(file).filename().string();
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
  chmod(copy.c_str(), 0755);
  return copy;
}

std::vector<std::string> HeadlessMutter::AsClient(const std::vector<std::string>& argv,
                                                  const std::vector<std::string>& env) const {
  std::vector<std::string> line{"setpriv",
                                "--reuid=65534",
                                "--regid=65534",
                                "--clear-groups",
                                "env",
                                "-i",
                                "HOME=" + folder_ + "/home",
                                "PATH=/usr/bin:/bin",
                                "LANG=C.UTF-8",
                                "XDG_RUNTIME_DIR=" + folder_ + "/runtime",
                                "DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder_ + "/runtime/bus",
                                "WAYLAND_DISPLAY=wayland-mutter"};
  // A sanitizer build's options reach the saver, which runs under this clean environment.
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) line.push_back(std::string(name) + "=" + value);
  }
  // The order matters: env takes assignments up to the first word without an equals sign, which is
  // the program. Entries from the caller come after the defaults and so override them.
  line.insert(line.end(), env.begin(), env.end());
  line.insert(line.end(), argv.begin(), argv.end());
  return line;
}

void HeadlessMutter::ResetIdleTime() const {
  // --print-reply makes dbus-send wait for the answer, so a refused call gives a failing status
  // and a normal return means the reset was done.
  ChildProcess reset(
      AsClient({"dbus-send", "--session", "--print-reply", std::string("--dest=") + kMonitor,
                "/org/gnome/Mutter/IdleMonitor/Core", std::string(kMonitor) + ".ResetIdletime"}),
      {}, ChildProcess::Output::Capture);
  const std::optional<int> status = reset.WaitForExit(10s);
  if (!status || ExitCode(*status) != 0) {
    throw std::runtime_error("mutter did not reset its idle time: " + reset.Stderr());
  }
}

// The bus keeps running, so clients see only the compositor go. The destructor's later reset of
// the empty pointer does nothing.
void HeadlessMutter::StopCompositor() {
  mutter_.reset();
}

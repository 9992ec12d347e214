#include "tests/wine/wine_session.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace std::chrono_literals;

std::unique_ptr<XvfbServer> WineTest::server_;
std::unique_ptr<XClient> WineTest::client_;

std::string FileText(const std::filesystem::path& path) {
  // A process's files under /proc fail to read once it is gone, which a stream copy
  // reports as what it read so far rather than as an exception.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool ExitedCleanly(const std::optional<int>& status) {
  // No status at all counts as failure, and so does death by a signal: WEXITSTATUS means something
  // only once WIFEXITED holds.
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

std::vector<std::string> ProbeLinesOf(const std::string& listing, const std::string& title) {
  std::istringstream lines(listing);
  std::string line;
  std::vector<std::string> found;
  // The closing quote and blank make the title match whole: "Quenbry Gate" does not pick up a
  // window titled "Quenbry Gate 2".
  const std::string start = "window \"" + title + "\" ";
  while (std::getline(lines, line)) {
    if (line.ends_with('\r')) line.pop_back();  // a Windows program ends its lines so
    if (line.starts_with(start)) found.push_back(line);
  }
  return found;
}

std::string ProbeLineOf(const std::string& listing, const std::string& title) {
  const std::vector<std::string> found = ProbeLinesOf(listing, title);
  return found.empty() ? "" : found.front();
}

std::optional<ProbedWindow> ParseProbeLine(const std::string& line) {
  ProbedWindow w;
  // All seven numbers must convert: a line cut off after "rect 0 0 800" yields six and gives
  // nullopt.
  const auto at = line.find(" handle ");
  if (at == std::string::npos ||
      std::sscanf(line.c_str() + at, " handle %llu style 0x%lx exstyle 0x%lx rect %ld %ld %ld %ld",
                  &w.handle, &w.style, &w.exStyle, &w.left, &w.top, &w.right, &w.bottom) != 7) {
    return std::nullopt;
  }
  const std::string ownerStart = " owner \"";
  if (const auto owner = line.find(ownerStart); owner != std::string::npos) {
    const auto start = owner + ownerStart.size();
    w.owner = line.substr(start, line.find('"', start) - start);
  }
  // This needs a line without its '\r', as ProbeLinesOf leaves it.
  w.disabled = line.ends_with(" disabled");
  return w;
}

void WineTest::StartWine(int width, int height) {
  for (const std::string& program :
       {kSaver, kWindowsRender, kProbe, kForegroundWindow, kDisplayControl, kCrashWindow}) {
    ASSERT_TRUE(std::filesystem::exists(program)) << program << " not built";
  }
  server_ = std::make_unique<XvfbServer>(width, height);
  client_ = std::make_unique<XClient>(server_->DisplayName());
  // Every Wine program started from here uses this prefix and this server, quietly,
  // without asking to install .NET or a browser engine.
  setenv("DISPLAY", server_->DisplayName().c_str(), 1);
  setenv("WINEPREFIX", QG_WINE_PREFIX, 1);
  setenv("WINEDEBUG", "-all", 1);
  setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
  if (!std::filesystem::exists(QG_WINE_PREFIX "/system.reg")) {
    ASSERT_TRUE(RunToEnd({QG_WINEBOOT, "--init"}, 300s)) << "wineboot failed";
    // No window manager runs here: Wine is not to wait for one (it would, for two
    // seconds, whenever a full-screen window goes).
    ASSERT_TRUE(RunToEnd({QG_WINE, "reg", "add", "HKCU\\Software\\Wine\\X11 Driver", "/v",
                          "Managed", "/d", "N", "/f"},
                         60s));
  }
  // Wine's server is kept running between programs, which then start in a fraction
  // of a second. One left running by a test program that crashed is ended first.
  RunToEnd({QG_WINESERVER, "--kill"}, 60s);
  ASSERT_TRUE(RunToEnd({QG_WINESERVER, "--wait"}, 60s));
  ASSERT_TRUE(RunToEnd({QG_WINESERVER, "--persistent"}, 60s));
  ASSERT_TRUE(Probe()) << "Wine runs no Windows program";
}

void WineTest::StopWine() {
  // Wine goes while its display still exists, and the client disconnects before the X server ends,
  // because Xlib by default exits the program on a broken connection.
  RunToEnd({QG_WINESERVER, "--kill"}, 60s);
  client_.reset();
  server_.reset();
}

bool WineTest::RunToEnd(const std::vector<std::string>& argv, std::chrono::seconds timeout) {
  ChildProcess child(argv, {});
  return ExitedCleanly(child.WaitForExit(timeout));
}

std::unique_ptr<ChildProcess> WineTest::StartSaver(const std::vector<std::string>& arguments,
                                                   const std::vector<std::string>& extraEnv,
                                                   ChildProcess::Output output) {
  std::vector<std::string> argv{QG_WINE, kSaver};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return std::make_unique<ChildProcess>(argv, extraEnv, output);
}

std::optional<std::string> WineTest::Probe() {
  ChildProcess probe({QG_WINE, kProbe}, {}, ChildProcess::Output::Capture);
  if (!ExitedCleanly(probe.WaitForExit(kStartTimeout))) return std::nullopt;
  return probe.Stdout();
}

std::string WineTest::WaitForWindowLine(ChildProcess& saver, const std::string& title) {
  std::string line;
  WaitUntil(
      [&] {
        // A failed probe counts as an empty listing and is tried again. A saver that has ended
        // stops the wait early, so "" can mean either that or a timeout.
        line = ProbeLineOf(Probe().value_or(""), title);
        return !line.empty() || !saver.Running();
      },
      kStartTimeout, 100ms);
  return line;
}

std::vector<pid_t> WineTest::SaverProcesses() {
  // Wine names a Windows process by its program; a zombie has no command line left.
  const std::string inPrefix = std::string("WINEPREFIX=") + QG_WINE_PREFIX + '\0';
  std::vector<pid_t> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    // Only all-digit names are processes, which also keeps std::stoi below from throwing on names
    // such as "self".
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (FileText(entry.path() / "cmdline").find("Quenbrygate.scr") == std::string::npos) continue;
    // With a NUL on both sides the whole entry must match, so a longer prefix path or variable
    // name does not. The one put in front lets the first entry match too.
    if (('\0' + FileText(entry.path() / "environ")).find('\0' + inPrefix) == std::string::npos) {
      continue;
    }
    found.push_back(static_cast<pid_t>(std::stoi(name)));
  }
  return found;
}

/*
 * Starts a headless compositor, lays out its outputs, and gives the tests screenshots, key presses
 * and pointer input on it. Sway and the tools alike are started through AsClient, which wraps a
 * command to run as nobody with the session's display and, once the constructor has found it, the
 * IPC socket. The constructor therefore waits for both sockets before its first swaymsg. Capture
 * turns grim's standard output into a Screenshot, while VirtualPointer keeps one helper process
 * and exchanges a line and an answer with it over two pipes.
 */
#include "tests/wayland/sway_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/png/png_decoder.h"

using namespace std::chrono_literals;

namespace {

// Tries the folders of PATH in order for a file the calling user may execute; an unset PATH counts
// as /usr/bin:/bin.
bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// %g drops trailing zeros: 2.0 becomes "2" and 1.5 stays "1.5".
std::string Formatted(double scale) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", scale);
  return text;
}

}  // namespace

bool SwaySession::Installed() {
  for (const char* program : {"sway", "swaymsg", "grim", "wtype", "setpriv"}) {
    if (!OnPath(program)) return false;
  }
  return true;
}

std::string SwaySession::OutputName(int n) {
  return "HEADLESS-" + std::to_string(n);
}

SwaySession::SwaySession(const std::vector<OutputLayout>& outputs) {
  const std::string& folder = folder_.Path();
  // An output the saver leaves uncovered shows blue.
  std::ofstream(folder + "/sway.conf") << "xwayland disable\noutput * bg #0000ff solid_color\n";
  // Sway reads this as nobody, so it must be readable to others whatever the umask is.
  chmod((folder + "/sway.conf").c_str(), 0644);
  // AsClient sets WAYLAND_DISPLAY even for sway itself; naming the headless backend keeps wlroots
  // from choosing one by that variable.
  sway_ = std::make_unique<ChildProcess>(
      AsClient({"sway", "-c", folder + "/sway.conf"},
               {"WLR_BACKENDS=headless", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1"}),
      std::vector<std::string>{}, ChildProcess::Output::Capture);
  const bool up = WaitUntil(
      [&] {
        // A sway that has died ends the wait at once; the check after the wait tells this from
        // success.
        if (!sway_->Running()) return true;
        for (const auto& entry : std::filesystem::directory_iterator(RuntimeFolder())) {
          const std::string name = entry.path().filename().string();
          // The rest of the name varies with the user and the process, so only the prefix can be
          // matched.
          if (name.starts_with("sway-ipc.")) socket_ = entry.path().string();
        }
        // Both are needed: swaymsg talks to the IPC socket, and the other clients connect to
        // wayland-1, the name AsClient gives them.
        return !socket_.empty() && std::filesystem::exists(RuntimeFolder() + "/wayland-1");
      },
      10s, 20ms);
  if (!up || !sway_->Running()) {
    const std::string text = sway_->Stderr();
    // Keeps the end of a long log, where the cause is likeliest: of 1000 characters the last 400,
    // from 600 on; a shorter one stays whole.
    throw std::runtime_error("sway did not start: " +
                             text.substr(text.size() > 400 ? text.size() - 400 : 0));
  }
  for (size_t i = 0; i < outputs.size(); ++i) {
    const OutputLayout& o = outputs[i];
    // The headless backend starts with one output, so only the later ones are created: for two
    // layouts, i = 1 adds HEADLESS-2.
    if (i > 0 && !Message({"create_output"})) throw std::runtime_error("no new output");
    if (!Message({"output", OutputName(static_cast<int>(i) + 1), "mode",
                  std::to_string(o.width) + "x" + std::to_string(o.height), "position",
                  std::to_string(o.left), std::to_string(o.top), "scale", Formatted(o.scale)})) {
      throw std::runtime_error("sway would not set an output");
    }
  }
}

std::vector<std::string> SwaySession::AsClient(const std::vector<std::string>& argv,
                                               const std::vector<std::string>& env) const {
  // env comes after: a nested compositor's display wins.
  std::vector<std::string> session{"WAYLAND_DISPLAY=wayland-1"};
  // Still empty while the constructor starts sway, which makes this socket itself.
  if (!socket_.empty()) session.push_back("SWAYSOCK=" + socket_);
  return folder_.AsNobody(argv, session, env);
}

bool SwaySession::Message(const std::vector<std::string>& arguments) const {
  std::vector<std::string> argv{"swaymsg"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  ChildProcess message(AsClient(argv), {}, ChildProcess::Output::Capture);
  // No exit within 10 s leaves status empty and counts as a refusal.
  const std::optional<int> status = message.WaitForExit(10s);
  return status && ExitCode(*status) == 0;
}

Screenshot SwaySession::Capture(const std::string& output, Cursor cursor) const {
  // Stored, not compressed: quicker to write and to read back.
  std::vector<std::string> grim{"grim", "-l", "0", "-o", output, "-"};
  // Goes right after the program's name, giving "grim -c -l 0 -o ...", so the closing "-" for
  // standard output stays last.
  if (cursor == Cursor::Drawn) grim.insert(grim.begin() + 1, "-c");
  ChildProcess shooter(AsClient(grim), {}, ChildProcess::Output::Capture);
  const std::optional<int> status = shooter.WaitForExit(20s);
  if (!status || ExitCode(*status) != 0) {
    throw std::runtime_error("grim failed: " + shooter.Stderr());
  }
  const std::string png = shooter.Stdout();
  // The span only points into png, which must live until the pixels have been copied out.
  return ScreenshotFromPng({reinterpret_cast<const uint8_t*>(png.data()), png.size()});
}

Screenshot ScreenshotFromPng(std::span<const uint8_t> png) {
  Picture picture;
  DecodePng(png, picture);
  Screenshot shot{picture.Width(), picture.Height(), {}};
  shot.pixels.reserve(static_cast<size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    // Keeps the low 24 bits, row by row from the top, so that equal colours compare equal whatever
    // the top byte holds.
    for (int x = 0; x < shot.width; ++x) shot.pixels.push_back(picture.Row(y)[x] & 0xFFFFFF);
  }
  return shot;
}

// Returns while wtype is still in its first pause, so a caller that times the reaction must add
// kKeyPause to the moment of the call.
std::unique_ptr<ChildProcess> SwaySession::StartKeyPress() const {
  const std::string pause = std::to_string(kKeyPause.count());
  return std::make_unique<ChildProcess>(
      AsClient({"wtype", "-s", pause, "-k", "space", "-s", pause}), std::vector<std::string>{},
      ChildProcess::Output::Capture);
}

// Capture and Message need answers from sway, so call them only after it has been let go on; until
// then they run into their time limits.
void SwaySession::Freeze(bool frozen) const {
  sway_->Signal(frozen ? SIGSTOP : SIGCONT);
}

long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The fields after the program's name, which may hold blanks: state is the first, user
  // and system time the 12th and 13th.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long user = 0;
  long system = 0;
  // For "7 (my prog) S 1 ..." the first field read here is "S", which puts the two times at 12 and
  // 13.
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i == 12) user = std::stol(field);
    if (i == 13) system = std::stol(field);
  }
  return user + system;
}

VirtualPointer::VirtualPointer(const SwaySession& session, const std::string& program) {
  int commands[2];
  int answers[2];
  // O_CLOEXEC keeps the test's own pipe ends out of the child; the copies that dup2 makes on 0 and
  // 1 stay open across the exec.
  if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe2 failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, commands[0], 0);
  posix_spawn_file_actions_adddup2(&actions, answers[1], 1);
  pid_ = SpawnProcess(session.AsClient({program}), {}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // With the child's ends closed here, a helper that exits shows as end of file in Send instead of
  // a 10 s wait.
  close(commands[0]);
  close(answers[1]);
  commands_ = commands[1];
  answers_ = answers[0];
}

VirtualPointer::~VirtualPointer() {
  close(commands_);
  close(answers_);
  // Killed before the wait, so that waitpid cannot hang on a stuck helper; the wait then reaps it.
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

void VirtualPointer::Send(const std::string& line) {
  const std::string text = line + "\n";
  if (write(commands_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    throw std::runtime_error("the virtual pointer is gone");
  }
  // "ok\n", once the compositor has answered.
  std::string answer;
  while (answer.find('\n') == std::string::npos) {
    pollfd fd{answers_, POLLIN, 0};
    char buffer[16];
    // A timeout and a closed pipe both give 0 here, and both end in the exception below.
    const ssize_t n = poll(&fd, 1, 10000) > 0 ? read(answers_, buffer, sizeof buffer) : 0;
    if (n <= 0) throw std::runtime_error("the virtual pointer did not answer " + line);
    // An answer may arrive in pieces, "o" and then "k\n", so reading goes on until the newline.
    answer.append(buffer, static_cast<size_t>(n));
  }
}

void VirtualPointer::MoveTo(int x, int y, int deskWidth, int deskHeight) {
  Send("at " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(deskWidth) + " " +
       std::to_string(deskHeight));
}

void VirtualPointer::Click() {
  Send("click");
}

void VirtualPointer::Wheel() {
  Send("wheel");
}

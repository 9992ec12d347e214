#include "tests/x11/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <stdexcept>

extern char** environ;

namespace {

std::vector<char*> PointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env,
            const posix_spawn_file_actions_t* actions) {
  std::vector<char*> argvPointers = PointersTo(argv);
  std::vector<char*> envPointers = PointersTo(env);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, argv[0].c_str(), actions, nullptr, argvPointers.data(),
                                 envPointers.data());
  if (error != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  return pid;
}

// The environment of this process, with DISPLAY and the given variables replaced.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> env;
  auto overridden = [&](const std::string& entry) {
    for (const std::string& o : overrides) {
      const auto name = o.substr(0, o.find('=') + 1);
      if (entry.compare(0, name.size(), name) == 0) return true;
    }
    return false;
  };
  for (char** e = environ; *e != nullptr; ++e) {
    if (!overridden(*e)) env.emplace_back(*e);
  }
  env.insert(env.end(), overrides.begin(), overrides.end());
  return env;
}

// A temporary file that is gone from the file system already, closed on exec.
int AnonymousFile() {
  char name[] = "/tmp/qg-output-XXXXXX";
  const int fd = mkostemp(name, O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(std::string("mkostemp: ") + std::strerror(errno));
  unlink(name);
  return fd;
}

std::string ContentsOf(int fd) {
  std::string text;
  if (fd < 0) return text;
  char buffer[4096];
  ssize_t n = 0;
  off_t at = 0;
  while ((n = pread(fd, buffer, sizeof buffer, at)) > 0) {
    text.append(buffer, static_cast<size_t>(n));
    at += n;
  }
  return text;
}

std::string NameOf(Display* display, Window window) {
  const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    name.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    if (!name.empty()) return name;
  }
  char* legacy = nullptr;
  if (XFetchName(display, window, &legacy) != 0 && legacy != nullptr) {
    name = legacy;
    XFree(legacy);
  }
  return name;
}

}  // namespace

XvfbServer::XvfbServer(int width, int height, const std::vector<std::string>& extraArguments) {
  // Both ends close on exec; the server gets the write end as descriptor 3 (pipe ends
  // are above 2, so the copy is a fresh descriptor without close-on-exec).
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> argv{"Xvfb", "-displayfd", "3",   "-screen", "0",
                                screen, "-nolisten",  "tcp", "-noreset"};
  argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
  pid_ = Spawn(argv, EnvironmentWith({}), &actions);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  displayName_ = ":" + number;
}

XvfbServer::~XvfbServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& extraEnv, Output output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output == Output::Capture) {
    stdout_ = AnonymousFile();
    stderr_ = AnonymousFile();
    posix_spawn_file_actions_adddup2(&actions, stdout_, 1);
    posix_spawn_file_actions_adddup2(&actions, stderr_, 2);
  }
  try {
    pid_ = Spawn(argv, EnvironmentWith(extraEnv), &actions);
  } catch (...) {
    posix_spawn_file_actions_destroy(&actions);
    throw;
  }
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  if (Running()) {
    kill(pid_, SIGKILL);
    WaitForExit(std::chrono::seconds(10));
  }
  if (stdout_ >= 0) close(stdout_);
  if (stderr_ >= 0) close(stderr_);
}

std::string ChildProcess::Stdout() const {
  return ContentsOf(stdout_);
}
std::string ChildProcess::Stderr() const {
  return ContentsOf(stderr_);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  WaitUntil([&] { return !Running(); }, timeout, std::chrono::milliseconds(1));
  return status_;
}

bool ChildProcess::Running() {
  if (status_) return false;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == pid_) status_ = status;
  return !status_;
}

void ChildProcess::Signal(int signal) const {
  kill(pid_, signal);
}

BoxStatistics Statistics(const Screenshot& shot, const Box& box) {
  BoxStatistics stats;
  std::set<uint32_t> colours;
  long nonBlack = 0;
  long white = 0;
  for (int y = box.top; y < box.top + box.height; ++y) {
    for (int x = box.left; x < box.left + box.width; ++x) {
      const uint32_t p = shot.At(x, y);
      nonBlack += p != 0;
      white += p == 0xFFFFFF;
      if (colours.size() < 64) colours.insert(p);
    }
  }
  const double area = static_cast<double>(box.width) * box.height;
  stats.nonBlackShare = static_cast<double>(nonBlack) / area;
  stats.whiteShare = static_cast<double>(white) / area;
  stats.distinctColours = static_cast<int>(colours.size());
  return stats;
}

double ChangedShare(const Screenshot& a, const Screenshot& b, const Box& box) {
  long changed = 0;
  for (int y = box.top; y < box.top + box.height; ++y) {
    for (int x = box.left; x < box.left + box.width; ++x) changed += a.At(x, y) != b.At(x, y);
  }
  return static_cast<double>(changed) / (static_cast<double>(box.width) * box.height);
}

XClient::XClient(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
  if (display_ == nullptr) throw std::runtime_error("cannot open display " + displayName);
}

XClient::~XClient() {
  XCloseDisplay(display_);
}

Window XClient::Root() const {
  return DefaultRootWindow(display_);
}

Screenshot XClient::Capture(Window window) const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  return Capture(window, {0, 0, attributes.width, attributes.height});
}

Screenshot XClient::Capture(Window window, const Box& box) const {
  XImage* image = XGetImage(display_, window, box.left, box.top, static_cast<unsigned>(box.width),
                            static_cast<unsigned>(box.height), AllPlanes, ZPixmap);
  if (image == nullptr) throw std::runtime_error("XGetImage failed");
  Screenshot shot{box.width, box.height, {}};
  shot.pixels.reserve(static_cast<size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      shot.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
  }
  XDestroyImage(image);
  return shot;
}

std::optional<Window> XClient::FindWindow(const std::string& name) const {
  std::vector<Window> pending{Root()};
  while (!pending.empty()) {
    const Window window = pending.back();
    pending.pop_back();
    XWindowAttributes attributes{};
    if (window != Root() && XGetWindowAttributes(display_, window, &attributes) != 0 &&
        attributes.map_state == IsViewable && NameOf(display_, window) == name) {
      return window;
    }
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, window, &rootReturn, &parent, &children, &count) != 0) {
      pending.insert(pending.end(), children, children + count);
      if (children != nullptr) XFree(children);
    }
  }
  return std::nullopt;
}

void XClient::PressKey(unsigned long keysym) const {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XSync(display_, False);
}

void XClient::Click(unsigned int button) const {
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  XSync(display_, False);
}

void XClient::MovePointer(int x, int y) const {
  XTestFakeMotionEvent(display_, 0, x, y, CurrentTime);
  XSync(display_, False);
}

void XClient::SendDeleteWindow(Window window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}

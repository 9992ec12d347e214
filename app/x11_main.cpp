// The Linux program's X11 backend: xscreensaver's hosts, X sessions and any X window. It
// takes every session not forced onto another backend, so it comes last of those tried.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/linux_backend.h"
#include "platform/x11/x11_shell.h"

namespace {

X11WindowOptions WindowFor(const LinuxOptions& options, const std::vector<std::string>& arguments,
                           uint64_t seed) {
  switch (options.target) {
    case LinuxOptions::Target::Window:
      return {X11WindowOptions::Kind::Windowed};
    case LinuxOptions::Target::ForeignWindow:
      return {X11WindowOptions::Kind::Foreign, options.windowId};
    case LinuxOptions::Target::RootWindow:
      return {X11WindowOptions::Kind::Root};
    case LinuxOptions::Target::FullScreen:
      break;
  }
  // A monitor's own process starts no others.
  if (options.monitorRoom) return {X11WindowOptions::Kind::FullScreen, 0, options.monitorRoom};
  // Each monitor's process talks to the same X server, even in a Wayland session.
  std::vector<std::string> passed = arguments;
  passed.emplace_back("--backend=x11");
  return {X11WindowOptions::Kind::FullScreen, 0, std::nullopt, passed, seed};
}

}  // namespace

extern const LinuxBackend kX11Backend;
const LinuxBackend kX11Backend{
    [](const LinuxOptions& options) { return options.backend != LinuxOptions::Backend::Wayland; },
    [](const LinuxOptions& options, const std::vector<std::string>& arguments,
       uint64_t seed) -> std::unique_ptr<Shell> {
      return std::make_unique<X11Shell>(WindowFor(options, arguments, seed));
    }};

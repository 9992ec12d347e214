// The Linux program's Wayland backend: a Wayland session's compositor, when no X window or
// display is named; tried before X11, which would reach the compositor only through
// Xwayland.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/linux_backend.h"
#include "platform/wayland/wayland_shell.h"

namespace {

WaylandSaverOptions SaverFor(const LinuxOptions& options, std::vector<std::string> arguments,
                             uint64_t seed) {
  // A monitor's own process starts no others.
  if (options.monitorRoom) return {options.monitorRoom};
  // Each output's process talks to the same compositor, whatever its environment says.
  arguments.emplace_back("--backend=wayland");
  return {std::nullopt, std::move(arguments), seed};
}

}  // namespace

extern const LinuxBackend kWaylandBackend;
const LinuxBackend kWaylandBackend{
    [](const LinuxOptions& options) {
      return ChosenBackend(options, std::getenv("WAYLAND_DISPLAY")) ==
             LinuxOptions::Backend::Wayland;
    },
    [](const LinuxOptions& options, const std::vector<std::string>& arguments,
       uint64_t seed) -> std::unique_ptr<Shell> {
      return std::make_unique<WaylandShell>(SaverFor(options, arguments, seed));
    }};

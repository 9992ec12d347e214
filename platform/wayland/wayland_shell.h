// The Wayland window backend: the saver's room on one output of the compositor's desk,
// covered by a surface of its own, painted from shared memory in bands, paced by the
// compositor's frame callbacks; input from the seat, labels rendered with SDL2_ttf, the
// rest of SDL unused. The full-screen saver shows a room on every output, one process per
// output, as on X11: the first process keeps the output OutputMonitors marks primary.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desk/desk_coordinator.h"
#include "platform/desk/desk_rooms.h"
#include "platform/labels/sdl_fonts.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/process_pool.h"
#include "platform/shell/rest_state.h"
#include "platform/shell/shell.h"
#include "platform/wayland/black_covers.h"
#include "platform/wayland/output_cover.h"
#include "platform/wayland/output_monitors.h"
#include "platform/wayland/output_power.h"
#include "platform/wayland/seat_input.h"
#include "platform/wayland/surface_painter.h"
#include "platform/wayland/wayland_globals.h"

struct WaylandSaverOptions {
  // The room of an output's own process, which covers that output alone. Without one the
  // process covers the output it keeps and starts a process for every other output,
  // passing on these arguments.
  std::optional<MonitorRoom> monitorRoom{};
  std::vector<std::string> arguments{};
  // The seed of the room this process shows; the other outputs' rooms are drawn from it.
  uint64_t seed = 0;
};

class WaylandShell : public LinuxShell {
 public:
  // Connects to the compositor and finds the output to cover; throws when there is no
  // compositor, or it lacks what the saver needs, or shows no output.
  explicit WaylandShell(WaylandSaverOptions options);
  ~WaylandShell() override;
  WaylandShell(const WaylandShell&) = delete;
  WaylandShell& operator=(const WaylandShell&) = delete;

  ScreenSize Screen() const override { return size_; }
  double PresentationScale() const override { return painter_ ? painter_->Scale() : 1.0; }
  void OpenWindow(const ShellEvents& events) override;
  void Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) override;
  void ShowLabels(const std::vector<const Label*>& labels) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void Run() override;
  void Terminate() override { terminated_ = true; }

 private:
  // The outputs as the compositor has described them by now.
  std::vector<Monitor> ReadDesk();
  // Covers output_ with a surface and a painter for it; false when the compositor closed
  // the surface, or the output went, before it was sized.
  bool Cover();
  void Uncover();
  // The painter for the surface's size and scale as they are now.
  void FitPainter();
  // Waits for the compositor until the next timer, the next look at whether the surface is
  // seen, or the next reading of the desk.
  void WaitForEvents();
  // What the compositor has done to the outputs and the surfaces since the last look.
  void FollowCompositor();
  // Reads the desk again once its reports have stopped, and covers the output this
  // process keeps now.
  void FollowDesk(uint64_t now);
  // The other outputs' processes that have ended since the last look.
  void RoomsEnded();
  // Covers black the outputs whose rooms have no process.
  void CoverUnstarted();
  // Tells the rest state whether the surface is seen: not while its output is off, nor
  // while a frame has waited a second for its callback.
  void LookAround();
  // The pointer on one of this process's surfaces, in its logical coordinates.
  void PointerAt(const wl_surface* surface, double x, double y);
  std::optional<Rect> AreaOf(const wl_surface* surface) const;

  WaylandSaverOptions options_;
  WaylandGlobals globals_;
  std::unique_ptr<SdlFonts> fonts_;
  std::unique_ptr<LinuxProcessPool> pool_;  // the first process's
  std::optional<DeskCoordinator> desk_;
  OutputFacts output_;  // the output covered, as it was last described
  ScreenSize size_;
  DeskPoint lastPointer_;
  ShellEvents events_;
  std::unique_ptr<SeatInput> seat_;
  // The surface over output_, none while the first process has lost it.
  std::unique_ptr<OutputCover> cover_;
  std::unique_ptr<OutputPower> power_;
  std::unique_ptr<SurfacePainter> painter_;
  std::unique_ptr<BlackCovers> covers_;  // the first process's
  RestState rest_;
  bool terminated_ = false;
};

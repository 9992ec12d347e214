// The form's rule for pointer moves, fed from windows on every monitor of a desk.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "app/game_reset.h"
#include "app/main_form.h"
#include "app/state/room_grid.h"
#include "platform/desk_pointer.h"
#include "platform/headless/headless_shell.h"
#include "platform/image_store.h"
#include "tests/support/synthetic_art.h"

namespace {

TEST(DeskInput, OnEveryMonitorJitterIsIgnoredAndSixPixelsEndTheSaver) {
  const Rect primary{0, 0, 1920, 1080};
  const std::vector<std::vector<Monitor>> desks = {
      {{primary, true, "P"}, {{-1280, 0, 0, 1024}, false, "LEFT"}},
      {{primary, true, "P"}, {{0, -1080, 1920, 0}, false, "ABOVE"}},
      {{primary, true, "P"}, {{1920, 0, 3200, 1024}, false, "RIGHT"}},
      {{primary, true, "P"}, {{-3840, -2160, 0, 0}, false, "FAR", 2.0}},
  };
  struct Moves {
    const char* what;
    std::vector<DeskPoint> steps;  // from the window's top-left corner
    bool ends;
  };
  const Moves movesList[] = {
      {"a pixel either way", {{0, 0}, {1, 0}, {0, 1}, {0, 0}}, false},
      {"five pixels", {{5, 5}, {0, 0}, {10, 10}}, false},
      {"six pixels left", {{6, 3}, {0, 3}}, true},
      {"six pixels up", {{3, 6}, {3, 0}}, true},
  };
  // Input is taken from the title on: the title picture is all the form needs.
  ResetGame();
  test_art::RegisterPicture(TheImageStore(), "title_start_1",
                            test_art::Solid(1200, 800, Rgb(30, 60, 90)));
  for (const std::vector<Monitor>& desk : desks) {
    const DeskPointer pointer(desk);
    // The monitor beside the primary: left of it, above, right of it, or far off.
    for (const Monitor& monitor : std::span(desk).subspan(1)) {
      for (const Moves& moves : movesList) {
        SCOPED_TRACE(monitor.name + ": " + moves.what);
        ResetRoomGrid();                   // no first position recorded
        HeadlessShell shell({1000, 700});  // the smallest room: only input matters here
        TMainForm form(shell, {}, 1);
        form.FormCreate();
        shell.Activate();
        for (const DeskPoint& step : moves.steps) {
          // A point away from the desk's corner, where a start at 0,0 would not count.
          const DeskPoint at = pointer.FromWindow(monitor.area, 100 + step.x, 100 + step.y);
          shell.MoveMouse(at.x, at.y);
        }
        EXPECT_EQ(shell.Terminated(), moves.ends);
      }
    }
  }
  ResetGame();
}

}  // namespace

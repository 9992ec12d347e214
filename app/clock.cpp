// The digits of the two plaques on the back wall: the time of day and the kill counter.
// Both go into the frame buffer (seen with the next frame) and the background (so that
// erasing a sprite box over a plaque restores the current digits).
#include "app/clock.h"

#include <initializer_list>
#include <utility>

#include "app/character_repaint.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/kill_counter.h"
#include "assets/Quenbry_Action.h"
#include "assets/room_placements.h"
#include "platform/picture/raster.h"

namespace {

constexpr int DigitTop = room_placement::kDigitTop;

// Where the clock reads the time of day: the shell's local time while a form runs.
struct ClockSource {
  TimeOfDaySource read;
};
ClockSource gClockSource;

// A digit place is covered with the erase picture before its new digit is drawn.
void DrawAtPlace(Bitmap& layer, int x, const Picture& picture) {
  DrawPicture(layer, x, DigitTop, picture);
  NoteSceneChange({x, DigitTop, x + picture.Width(), DigitTop + picture.Height()});
}
void Erase(Bitmap& layer, int x) {
  DrawAtPlace(layer, x, gImageFontErase);
}
void Digit(Bitmap& layer, int x, int digit) {
  DrawAtPlace(layer, x, gImageFont[digit]);
}

struct DigitPair {
  int tensX;
  int onesX;
  int value;
};

void ErasePair(const DigitPair& pair) {
  for (Bitmap* layer : {&gFrameBuffer, &gBackgroundLayer}) {
    Erase(*layer, pair.tensX);
    Erase(*layer, pair.onesX);
  }
}

void DrawPair(const DigitPair& pair) {
  const int tens = pair.value / 10;
  const int ones = pair.value - 10 * tens;
  for (Bitmap* layer : {&gFrameBuffer, &gBackgroundLayer}) {
    Digit(*layer, pair.tensX, tens);
    Digit(*layer, pair.onesX, ones);
  }
}

}  // namespace

void SetTimeOfDaySource(TimeOfDaySource source) {
  gClockSource.read = std::move(source);
}

TimeOfDay CurrentTimeOfDay() {
  return gClockSource.read ? gClockSource.read() : TimeOfDay{};
}

void UpdateClock() {
  const TimeOfDay now = CurrentTimeOfDay();
  using room_placement::kHourDigitX, room_placement::kMinuteDigitX, room_placement::kSecondDigitX;
  const DigitPair pairs[] = {{kHourDigitX[0], kHourDigitX[1], now.hour},
                             {kMinuteDigitX[0], kMinuteDigitX[1], now.minute},
                             {kSecondDigitX[0], kSecondDigitX[1], now.second}};
  for (const DigitPair& pair : pairs) ErasePair(pair);
  for (const DigitPair& pair : pairs) DrawPair(pair);
}

void UpdateKillTable() {
  if (gTotalKill >= 1000) {
    ReportDiagnostic("В UpdateKillTable вызвана обработка gTotalKill >= 1000!");
    return;
  }
  const int hundreds = gTotalKill / 100;
  const int tens = (gTotalKill - 100 * hundreds) / 10;
  const int ones = gTotalKill - 100 * hundreds - 10 * tens;
  const auto& xs = room_placement::kKillDigitX;
  const int digits[] = {hundreds, tens, ones};
  for (Bitmap* layer : {&gFrameBuffer, &gBackgroundLayer}) {
    for (int x : xs) Erase(*layer, x);
  }
  for (Bitmap* layer : {&gFrameBuffer, &gBackgroundLayer}) {
    for (int i = 0; i < 3; ++i) Digit(*layer, xs[i], digits[i]);
  }
}

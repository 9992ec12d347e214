// The game tick and the event scheduler it runs every 11th tick.
#pragma once

#include <span>
#include <string>

#include "platform/picture/picture.h"

// Where a tick's results go: the shell's visible image and its error label.
class TickOutput {
 public:
  virtual ~TickOutput() = default;
  // `changed`: the parts of frameBuffer that may differ from the frame shown before; the
  // rest is as it was then.
  virtual void ShowFrame(const Bitmap& frameBuffer, std::span<const Rect> changed) = 0;
  virtual void ShowDiagnostic(const std::string& text) = 0;
};

void GameControlTimer(TickOutput& output);
// The clock drawn again between ticks (the window seen after a dark spell): under the
// characters standing on its plaque, as a tick draws it. The frame buffer is then one a
// tick could have left.
void RedrawClockBetweenTicks();

void EventScheduler();
void ChooseSpawnOdds();

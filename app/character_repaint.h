// The characters' boxes in the frame buffer from one tick to the next.
#pragma once

#include <span>

#include "platform/picture/picture.h"

// The drawing half of a tick: erases the characters' boxes as the last tick left them,
// then draws the shadows and sprites. A box whose character shows the same picture in
// the same place, and that no changed box or scene area overlaps, already holds what
// this would paint, so it is left as it is.
void RepaintCharacters();
// A part of gFrameBuffer redrawn outside the characters' boxes (the plaques); the
// boxes over it are repainted by the next RepaintCharacters.
void NoteSceneChange(const Rect& aArea);
// Forgets what gFrameBuffer shows of the characters, after it was painted over whole:
// the next RepaintCharacters draws every box, and the next frame shown is new throughout.
void ForgetShownCharacters();
// The parts of gFrameBuffer repainted since the last MarkFrameShown.
std::span<const Rect> ChangesSinceShown();
void MarkFrameShown();

// The labels as the window shows them: one rendered surface per label, made again only
// when the label's text or look changes. A label of fixed size gets only the lines that
// fit in its box, so a caption that keeps growing costs no more than the box.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/shell/shell.h"

struct SDL_Surface;
class SdlFonts;

class LabelSurfaces {
 public:
  explicit LabelSurfaces(SdlFonts& fonts) : fonts_(fonts) {}
  ~LabelSurfaces();
  LabelSurfaces(const LabelSurfaces&) = delete;
  LabelSurfaces& operator=(const LabelSurfaces&) = delete;

  // Takes the labels as they are now, in drawing order.
  void Update(const std::vector<const Label*>& labels);

  size_t Count() const { return slots_.size(); }
  const Label& LabelAt(size_t i) const { return slots_[i].label; }
  // The label's text, or nullptr when the label is hidden or its caption empty.
  SDL_Surface* SurfaceAt(size_t i) const;

  // The pixel memory held by all the rendered surfaces.
  size_t PixelBytes() const;

 private:
  struct Slot {
    Label label;
    SDL_Surface* surface = nullptr;
  };

  SdlFonts& fonts_;
  std::vector<Slot> slots_;
};

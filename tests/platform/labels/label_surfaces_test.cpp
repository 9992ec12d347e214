// The window's label surfaces: what a label's surface holds, and that a caption which
// keeps changing (the diagnostics label) costs one box of pixels at most.
#include "platform/labels/label_surfaces.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/labels/sdl_fonts.h"

namespace {

class LabelSurfacesTest : public ::testing::Test {
 protected:
  // The diagnostics label: red, bold, wrapped in a box of its own.
  static Label BoxLabel(int width, int height, std::string caption) {
    Label label;
    label.caption = std::move(caption);
    label.visible = true;
    label.autoSize = false;
    label.wordWrap = true;
    label.bold = true;
    label.color = Rgb(255, 0, 0);
    label.width = width;
    label.height = height;
    return label;
  }
  void Show(const Label& label) { surfaces_.Update({&label}); }
  // Whether any pixel of the rows [top, bottom) of the label's surface is drawn.
  bool Inked(int top, int bottom) const {
    SDL_Surface* s = surfaces_.SurfaceAt(0);
    for (int y = top; y < bottom && y < s->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(y) * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        if ((row[x] >> 24) != 0) return true;
      }
    }
    return false;
  }

  SdlFonts fonts_;
  LabelSurfaces surfaces_{fonts_};
};

TEST_F(LabelSurfacesTest, AGrowingCaptionKeepsOneSurfaceNoLargerThanTheBox) {
  constexpr int kWidth = 300;
  constexpr int kHeight = 50;
  const size_t boxBytes = static_cast<size_t>(kWidth) * 4 * kHeight;
  // As diagnostics pile up: every caption differs from the one before and is longer.
  std::string caption;
  for (int i = 0; i < 10000; ++i) {
    caption += "; ошибка " + std::to_string(i);
    Show(BoxLabel(kWidth, kHeight, caption));
    ASSERT_NE(surfaces_.SurfaceAt(0), nullptr) << i;
    ASSERT_LE(surfaces_.SurfaceAt(0)->w, kWidth) << i;
    ASSERT_LE(surfaces_.SurfaceAt(0)->h, kHeight) << i;
    ASSERT_LE(surfaces_.PixelBytes(), boxBytes) << i;
  }
  EXPECT_TRUE(Inked(0, kHeight));
}

TEST_F(LabelSurfacesTest, AnUnchangedLabelKeepsItsSurfaceAndAChangedOneIsRenderedAgain) {
  Label label = BoxLabel(400, 100, "Room built");
  Show(label);
  SDL_Surface* first = surfaces_.SurfaceAt(0);
  ASSERT_NE(first, nullptr);
  label.left += 10;  // a move is not a change of look
  Show(label);
  EXPECT_EQ(surfaces_.SurfaceAt(0), first);

  label.caption = "Room built again, with more words";
  Show(label);
  ASSERT_NE(surfaces_.SurfaceAt(0), nullptr);
  EXPECT_TRUE(Inked(0, 100));
  label.visible = false;
  Show(label);
  EXPECT_EQ(surfaces_.SurfaceAt(0), nullptr);
  label.caption.clear();
  label.visible = true;
  Show(label);
  EXPECT_EQ(surfaces_.SurfaceAt(0), nullptr);
  EXPECT_EQ(surfaces_.PixelBytes(), 0U);
}

// Words wrap into the box's width; a word longer than a line is broken inside; the lines
// below the box are not rendered at all.
struct WrapCase {
  const char* name;
  std::string caption;
  int width, height;
  bool inkInSecondLine;
};
void PrintTo(const WrapCase& c, std::ostream* out) {
  *out << c.name;
}

class LabelWrapping : public LabelSurfacesTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(LabelWrapping, FillsTheBoxLineByLine) {
  const WrapCase& c = GetParam();
  Show(BoxLabel(c.width, c.height, c.caption));
  SDL_Surface* s = surfaces_.SurfaceAt(0);
  ASSERT_NE(s, nullptr);
  EXPECT_LE(s->w, c.width);
  EXPECT_LE(s->h, c.height);
  const int line = s->h >= 40 ? s->h / 2 : s->h;
  EXPECT_TRUE(Inked(0, line));
  EXPECT_EQ(Inked(line, s->h), c.inkInSecondLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelWrapping,
    ::testing::Values(WrapCase{"ShortCaptionOneLine", "Load.", 400, 46, false},
                      WrapCase{"WordsWrap", "one two three four five six seven", 120, 46, true},
                      WrapCase{"LongWordBreaks", std::string(200, 'W'), 120, 46, true},
                      WrapCase{"NewlineBreaks", "one\ntwo", 400, 46, true},
                      WrapCase{"CutAtTheBox", std::string(5000, 'i'), 120, 20, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LabelSurfacesTest, SelfSizingLabelsShowTheirWholeCaption) {
  Label label;
  label.caption = "Ver. 0.8 with a longer caption than its width";
  label.visible = true;
  label.width = 10;  // not used by a self-sizing label
  label.height = 5;
  Show(label);
  ASSERT_NE(surfaces_.SurfaceAt(0), nullptr);
  EXPECT_GT(surfaces_.SurfaceAt(0)->w, 200);
  EXPECT_GE(surfaces_.SurfaceAt(0)->h, 20);
}

}  // namespace

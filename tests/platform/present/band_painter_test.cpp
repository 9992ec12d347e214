#include "platform/present/band_painter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window in memory: what reaches the screen, and how it came there.
class MemoryCanvas : public BandCanvas {
 public:
  MemoryCanvas(int width, int height, std::vector<Rect> labels, std::vector<uint32_t> inks)
      : screen(width, height, Rgb(7, 7, 7)), labels_(std::move(labels)), inks_(std::move(inks)) {}

  Band BandFor(int width) override {
    band_.Resize(width + 3, kBandRows, Rgb(250, 0, 250));  // wider than asked, as a grown band
    return {band_.Data(), band_.Width()};
  }
  void DrawLabel(size_t label, const Rect& strip) override {
    const Rect inside = Intersection(labels_[label], strip);
    ASSERT_FALSE(inside.Empty()) << "drawn where it does not reach";
    for (int y = inside.top; y < inside.bottom; ++y) {
      for (int x = inside.left; x < inside.right; ++x) {
        band_.Set(x - strip.left, y - strip.top, inks_[label]);
      }
    }
  }
  void PutBand(const Rect& strip) override {
    EXPECT_LE(strip.Height(), kBandRows);
    for (int y = strip.top; y < strip.bottom; ++y) {
      for (int x = strip.left; x < strip.right; ++x) {
        Put(x, y, band_.At(x - strip.left, y - strip.top));
      }
    }
  }
  void PutScene(const Rect& area, const Bitmap& scene, int left, int top) override {
    sceneAreas.push_back(area);
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) Put(x, y, scene.At(x - left, y - top));
    }
  }

  Bitmap screen;
  Bitmap putCount{screen.Width(), screen.Height(), 0};
  std::vector<Rect> sceneAreas;

 private:
  void Put(int x, int y, uint32_t pixel) {
    screen.Set(x, y, pixel);
    putCount.Set(x, y, putCount.At(x, y) + 1);
  }
  Bitmap band_;
  std::vector<Rect> labels_;
  std::vector<uint32_t> inks_;
};

Bitmap NumberedScene(int width, int height) {
  Bitmap scene(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      scene.Set(x, y, Rgb(static_cast<uint8_t>(10 + x), static_cast<uint8_t>(20 + y), 99));
  }
  return scene;
}

// Every pixel of the areas shows the scene (scaled where it is), black around it and the
// labels over both, each pixel put once; nothing outside the areas is touched; the scene
// goes out as it is where it is shown at its own size and no label lies over it.
TEST(BandPainter, PaintsTheAreasFromTheSceneWithTheLabelsOverThem) {
  struct Case {
    const char* what;
    double scale;
    bool labelsShown;
    std::vector<Rect> areas;
    std::vector<Rect> straight;  // what goes out straight from the scene
  };
  // A 300 x 200 window, the scene 100 x 150 at (40, 20), two labels, one over the scene's
  // edge and one in the black below it.
  const Rect whole{0, 0, 300, 200};
  // A hidden label has no area.
  const std::vector<Rect> shown{{30, 30, 70, 50}, {200, 180, 290, 195}, {}};
  const std::vector<Rect> hidden(3);
  const std::vector<uint32_t> inks{Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(0, 0, 255)};
  const Case cases[] = {
      {"the whole window under labels", 1.0, true, {whole}, {}},
      {"the whole window", 1.0, false, {whole}, {{40, 20, 140, 170}}},
      {"a changed sprite box in the scene",
       1.0,
       true,
       {{80, 100, 120, 130}},
       {{80, 100, 120, 130}}},
      {"a box under a label", 1.0, true, {{60, 40, 90, 60}}, {}},
      {"a box across the scene's edge", 1.0, true, {{120, 150, 160, 190}}, {{120, 150, 140, 170}}},
      {"overlapping areas, and one past the window",
       1.0,
       true,
       {{0, 0, 50, 50}, {280, 150, 350, 250}, {20, 40, 60, 60}},
       {}},
      {"a scaled scene never goes out straight", 1.5, false, {whole}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rect>& labels = c.labelsShown ? shown : hidden;
    const Bitmap scene = NumberedScene(100, c.scale == 1.0 ? 150 : 100);
    PresentedScene presented(c.scale);
    presented.Take(scene, 40, 20);
    MemoryCanvas canvas(300, 200, labels, inks);
    PaintInBands(presented, labels, c.areas, whole, canvas);

    Bitmap expected(300, 200);
    presented.Restore(whole, expected.Data(), expected.Width());
    for (size_t i = 0; i < labels.size(); ++i) {
      for (int y = labels[i].top; y < labels[i].bottom; ++y) {
        for (int x = labels[i].left; x < labels[i].right; ++x) expected.Set(x, y, inks[i]);
      }
    }
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 300; ++x) {
        int areasHere = 0;
        for (const Rect& a : c.areas) areasHere += !Intersection(a, {x, y, x + 1, y + 1}).Empty();
        if (areasHere == 0) {
          ASSERT_EQ(canvas.putCount.At(x, y), 0U) << x << "," << y;
        } else {
          ASSERT_EQ(canvas.putCount.At(x, y), static_cast<uint32_t>(areasHere)) << x << "," << y;
          ASSERT_EQ(canvas.screen.At(x, y), expected.At(x, y)) << x << "," << y;
        }
      }
    }
    EXPECT_EQ(canvas.sceneAreas, c.straight);
  }
}

}  // namespace

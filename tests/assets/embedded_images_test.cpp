// The store as the program sees it after start-up, held against the catalogue: any
// drift between the catalogue, the drawn art and the embedding fails here.
#include "assets/embedded_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "assets/register_images.h"
#include "platform/png/image_store.h"
#include "platform/png/png_decoder.h"

namespace {

uint32_t BigEndian(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t{bytes[at]} << 24U | uint32_t{bytes[at + 1]} << 16U |
         uint32_t{bytes[at + 2]} << 8U | uint32_t{bytes[at + 3]};
}

class RegisteredImages : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterImages(); }
  static const ImageStore& Store() { return TheImageStore(); }
  static std::span<const uint8_t> Value(const std::string& name) {
    const ImageStore::Entry* entry = Store().Find(name);
    if (entry == nullptr) throw std::out_of_range("not registered: " + name);
    return entry->value;
  }
};

TEST_F(RegisteredImages, EveryCataloguedNameInRegistrationOrder) {
  const auto catalogue = Catalogue();
  ASSERT_EQ(Store().Size(), catalogue.size());
  ASSERT_EQ(Store().Size(), 3182U);
  for (size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_EQ(Store().Names()[i], catalogue[i].name);
    const ImageStore::Entry* entry = Store().Find(catalogue[i].name);
    ASSERT_NE(entry, nullptr) << catalogue[i].name;
    EXPECT_EQ(entry->type, "PNG");
  }
}

TEST_F(RegisteredImages, EveryValueIsAWholePngOfTheCataloguedSizeAndColourType) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr uint8_t kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  for (const CatalogueEntry& e : Catalogue()) {
    const auto value = Value(e.name);
    ASSERT_GT(value.size(), 33U + sizeof(kEnd)) << e.name;
    EXPECT_TRUE(std::equal(std::begin(kSignature), std::end(kSignature), value.begin())) << e.name;
    EXPECT_EQ(BigEndian(value, 12), 0x49484452U) << e.name;  // IHDR
    EXPECT_EQ(BigEndian(value, 16), static_cast<uint32_t>(e.width)) << e.name;
    EXPECT_EQ(BigEndian(value, 20), static_cast<uint32_t>(e.height)) << e.name;
    EXPECT_EQ(value[24], 8) << e.name;
    EXPECT_EQ(value[25], e.colourType) << e.name;
    EXPECT_TRUE(std::equal(std::begin(kEnd), std::end(kEnd), value.end() - sizeof(kEnd))) << e.name;
  }
}

TEST_F(RegisteredImages, CopiesCarryTheSameBytesAsTheirOriginal) {
  const auto catalogue = Catalogue();
  int copies = 0;
  for (const CatalogueEntry& e : catalogue) {
    if (e.sameAs < 0) continue;
    ++copies;
    const auto copy = Value(e.name);
    const auto original = Value(catalogue[static_cast<size_t>(e.sameAs)].name);
    EXPECT_TRUE(std::equal(copy.begin(), copy.end(), original.begin(), original.end())) << e.name;
  }
  EXPECT_GT(copies, 0);
  const auto first = Value("abay_kill1_up_1");
  for (int frame = 21; frame <= 40; ++frame) {
    const auto later = Value("abay_kill1_up_" + std::to_string(frame));
    EXPECT_TRUE(std::equal(first.begin(), first.end(), later.begin(), later.end())) << frame;
  }
}

// Bounding box of the pixels with alpha above 0, and how many are fully opaque.
struct Coverage {
  VisibleArea box{INT32_MAX, INT32_MAX, -1, -1};
  int visible = 0;
  int opaque = 0;
  int keyColoured = 0;
};

Coverage Measure(const Picture& picture) {
  Coverage c;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const uint32_t p = picture.At(x, y);
      if (AlphaOf(p) == 0) continue;
      ++c.visible;
      if (AlphaOf(p) == 255) ++c.opaque;
      if ((p & 0xFFFFFFU) == (KeyColor & 0xFFFFFFU)) ++c.keyColoured;
      c.box = {std::min(c.box.x0, x), std::min(c.box.y0, y), std::max(c.box.x1, x),
               std::max(c.box.y1, y)};
    }
  }
  return c;
}

TEST_F(RegisteredImages, DecodedPicturesKeepToTheirVisibleAreaAndOpacity) {
  std::map<const uint8_t*, Coverage> measured;  // copies share their bytes: decode once
  for (const CatalogueEntry& e : Catalogue()) {
    const auto value = Value(e.name);
    auto found = measured.find(value.data());
    if (found == measured.end()) {
      Picture picture;
      Store().LoadPicture(picture, e.name);
      ASSERT_EQ(picture.Width(), e.width) << e.name;
      ASSERT_EQ(picture.Height(), e.height) << e.name;
      found = measured.emplace(value.data(), Measure(picture)).first;
    }
    const Coverage& c = found->second;
    EXPECT_EQ(c.keyColoured, 0) << e.name;
    if (e.visible) {
      EXPECT_GE(c.box.x0, e.visible->x0) << e.name;
      EXPECT_GE(c.box.y0, e.visible->y0) << e.name;
      EXPECT_LE(c.box.x1, e.visible->x1) << e.name;
      EXPECT_LE(c.box.y1, e.visible->y1) << e.name;
    }
    const int pixels = e.width * e.height;
    if (e.opacity == Opacity::kOpaque) {
      EXPECT_EQ(c.opaque, pixels) << e.name;
    }
    if (e.opacity == Opacity::kNoOpaquePixel) {
      EXPECT_EQ(c.opaque, 0) << e.name;
      EXPECT_GT(c.visible, 0) << e.name;
    }
    // Wall pieces join their neighbours only if they fill their area exactly.
    if (e.name.starts_with("wall_") && e.family == e.name) {
      EXPECT_EQ(c.box, *e.visible) << e.name;
      if (e.name != "wall_clock" && e.name != "wall_table") {
        EXPECT_EQ(c.opaque, c.visible) << e.name;
      }
    }
  }
}

TEST_F(RegisteredImages, LookupFindsTheWholeNameNeverAPrefix) {
  const auto angle = Value("shadow_wall_right_angle");
  const auto angle1 = Value("shadow_wall_right_angle1");
  EXPECT_FALSE(std::equal(angle.begin(), angle.end(), angle1.begin(), angle1.end()));
  for (const EmbeddedImage& image : EmbeddedImageIndex()) {
    if (image.name == "shadow_wall_right_angle") {
      EXPECT_EQ(angle.data(), EmbeddedImageBytes(image).data());
    }
  }
  EXPECT_EQ(Store().Find("shadow_wall_right_angl"), nullptr);
  EXPECT_EQ(Store().Find("shadow_wall_right_angle12"), nullptr);
  EXPECT_EQ(Store().Find("font_"), nullptr);
}

TEST_F(RegisteredImages, ValuesAreViewsIntoTheEmbeddedBlob) {
  const auto blob = EmbeddedImageBlob();
  for (const CatalogueEntry& e : Catalogue()) {
    const auto value = Value(e.name);
    EXPECT_TRUE(value.data() >= blob.data() &&
                value.data() + value.size() <= blob.data() + blob.size())
        << e.name;
  }
}

}  // namespace

namespace {

bool SameColumn(const Picture& a, int ax, const Picture& b, int bx, int y0, int y1) {
  for (int y = y0; y <= y1; ++y) {
    if (a.At(ax, y) != b.At(bx, y)) return false;
  }
  return true;
}

bool SameRow(const Picture& a, int ay, const Picture& b, int by, int x0, int x1) {
  for (int x = x0; x <= x1; ++x) {
    if (a.At(x, ay) != b.At(x, by)) return false;
  }
  return true;
}

// The room repeats walls and shadows cell after cell and puts corner pieces over them:
// a run only looks seamless when its ends match and the corners continue it.
TEST_F(RegisteredImages, WallRunsAndTheirCornersJoinWithoutSeams) {
  const auto load = [](const char* name) {
    Picture picture;
    Store().LoadPicture(picture, name);
    return picture;
  };
  const Picture bottom = load("wall_bottom");
  const Picture right = load("wall_right");
  const Picture angleUp = load("wall_right_angle_up");
  const Picture angleLeft = load("wall_bottom_angle_left");
  const Picture angleBottom = load("wall_right_angle_bottom");

  EXPECT_TRUE(SameColumn(bottom, 0, bottom, 99, 0, 99));
  EXPECT_TRUE(SameRow(right, 0, right, 99, 0, 99));
  // A wall along a right edge starting below: its strip rises to the cap's top row.
  for (int y = 41; y <= 99; ++y) EXPECT_TRUE(SameRow(angleUp, y, right, y, 94, 99)) << y;
  // The left end of a bottom wall continues the wall's own rows.
  for (int x = 95; x <= 99; ++x) EXPECT_TRUE(SameColumn(angleLeft, x, bottom, x, 0, 99)) << x;
  // The end of a right-edge wall keeps the strip's cap and shows the bottom wall's face.
  for (int y = 40; y <= 45; ++y) EXPECT_TRUE(SameRow(angleBottom, y, right, y, 95, 98)) << y;
  for (int y = 46; y <= 99; ++y) EXPECT_TRUE(SameRow(angleBottom, y, bottom, y, 95, 98)) << y;
}

// Where shadows of neighbouring walls meet, in the 30 x 30 square below and right of a
// cell corner, each pixel belongs to exactly one piece: the pieces of a run add up to an
// even band, and the shadows of two walls meeting at a corner neither overlap nor gap.
TEST_F(RegisteredImages, WallShadowsShareTheCornerSquaresWithoutOverlap) {
  const auto load = [](const char* name) {
    Picture picture;
    Store().LoadPicture(picture, name);
    return picture;
  };
  const Picture right = load("shadow_wall_right");
  const Picture right2 = load("shadow_wall_right_2");
  const Picture bottom = load("shadow_wall_bottom");
  const Picture bottom2 = load("shadow_wall_bottom_2");
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      const bool fromRight = AlphaOf(right.At(x, y)) > 0;
      const bool fromAbove = AlphaOf(right2.At(x, y)) > 0;
      EXPECT_NE(fromRight, fromAbove) << x << "," << y;
      EXPECT_EQ(fromRight ? right.At(x, y) : right2.At(x, y), right.At(x, 99)) << x << "," << y;

      const bool fromBottom = AlphaOf(bottom.At(x, y)) > 0;
      const bool fromLeft = AlphaOf(bottom2.At(x, y)) > 0;
      EXPECT_NE(fromBottom, fromLeft) << x << "," << y;
      EXPECT_EQ(fromBottom ? bottom.At(x, y) : bottom2.At(x, y), bottom.At(99, y)) << x << "," << y;

      EXPECT_NE(fromRight, fromBottom) << x << "," << y;  // two walls meeting at a corner
    }
  }

  // The strips under a wall's end (placed 91 pixels right of, or below, the wall piece)
  // end where the pieces they meet begin.
  const Picture underEnd = load("shadow_wall_right_angle");
  const Picture besideEnd = load("shadow_wall_bottom_angle");
  const auto visible = [](const Picture& p, int x, int y) { return AlphaOf(p.At(x, y)) > 0; };
  for (int i = 0; i < 29; ++i) {
    int lastColumn = -1;
    for (int x = 0; x < 40; ++x) lastColumn = visible(underEnd, x, i) ? x : lastColumn;
    int firstColumn = 0;
    while (!visible(right2, firstColumn, i)) ++firstColumn;
    EXPECT_EQ(91 + lastColumn + 1, 100 + firstColumn) << "row " << i;

    int lastRow = -1;
    for (int y = 0; y < 39; ++y) lastRow = visible(besideEnd, i, y) ? y : lastRow;
    int firstRow = 0;
    while (!visible(bottom2, i, firstRow)) ++firstRow;
    EXPECT_EQ(91 + lastRow + 1, 100 + firstRow) << "column " << i;
  }
}

// The pages of the embedded files are handed back after each load step; whatever is read
// afterwards must still be the same bytes, read again from the program file.
TEST_F(RegisteredImages, DroppedPagesReadBackUnchanged) {
  const std::span<const uint8_t> blob = EmbeddedImageBlob();
  const std::vector<uint8_t> before(blob.begin(), blob.end());
  Picture title;
  Store().LoadPicture(title, "title_start_1");
  Store().DropFileBackedPages();
  EXPECT_TRUE(std::equal(blob.begin(), blob.end(), before.begin(), before.end()));
  Picture again;
  Store().LoadPicture(again, "title_start_1");
  EXPECT_TRUE(std::equal(title.Data(), title.Data() + ptrdiff_t{1200} * 800, again.Data()));
}

}  // namespace

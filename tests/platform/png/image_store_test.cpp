/*
 * Checks a store that maps resource names to typed byte blobs and can decode a blob into a
 * picture. Each test builds its own store, registers values as one or more byte pieces, then reads
 * them back through Find or LoadPicture. The pieces are views into strings or vectors that the
 * tests keep alive for as long as the store is used. Some tests compare data pointers rather than
 * contents, because sharing storage is part of what they pin down.
 */
#include "platform/png/image_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/png/png_decoder.h"
#include "platform/png/png_encoder.h"

namespace {

// The span points into the string's own buffer, so the string must outlive every use of the
// result; hence the named locals in the tests below.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A missing name gives a marker text instead of a null dereference, so a failed lookup shows up as
// a readable mismatch.
std::string Value(const ImageStore& store, std::string_view name) {
  const auto* entry = store.Find(name);
  if (entry == nullptr) return "<absent>";
  return {reinterpret_cast<const char*>(entry->value.data()), entry->value.size()};
}

Picture Checkerboard(int width, int height) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.Set(x, y,
                  Argb(static_cast<uint8_t>((x * 37 + y * 11) & 0xFF), 200, 40,
                       static_cast<uint8_t>(x + y)));
    }
  }
  return picture;
}

TEST(ImageStore, JoinsPiecesInOrderWithoutSeparators) {
  const std::string a = "\x89PNG", b = "-middle-", c = "IEND";
  ImageStore store;
  store.Register("three_pieces", "PNG", {Bytes(a), Bytes(b), Bytes(c)});
  EXPECT_EQ(Value(store, "three_pieces"), a + b + c);
  EXPECT_EQ(store.Find("three_pieces")->type, "PNG");
}

TEST(ImageStore, SinglePieceIsKeptByReference) {
  static const std::string kEmbedded = "embedded bytes";
  ImageStore store;
  store.Register("one", "PNG", {Bytes(kEmbedded)});
  // Equal addresses, not equal bytes: a single piece must not be copied when registered.
  EXPECT_EQ(store.Find("one")->value.data(), Bytes(kEmbedded).data());
}

TEST(ImageStore, IdenticalJoinedValuesShareStorage) {
  const std::string a = "same", b = "bytes";
  ImageStore store;
  store.Register("first", "PNG", {Bytes(a), Bytes(b)});
  store.Register("second", "PNG", {Bytes(a), Bytes(b)});
  store.Register("other", "PNG", {Bytes(b), Bytes(a)});
  EXPECT_EQ(store.Find("first")->value.data(), store.Find("second")->value.data());
  // The same two pieces in the other order have the same length but other bytes, so they must not
  // be merged.
  EXPECT_NE(store.Find("first")->value.data(), store.Find("other")->value.data());
  EXPECT_EQ(Value(store, "other"), "bytessame");
}

TEST(ImageStore, LookupMatchesWholeNamesOnly) {
  const std::string plain = "plain", one = "one";
  ImageStore store;
  store.Register("shadow_wall_right_angle", "PNG", {Bytes(plain)});
  store.Register("shadow_wall_right_angle1", "PNG", {Bytes(one)});
  EXPECT_EQ(Value(store, "shadow_wall_right_angle"), "plain");
  EXPECT_EQ(Value(store, "shadow_wall_right_angle1"), "one");
  // Near misses on each side: one character short, another last digit, another case, empty, and a
  // trailing space.
  for (const char* miss : {"shadow_wall_right_angl", "shadow_wall_right_angle2",
                           "Shadow_wall_right_angle", "", "shadow_wall_right_angle "}) {
    EXPECT_EQ(store.Find(miss), nullptr) << miss;
  }
  EXPECT_EQ(store.Size(), 2U);
  EXPECT_EQ(store.Names(),
            (std::vector<std::string>{"shadow_wall_right_angle", "shadow_wall_right_angle1"}));
}

TEST(ImageStore, LoadDecodesTheNamedPicture) {
  const Picture original = Checkerboard(5, 3);
  const std::vector<uint8_t> file = EncodePng(original, true);
  // Split at an arbitrary place inside the data, as pieces carry no meaning.
  const std::span<const uint8_t> all(file);
  ImageStore store;
  // The cut falls after the 8-byte signature, the 8-byte chunk header and one byte of the width,
  // so neither piece decodes alone.
  store.Register("sprite_1", "PNG", {all.first(17), all.subspan(17)});
  // Starts at another size, so dimensions left over from before would be noticed.
  Picture loaded(9, 9);
  store.LoadPicture(loaded, "sprite_1");
  ASSERT_EQ(loaded.Width(), 5);
  ASSERT_EQ(loaded.Height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(loaded.At(x, y), original.At(x, y)) << x << "," << y;
  }
}

TEST(ImageStore, LoadFailuresCarryTheUserVisibleMessageAndLeaveThePictureEmpty) {
  const std::vector<uint8_t> png = EncodePng(Checkerboard(2, 2), true);
  const std::string garbage = "not a png at all";
  ImageStore store;
  // The bytes are a valid PNG; only the registered type can cause the refusal.
  store.Register("bitmap_one", "BMP", {std::span<const uint8_t>(png)});
  store.Register("broken", "PNG", {Bytes(garbage)});

  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"missing_name", "Resource \"missing_name\" not found"},
      {"bitmap_one",
       "TPortableNetworkGraphic: Unsupported Resourcetype: BMP Resource Name: bitmap_one"},
  };
  for (const auto& c : cases) {
    Picture picture(4, 4);
    try {
      store.LoadPicture(picture, c.name);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.name;
    } catch (const ResourceError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_TRUE(picture.Empty()) << c.name;
  }
  Picture picture(4, 4);
  // Here the type is accepted and the error comes from decoding, hence the other exception class.
  EXPECT_THROW(store.LoadPicture(picture, "broken"), PngError);
  EXPECT_TRUE(picture.Empty());
}

}  // namespace

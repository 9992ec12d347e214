// The catalogue of every embedded picture: name, size, PNG colour type, where its
// visible pixels may lie, which family and frame it is, and which pictures are
// byte-identical copies of another. The art generator draws from it, the build
// embeds what it produced, and the tests hold the embedded store against it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Inclusive pixel columns x0..x1 and rows y0..y1 outside which every pixel has alpha 0.
struct VisibleArea {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  constexpr bool operator==(const VisibleArea&) const = default;
};

enum class Opacity : uint8_t {
  kAny,           // graded alpha allowed
  kOpaque,        // every pixel has alpha 255
  kNoOpaquePixel  // soft shadows: no pixel reaches alpha 255
};

enum class PictureKind : uint8_t { kCharacter, kTitle, kRoom };

struct CatalogueEntry {
  std::string name;
  // A numbered family's prefix ("abay_walk_up_"), or the whole name of a single picture.
  std::string family;
  int frame = 0;       // the number in the name; 0 for single pictures
  int frameCount = 1;  // members of the family; 1 for single pictures
  int width = 0;
  int height = 0;
  int colourType = 6;  // 6 RGBA, 2 RGB
  PictureKind kind = PictureKind::kRoom;
  std::optional<VisibleArea> visible;
  Opacity opacity = Opacity::kAny;
  // Index of the entry whose picture this one repeats, or -1 when it carries its own.
  // Always points at an entry with sameAs == -1.
  int sameAs = -1;
};

inline constexpr int kCataloguedPictureCount = 3182;
inline constexpr int kCharacterFrameSize = 88;

// Frames of the banker's idle animations 1..18 (families "banker_idle1_" on).
inline constexpr std::array<int, 18> kBankerIdleFrames = {38, 12, 38, 20, 30, 30, 50, 54, 60,
                                                          14, 35, 17, 31, 37, 47, 25, 34, 27};

// All entries in registration order.
std::span<const CatalogueEntry> Catalogue();

// Index of the entry with exactly this name, or nothing.
std::optional<int> FindCatalogueEntry(std::string_view name);

// The kill scenes as pictures: an attack must join the copies of its first frame that
// the catalogue stores after it, and a death must leave nothing of the banker standing
// when he disappears after its last frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/tools/artgen/figures/rendered_frame.h"

namespace {

struct Family {
  std::string name;
  int count;
};

// The alpha of every pixel of a rendered frame, row by row.
std::vector<uint8_t> RenderAlpha(const std::string& family, int frame, int count) {
  std::vector<uint8_t> alpha;
  for (const uint32_t pixel : RenderFrame(family, frame, count)) {
    alpha.push_back(static_cast<uint8_t>(pixel >> 24));
  }
  return alpha;
}

std::vector<Family> Numbered(const std::string& prefix, const std::string& suffix,
                             const std::vector<int>& counts) {
  std::vector<Family> families;
  for (size_t k = 0; k < counts.size(); ++k) {
    families.push_back({prefix + std::to_string(k + 1) + suffix, counts[k]});
  }
  return families;
}

// A few specks may differ or remain, but not a limb or a body: 1% of the frame.
constexpr int kSpecks = kFrameSize * kFrameSize / 100;

TEST(KillSceneTest, AttackLeadsBackToItsFirstFrame) {
  std::vector<Family> attacks =
      Numbered("abay_kill", "_up_", {40, 54, 59, 42, 59, 49, 40, 48, 41, 63});
  for (const Family& f :
       Numbered("abay_kill", "_left_", {40, 54, 59, 42, 61, 49, 40, 52, 40, 70})) {
    attacks.push_back(f);
  }
  for (const Family& f : attacks) {
    // Frames from count / 2 + 1 on are stored as copies of frame 1.
    const int lastDrawn = f.count / 2;
    const std::vector<uint8_t> first = RenderAlpha(f.name, 1, f.count);
    const std::vector<uint8_t> last = RenderAlpha(f.name, lastDrawn, f.count);
    int moved = 0;
    for (size_t i = 0; i < first.size(); ++i) moved += std::abs(first[i] - last[i]) > 64 ? 1 : 0;
    EXPECT_LE(moved, kSpecks) << f.name << lastDrawn << " jumps back to " << f.name << 1;
  }
}

TEST(KillSceneTest, DeathEndsWithNothingButWhatFadesAway) {
  std::vector<Family> deaths =
      Numbered("banker_die", "_right_", {40, 54, 59, 42, 61, 59, 66, 67, 69, 79});
  for (const Family& f :
       Numbered("banker_die", "_down_", {40, 54, 59, 42, 59, 59, 66, 65, 64, 69})) {
    deaths.push_back(f);
  }
  for (const Family& f : deaths) {
    int solid = 0;
    for (uint8_t a : RenderAlpha(f.name, f.count, f.count)) solid += a > 128 ? 1 : 0;
    EXPECT_LE(solid, kSpecks) << f.name << f.count << " still shows the banker";
  }
}

}  // namespace

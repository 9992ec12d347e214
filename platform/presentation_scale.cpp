/*
 * Picks the factor between the game's logical screen and the output, then converts lengths by it:
 * dividing truncates to whole logical units, multiplying rounds to the nearest output pixel.
 */
#include "platform/presentation_scale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LargestSceneWidth = 1200;
constexpr int LargestSceneHeight = 800;
constexpr double SmallestSceneWidth = 1000.0;
constexpr double SmallestSceneHeight = 700.0;
// Keeps a scale that divides a length exactly from losing a pixel to rounding.
constexpr double RoundingSlack = 1e-9;

}  // namespace

double ChoosePresentationScale(const ScaleRequest& request) {
  const ScreenSize out = request.output;
  if (out.width <= 0 || out.height <= 0) return 1.0;
  const double smallestFits =
      std::min(out.width / SmallestSceneWidth, out.height / SmallestSceneHeight);
  if (request.hostWindow && smallestFits < 1.0) return smallestFits;
  // Integer division gives the whole factor: 2560 by 1600 yields 2, while a width below 1200
  // yields 0 and leaves scale to decide.
  const int whole = std::min(out.width / LargestSceneWidth, out.height / LargestSceneHeight);
  double scale = 1.0;
  // At 1280 by 720 a desktop scale of 1.5 is held to 720 / 700, about 1.029.
  if (request.desktopScale > 1.0)
    scale = std::max(1.0, std::min(request.desktopScale, smallestFits));
  return std::max(scale, static_cast<double>(whole));
}

ScreenSize LogicalScreen(ScreenSize output, double scale) {
  return {static_cast<int>(output.width / scale + RoundingSlack),
          static_cast<int>(output.height / scale + RoundingSlack)};
}

int ScaledLength(int length, double scale) {
  return static_cast<int>(std::lround(length * scale));
}

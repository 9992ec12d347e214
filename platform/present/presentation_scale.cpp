/*
 * Chooses the scale between the game's logical screen and the real output, and converts sizes
 * between the two.
 */
#include "platform/present/presentation_scale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLargestSceneWidth = 1200;
constexpr int kLargestSceneHeight = 800;
constexpr double kSmallestSceneWidth = 1000.0;
constexpr double kSmallestSceneHeight = 700.0;
// Keeps a scale that divides a length exactly from losing a pixel to rounding.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

double ChoosePresentationScale(const ScaleRequest& request) {
  const ScreenSize out = request.output;
  // Without this, a host window of zero size would get scale 0, by which LogicalScreen divides.
  if (out.width <= 0 || out.height <= 0) return 1.0;
  const double smallestFits =
      std::min(out.width / kSmallestSceneWidth, out.height / kSmallestSceneHeight);
  if (request.hostWindow && smallestFits < 1.0) return smallestFits;
  const int whole = std::min(out.width / kLargestSceneWidth, out.height / kLargestSceneHeight);
  double scale = 1.0;
  if (request.desktopScale > 1.0)
    scale = std::max(1.0, std::min(request.desktopScale, smallestFits));
  // For an output of 2560 by 1600, smallestFits is about 2.29 and whole is 2. A desktop scale of
  // 1.5 is raised to 2, while one of 3 is held to 2.29.
  return std::max(scale, static_cast<double>(whole));
}

ScreenSize LogicalScreen(ScreenSize output, double scale) {
  return {static_cast<int>(output.width / scale + kRoundingSlack),
          static_cast<int>(output.height / scale + kRoundingSlack)};
}

int ScaledLength(int length, double scale) {
  return static_cast<int>(std::lround(length * scale));
}

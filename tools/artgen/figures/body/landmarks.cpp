#include "tools/artgen/figures/body/landmarks.h"

namespace character_art {

Point HandPoint(const Figure& figure, bool left) {
  return figure.Project(figure.arm(left).end);
}

Point HeadTop(const Figure& figure) {
  return figure.Project(figure.HeadPoint({0, figure.look().headRadius, 0}));
}

}  // namespace character_art

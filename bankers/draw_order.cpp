// The order in which the bankers are painted: by the row-major pixel index of their box
// corner, so that a banker lower in the scene covers the ones above it.
#include <utility>

#include "app/state/room_grid.h"
#include "bankers/Quenbry_Banker.h"

namespace {
void SwapPositions(int a, int b) {
  std::swap(gDrawOrder[a], gDrawOrder[b]);
  std::swap(gDepthKey[a], gDepthKey[b]);
}
}  // namespace

void UpdateDrawOrder(const MyClassBanker& aBanker) {
  const auto key = static_cast<int32_t>(uint32_t{aBanker.HeroY} * gSceneWidth + aBanker.HeroX);
  int i = 1;
  while (i <= BankerSlots && gDrawOrder[i] != aBanker.BankerSlot) ++i;
  if (i > BankerSlots) return;  // not in the order yet
  gDepthKey[i] = key;
  const bool afterPrevious = i == 1 || gDepthKey[i - 1] <= key;
  const bool beforeNext = i == BankerSlots || key <= gDepthKey[i + 1];
  if (afterPrevious && beforeNext) return;
  // Only this key moved: a forward pass carries a grown key to its place, and the
  // backward pass finishes moving a shrunk one. Equal keys are never swapped.
  for (int j = 1; j < BankerSlots; ++j) {
    if (gDepthKey[j + 1] < gDepthKey[j]) SwapPositions(j, j + 1);
  }
  for (int j = BankerSlots; j >= 2; --j) {
    if (gDepthKey[j - 1] > gDepthKey[j]) SwapPositions(j - 1, j);
  }
}

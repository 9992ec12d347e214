// The bankers' globals, and their state at program start for tests and repeated runs in
// one process.
#include <cstring>

#include "bankers/Quenbry_Banker.h"

// BankerSlots, and empty ({}) for the rest: each one's start, for its definition and for
// ResetBankerState.
uint8_t gBankerCount = BankerSlots;
std::array<std::unique_ptr<MyClassBanker>, BankerSlots + 1> gBankers{};
uint8_t gDrawOrder[BankerSlots + 1]{};
int32_t gDepthKey[BankerSlots + 1]{};

void ResetBankerState() {
  gBankerCount = BankerSlots;
  gBankers = {};
  std::memset(gDrawOrder, 0, sizeof gDrawOrder);
  std::memset(gDepthKey, 0, sizeof gDepthKey);
}

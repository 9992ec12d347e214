// The six load steps that run between the title screen and the first game tick.
#include "app/load_steps.h"

#include "app/clock.h"
#include "app/room.h"
#include "app/tick.h"
#include "assets/Quenbry_Action.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/png/image_store.h"
#include "platform/system/random.h"

uint8_t gLoadStep{};  // zero ({}) here and in ResetLoadSequence

namespace {

inline constexpr int32_t UnplacedDepthKey = 480000;

void CreateObjects() {
  CreateActions();
  gAbay = std::make_unique<MyClassAbay>(clKindAbay, 0);
  for (uint8_t slot = 1; slot <= BankerSlots; ++slot) {
    gBankers[slot] = std::make_unique<MyClassBanker>(clKindBanker, slot);
  }
  FillActionTable();
}

void StartGame() {
  SetFloorMatrix();
  UpdateClock();
  UpdateKillTable();
  gBankerCount = BankerSlots;
  for (int i = 1; i <= BankerSlots; ++i) {
    gDrawOrder[i] = static_cast<uint8_t>(i);
    gDepthKey[i] = UnplacedDepthKey;
  }
  gAbay->AbayStart();
  for (int slot = 1; slot <= gBankerCount; ++slot) gBankers[slot]->BankerStart();
  // Slots 1..k-1 stay active: between two and nine bankers.
  const uint32_t k = Random(8) + 3;
  for (uint32_t slot = k; slot <= gBankerCount; ++slot) gBankers[slot]->BankerActive = 0;
  ChooseSpawnOdds();
}

}  // namespace

LoadStepEnd StartLoadStep() {
  ++gLoadStep;
  switch (gLoadStep) {
    case 1:
      CreateObjects();
      return LoadStepEnd::NextStep;
    case 2:
      LoadAbayFrames();
      break;
    case 3:
      LoadBankerFrames();
      break;
    case 4:
      LoadIdleFrames();
      break;
    case 5:
      LoadRoomImages();
      LoadFontImages();
      break;
    case GameStartLoadStep:
      StartGame();
      return LoadStepEnd::StartGame;
    default:
      return LoadStepEnd::Invalid;
  }
  // The files of this step are decoded: their pages go back to the system, to be read
  // again from the program file only if a later step shares one of them.
  TheImageStore().DropFileBackedPages();
  return LoadStepEnd::NextStep;
}

void ResetLoadSequence() {
  gLoadStep = {};
}

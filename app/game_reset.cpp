// Each unit resets its own globals beside them; this calls every one of those resets.
#include "app/game_reset.h"

#include "app/character_repaint.h"
#include "app/clock.h"
#include "app/load_steps.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/kill_counter.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "assets/Quenbry_Action.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/Quenbry_Hero.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/png/image_store.h"
#include "platform/system/parallel_for.h"
#include "platform/system/random.h"

void ResetGame() {
  ResetRoomGrid();
  ResetFrameLayers();
  // Forgets the boxes shown in a room of the reset size.
  ForgetShownCharacters();
  ResetKillCounter();
  SetTimeOfDaySource({});
  ResetLoadSequence();
  ResetBankerState();
  ResetHeroState();
  ResetCharacterState();
  ResetTickFlags();
  ResetDiagnostics();
  ResetActionsAndPictures();
  ResetRandom();
  SetParallelThreadLimit(kOneThreadPerCore);
  TheImageStore().Clear();
}

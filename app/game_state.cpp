/*
 * Puts the game's shared globals back to starting values in one call: the maximum room size, empty
 * layers, no character objects, and cleared counters and flags.
 */
#include <cstring>

#include "app/Quenbry_Unit.h"
#include "assets/Quenbry_Action.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/Quenbry_Abay.h"

void ResetGameState() {
  gCellsX = MaxCellsX;
  gCellsY = MaxCellsY;
  gSceneWidth = MaxCellsX * CellSize;
  gSceneHeight = MaxCellsY * CellSize;
  gMouseStartX = 0;
  gMouseStartY = 0;
  std::memset(gCellWall, 0, sizeof gCellWall);
  std::memset(gCellPassage, 0, sizeof gCellPassage);
  std::memset(gShadowMark, 0, sizeof gShadowMark);
  gBackgroundLayer = Bitmap();
  gForegroundLayer = Bitmap();
  gForegroundRuns = KeyedRuns();
  gFrameBuffer = Bitmap();
  // Must follow the scene size above, because it marks an area of gSceneWidth by gSceneHeight as
  // not yet shown.
  ForgetShownCharacters();
  gTotalKill = 0;
  SetTimeOfDaySource({});
  // From 0, the next StartLoadStep runs step 1, which creates the characters released below.
  gLoadStep = 0;
  gBankerCount = 10;
  gAbay.reset();
  for (auto& banker : gBankers) banker.reset();
  std::memset(gDrawOrder, 0, sizeof gDrawOrder);
  std::memset(gDepthKey, 0, sizeof gDepthKey);
  ResetCharacterState();
  gHalfTick = 0;
  gFrameDirty = 0;
  gSchedulerTick = 0;
  gKillTableDirty = 0;
  gHuntRequest = 0;
  gHunting = 0;
  gNewTarget = 0;
  gTargetX = 0;
  gTargetY = 0;
  gTargetChosen = 0;
  gTargetSlot = 1;
  gSpawnOdds = 0;
  gDiagnosticText.clear();
  gDiagnosticPending = 0;
  ResetActionsAndPictures();
}

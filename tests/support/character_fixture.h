// Shared setup for the character tests: a fresh core with its action table, an empty
// room of a chosen size, and helpers to build passages and read the action queue.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/game_reset.h"
#include "app/state/room_grid.h"
#include "assets/Quenbry_Action.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/system/random.h"

// A room of the given size without walls: only its edges block.
inline void OpenRoom(uint8_t aCellsX, uint8_t aCellsY) {
  gCellsX = aCellsX;
  gCellsY = aCellsY;
  gSceneWidth = static_cast<uint16_t>(aCellsX * CellSize);
  gSceneHeight = static_cast<uint16_t>(aCellsY * CellSize);
  for (auto& column : gCellWall) {
    for (auto& wall : column) wall = clWallNone;
  }
  FillPassages();
}

// The pending actions, oldest first, without taking them.
inline std::vector<uint32_t> Pending(const MyClassHero& aHero) {
  std::vector<uint32_t> out;
  uint8_t pos = aHero.StackGetPos;
  for (int n = 0; n < StackCapacity && aHero.StackFilled[pos] != 0; ++n) {
    out.push_back(aHero.StackAction[pos]);
    pos = pos >= StackCapacity ? 1 : static_cast<uint8_t>(pos + 1);
  }
  return out;
}

// The depth order as the last load step leaves it before the bankers are placed.
inline void UnplacedDrawOrder() {
  for (uint8_t i = 1; i <= BankerSlots; ++i) {
    gDrawOrder[i] = i;
    gDepthKey[i] = 480000;
  }
}

class CharacterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    RandomSeed(20261215);
    CreateActions();
    FillActionTable();
    OpenRoom(MaxCellsX, MaxCellsY);
  }

  void TearDown() override {
    EXPECT_EQ(RandomScriptPending(), 0) << "a scripted draw was not used";
    RandomSeed(1);
    ResetGame();
  }
};

// Puts a character (protagonist or banker, each through its own routines) on a cell with
// an empty queue and the given action running from its first frame.
template <typename Character>
void Place(Character& aCharacter, uint8_t aCellX, uint8_t aCellY, uint32_t aAction,
           uint8_t aSpeed = AbaySpeed) {
  aCharacter.HeroSpeed = aSpeed;
  aCharacter.HeroCellX = aCellX;
  aCharacter.HeroCellY = aCellY;
  aCharacter.HeroShiftX = 0;
  aCharacter.HeroShiftY = 0;
  aCharacter.UpdateHeroX();
  aCharacter.UpdateHeroY();
  aCharacter.StackFilled.fill(0);
  aCharacter.StackPutPos = 1;
  aCharacter.StackGetPos = 1;
  aCharacter.HeroState = clStateRun;
  aCharacter.StartAction(aAction);
}

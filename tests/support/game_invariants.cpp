/*
 * Checks the game's global state against rules that must hold between ticks and describes the
 * first broken one, or returns an empty string. InvariantWatch keeps the kill count and every
 * character's cell from the last passing check, so it can also judge changes: the counter may not
 * fall, and a move may cross only one open side. Check() therefore has to run after every tick.
 * The character checks are ordered so that values used as indexes are validated before the tables
 * are read.
 */
#include "tests/support/game_invariants.h"

#include <sstream>

#include "app/state/diagnostics.h"
#include "app/state/kill_counter.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "assets/Quenbry_Action.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"

namespace test_game {

namespace {

// Four queued actions still pass; a fifth is reported.
constexpr int MaxPending = 4;

// Sums the flags over all positions from 1, so the result does not depend on where the queue is
// currently read. It is the number of entries as long as the flags are 0 or 1.
int PendingCount(const MyClassHero& aHero) {
  int count = 0;
  for (int pos = 1; pos <= StackCapacity; ++pos) count += aHero.StackFilled[pos];
  return count;
}

bool Open(uint8_t x, uint8_t y, uint32_t direction) {
  return gCellPassage[x][y][direction] != 0;
}

// The direction of a single step from one cell to the other, 0 if they are not neighbours.
uint32_t StepBetween(uint8_t fromX, uint8_t fromY, uint8_t toX, uint8_t toY) {
  // Rows count downwards, so (3,4) to (3,3) is up. The additions are done in int and cannot wrap.
  // The same cell or a diagonal gives no direction.
  if (fromX == toX && toY + 1 == fromY) return clDirectionUp;
  if (fromY == toY && fromX + 1 == toX) return clDirectionRight;
  if (fromX == toX && fromY + 1 == toY) return clDirectionDown;
  if (fromY == toY && toX + 1 == fromX) return clDirectionLeft;
  return clDirectionNone;
}

// Everything one character must satisfy on its own; empty when it does.
std::string CheckCharacter(const MyClassHero& c) {
  std::ostringstream why;
  // This comes first because the cell later indexes gCellPassage. The unary plus prints the bytes
  // as numbers, not as characters.
  if (c.HeroCellX < 1 || c.HeroCellX > gCellsX || c.HeroCellY < 1 || c.HeroCellY > gCellsY) {
    why << "cell (" << +c.HeroCellX << "," << +c.HeroCellY << ") outside the room";
    return why.str();
  }
  const int x = (c.HeroCellX - 1) * CellSize + c.HeroShiftX;
  const int y = (c.HeroCellY - 1) * CellSize + c.HeroShiftY;
  // The cast wraps a negative position just as the 16-bit fields do: cell 1 with shift -4 gives
  // 65532 and matches here, and the range check below then reports the -4.
  if (c.HeroX != static_cast<uint16_t>(x) || c.HeroY != static_cast<uint16_t>(y)) {
    why << "position (" << c.HeroX << "," << c.HeroY << ") is not cell and shift";
    return why.str();
  }
  if (x < 0 || y < 0 || x > gSceneWidth - CellSize || y > gSceneHeight - CellSize) {
    why << "position (" << x << "," << y << ") outside the room";
    return why.str();
  }
  // The limit itself is already too far, and only one axis may be off the cell, since walking goes
  // along a row or a column.
  if (c.HeroShiftX <= -WalkLimit || c.HeroShiftX >= WalkLimit || c.HeroShiftY <= -WalkLimit ||
      c.HeroShiftY >= WalkLimit || (c.HeroShiftX != 0 && c.HeroShiftY != 0)) {
    why << "shift (" << +c.HeroShiftX << "," << +c.HeroShiftY << ") beyond one step";
    return why.str();
  }
  // At most one shift is nonzero by now, so at most one of these assignments applies.
  uint32_t towards = clDirectionNone;
  if (c.HeroShiftY < 0) towards = clDirectionUp;
  if (c.HeroShiftX > 0) towards = clDirectionRight;
  if (c.HeroShiftY > 0) towards = clDirectionDown;
  if (c.HeroShiftX < 0) towards = clDirectionLeft;
  if (towards != clDirectionNone && !Open(c.HeroCellX, c.HeroCellY, towards)) {
    why << "between cells across a closed side " << towards;
    return why.str();
  }
  if (PendingCount(c) > MaxPending) {
    why << PendingCount(c) << " actions queued";
    return why.str();
  }
  // The action number is tested before it indexes gAction. Frames count from 1 up to and including
  // FrameCount.
  if (c.HeroAction >= ActionCount || c.HeroTick < 1 ||
      c.HeroTick > gAction[c.HeroAction]->FrameCount) {
    why << "frame " << +c.HeroTick << " of action " << c.HeroAction;
    return why.str();
  }
  return {};
}

// Only the protagonist's own actions for it, only the bankers' own for them.
bool PlayableBy(uint32_t aAction, bool aBanker) {
  // Actions in neither group are allowed to both: 20 passes only for the protagonist, 30 only for
  // a banker.
  const bool abayOnly = InSet(gSetActionKill, aAction) || (aAction >= 19 && aAction <= 26);
  const bool bankerOnly = aAction == 1 || aAction == 2 || (aAction >= 27 && aAction <= 47) ||
                          InSet(gSetActionDie, aAction);
  return aBanker ? !abayOnly : !bankerOnly;
}

std::string CheckDrawOrder() {
  std::array<bool, 11> listed{};
  for (int i = 1; i <= BankerSlots; ++i) {
    const uint8_t slot = gDrawOrder[i];
    // As many entries as slots, each in range and none repeated, means that every slot is listed
    // once.
    if (slot < 1 || slot > BankerSlots || listed[slot]) return "draw order is no permutation";
    listed[slot] = true;
    const MyClassBanker& b = *gBankers[slot];
    // Keys belong to places in the order, not to slots. They sort by row, then column: in a scene
    // 600 wide, a banker at (30,60) has key 60 * 600 + 30 = 36030. Inactive bankers are held to
    // this too.
    if (gDepthKey[i] != static_cast<int32_t>(uint32_t{b.HeroY} * gSceneWidth + b.HeroX)) {
      return "depth key of slot " + std::to_string(slot) + " is stale";
    }
    // Equal keys are accepted.
    if (i > 1 && gDepthKey[i - 1] > gDepthKey[i]) return "depth keys out of order";
  }
  return {};
}

}  // namespace

// The game must be set up before this runs, as the present state becomes the baseline for the
// first Check().
InvariantWatch::InvariantWatch() {
  kills_ = gTotalKill;
  Remember();
}

void InvariantWatch::Remember() {
  // Index 0 is the protagonist; the bankers follow under their slot numbers.
  seen_[0] = {true, gAbay->HeroCellX, gAbay->HeroCellY};
  for (int slot = 1; slot <= BankerSlots; ++slot) {
    const MyClassBanker& b = *gBankers[slot];
    seen_[slot] = {b.BankerActive != 0, b.HeroCellX, b.HeroCellY};
  }
}

std::string InvariantWatch::Check() {
  if (!gDiagnosticText.empty()) return "diagnostic: " + gDiagnosticText;
  if (gTotalKill < kills_ || gTotalKill > 999) return "kill counter went back or past 999";
  kills_ = gTotalKill;

  for (int i = 0; i <= BankerSlots; ++i) {
    const bool banker = i != 0;
    const MyClassHero& c = banker ? static_cast<const MyClassHero&>(*gBankers[i]) : *gAbay;
    const bool active = !banker || gBankers[i]->BankerActive != 0;
    if (!active) continue;
    const std::string who = banker ? "banker " + std::to_string(i) : "protagonist";
    if (std::string why = CheckCharacter(c); !why.empty()) return who + ": " + why;
    if (!PlayableBy(c.HeroAction, banker)) {
      return who + " runs action " + std::to_string(c.HeroAction);
    }
    const Seen& before = seen_[i];
    // A banker that was inactive at the last check may appear on any cell. For the others, (2,3)
    // to (3,3) needs the right side of (2,3) open, and (2,3) to (3,4) always fails.
    if (before.active && (before.cellX != c.HeroCellX || before.cellY != c.HeroCellY)) {
      const uint32_t step = StepBetween(before.cellX, before.cellY, c.HeroCellX, c.HeroCellY);
      if (step == clDirectionNone || !Open(before.cellX, before.cellY, step)) {
        return who + " went from (" + std::to_string(before.cellX) + "," +
               std::to_string(before.cellY) + ") to (" + std::to_string(c.HeroCellX) + "," +
               std::to_string(c.HeroCellY) + ") without an open passage";
      }
    }
  }
  if (gAbayCellX != gAbay->HeroCellX || gAbayCellY != gAbay->HeroCellY || gAbayX != gAbay->HeroX ||
      gAbayY != gAbay->HeroY || gAbayAction != gAbay->HeroAction) {
    return "the protagonist's copies differ from its fields";
  }
  // The target is only examined while a hunt is on.
  if (gHunting != 0 && (gTargetX < 1 || gTargetX > gCellsX || gTargetY < 1 || gTargetY > gCellsY)) {
    return "hunt target outside the room";
  }
  if (std::string why = CheckDrawOrder(); !why.empty()) return why;
  // Reached only when every rule held, so after a fault the remembered cells stay those of the
  // last good tick.
  Remember();
  return {};
}

}  // namespace test_game

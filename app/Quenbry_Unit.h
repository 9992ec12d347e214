// The screensaver's core: room grid, frame layers, clock and kill counter, the load
// sequence, the game tick and its event scheduler, and the diagnostics channel.
// Window-free: the shell drives these routines from its timers and shows the results.
//
// Tables indexed by cell are addressed [x][y] with x, y from 1, as the room is; they
// carry one spare row and column on each side so that a look at a neighbour past the
// room's edge reads zero (no wall, no passage).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/keyed_runs.h"
#include "platform/picture.h"
#include "platform/shell.h"  // TimeOfDay

class MyClassAbay;
class MyClassBanker;

// ---- Room size -------------------------------------------------------------------
inline constexpr int CellSize = 100;
inline constexpr uint8_t MaxCellsX = 12;
inline constexpr uint8_t MaxCellsY = 8;
inline constexpr int CellTableX = MaxCellsX + 2;
inline constexpr int CellTableY = MaxCellsY + 2;

extern uint8_t gCellsX;        // 10..12 once sized to the screen
extern uint8_t gCellsY;        // 7..8
extern uint16_t gSceneWidth;   // gCellsX * CellSize
extern uint16_t gSceneHeight;  // gCellsY * CellSize
extern uint16_t gMouseStartX;  // pointer position of the first mouse move, 0 until then
extern uint16_t gMouseStartY;

// Sizes the room to a screen: whole hundreds of pixels, clamped to 10..12 x 7..8 cells.
void SizeRoomToScreen(int screenWidth, int screenHeight);

// ---- Directions and walls ----------------------------------------------------------
inline constexpr uint32_t clDirectionNone = 0;
inline constexpr uint32_t clDirectionUp = 1;     // to (x, y - 1)
inline constexpr uint32_t clDirectionRight = 2;  // to (x + 1, y)
inline constexpr uint32_t clDirectionDown = 3;   // to (x, y + 1)
inline constexpr uint32_t clDirectionLeft = 4;   // to (x - 1, y)

// The opposite direction; clDirectionNone for anything that is not a direction.
constexpr uint32_t OppositeDirection(uint32_t aDirection) {
  switch (aDirection) {
    case clDirectionUp:
      return clDirectionDown;
    case clDirectionRight:
      return clDirectionLeft;
    case clDirectionDown:
      return clDirectionUp;
    case clDirectionLeft:
      return clDirectionRight;
    default:
      return clDirectionNone;
  }
}

inline constexpr uint32_t clWallNone = 0;
inline constexpr uint32_t clWallRight = 1;   // along the cell's right edge
inline constexpr uint32_t clWallBottom = 2;  // along the cell's bottom edge

// Walls and their pictures sit 30 pixels below the cell's own origin.
inline constexpr int WallShiftX = 0;
inline constexpr int WallShiftY = 30;

extern uint32_t gCellWall[CellTableX][CellTableY];
// gCellPassage[x][y][d]: 1 when a step from (x, y) in direction d is allowed; d = 0 is 0.
extern uint8_t gCellPassage[CellTableX][CellTableY][5];

// Builds the random room: walls, passages, and the painting of the background,
// foreground and frame buffer. Needs the room pictures loaded and the layers created.
void SetFloorMatrix();

// The room builder's own direction test, judged from gCellWall (the path search has a
// routine of the same name that reads gCellPassage; this one lives in a namespace so
// that both can exist).
namespace QuenbryUnit {
bool CheckDirection(uint8_t x, uint8_t y, uint32_t d);
}

// ---- Frame layers ------------------------------------------------------------------
extern Bitmap gBackgroundLayer;  // the complete static room, plaque digits included
extern Bitmap gForegroundLayer;  // what covers the characters; KeyColor elsewhere
// Where gForegroundLayer is not KeyColor; built with it by the room builder, and to be
// built again by anything else that changes it.
extern KeyedRuns gForegroundRuns;
extern Bitmap gFrameBuffer;  // the frame being composed
// 1 when a banker standing on this cell has drawn its shadow during this tick.
extern uint8_t gShadowMark[CellTableX][CellTableY];

// Creates the three scene-sized layers and the occluder patch for the current room size.
void CreateFrameLayers();

// ---- Clock and kill counter --------------------------------------------------------
extern uint16_t gTotalKill;  // 0..999

// The clock reads the local time through this: the form sets its shell's local time,
// tests set a fixed one. Without a source (an empty one) the clock shows midnight.
using TimeOfDaySource = std::function<TimeOfDay()>;
void SetTimeOfDaySource(TimeOfDaySource source);
TimeOfDay CurrentTimeOfDay();

void UpdateClock();
void UpdateKillTable();

// ---- Load sequence -----------------------------------------------------------------
extern uint8_t gLoadStep;     // the step now running, 1..6; 0 before the first
extern uint8_t gBankerCount;  // banker slots, 10

// The characters, created by the first load step and kept for the whole run.
extern std::unique_ptr<MyClassAbay> gAbay;
extern std::array<std::unique_ptr<MyClassBanker>, 11> gBankers;  // slots 1..10

enum class LoadStepEnd {
  NextStep,   // enable the title timer again
  StartGame,  // hide the labels and enable the game timer
  Invalid,    // no such step: show StartLoadStepError, leave the title timer off
};
inline constexpr std::string_view StartLoadStepError = "StartLoadStep error!";

// Advances gLoadStep and runs that step. A missing picture ends the step with the
// image store's exception, which is passed on: the sequence stops there.
LoadStepEnd StartLoadStep();

// ---- Game tick and scheduler -------------------------------------------------------
extern uint8_t gHalfTick;        // flips every tick; slow animations advance when set
extern uint8_t gFrameDirty;      // some character advanced this tick
extern uint8_t gSchedulerTick;   // 0..10
extern uint8_t gKillTableDirty;  // a death ended; redraw the counter
extern uint8_t gHuntRequest;     // the protagonist asks for a target
extern uint8_t gHunting;         // the protagonist walks to its target
extern uint8_t gNewTarget;       // the target cell was (re)written
extern uint16_t gTargetX;
extern uint16_t gTargetY;
extern uint8_t gTargetChosen;
extern uint8_t gTargetSlot;          // 1..gBankerCount
extern uint8_t gSpawnOdds;           // a banker appears with a chance of one in gSpawnOdds
extern std::string gDiagnosticText;  // every message so far, each after "; "
extern uint8_t gDiagnosticPending;
// Far more than ErrorLabel can show at any screen size; whole messages beyond it are dropped.
inline constexpr std::size_t kDiagnosticTextLimit = 16384;

// Where a tick's results go: the shell's visible image and its error label.
class TickOutput {
 public:
  virtual ~TickOutput() = default;
  // `changed`: the parts of frameBuffer that may differ from the frame shown before; the
  // rest is as it was then.
  virtual void ShowFrame(const Bitmap& frameBuffer, std::span<const Rect> changed) = 0;
  virtual void ShowDiagnostic(const std::string& text) = 0;
};

void GameControlTimer(TickOutput& output);

// The drawing half of a tick: erases the characters' boxes as the last tick left them,
// then draws the shadows and sprites. A box whose character shows the same picture in
// the same place, and that no changed box or scene area overlaps, already holds what
// this would paint, so it is left as it is.
void RepaintCharacters();
// A part of gFrameBuffer redrawn outside the characters' boxes (the plaques); the
// boxes over it are repainted by the next RepaintCharacters.
void NoteSceneChange(const Rect& aArea);
// Forgets what gFrameBuffer shows of the characters, after it was painted over whole:
// the next RepaintCharacters draws every box, and the next frame shown is new throughout.
void ForgetShownCharacters();
// The parts of gFrameBuffer repainted since the last MarkFrameShown.
std::span<const Rect> ChangesSinceShown();
void MarkFrameShown();
void EventScheduler();
void ChooseSpawnOdds();
void ReportDiagnostic(std::string_view message);

// Returns every global of the core (room, layers, pictures, actions, characters, flags)
// to its state at program start, for tests and for repeated runs in one process.
void ResetGameState();

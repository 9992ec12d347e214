/*
 * Builds the trace lines as text straight from the game's global state, with no JSON library. The
 * helpers return fragments that the two line builders join, so the order of keys is fixed by the
 * code. The game is only read, and no line carries its own newline: the caller adds it.
 */
#include "tools/render/trace.h"

#include <cstdio>

#include "app/state/diagnostics.h"
#include "app/state/kill_counter.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"

namespace {

const char* Bool(uint8_t flag) {
  return flag != 0 ? "true" : "false";
}

std::string Pair(int a, int b) {
  std::string pair = "[";
  pair += std::to_string(a);
  pair += ',';
  pair += std::to_string(b);
  pair += ']';
  return pair;
}

// Leaves the object open, without its closing brace: Banker appends its own fields and closes it,
// and TickTraceLine closes the one for gAbay.
std::string Character(const MyClassHero& hero) {
  return "{\"cell\":" + Pair(hero.HeroCellX, hero.HeroCellY) +
         ",\"shift\":" + Pair(hero.HeroShiftX, hero.HeroShiftY) +
         ",\"pos\":" + Pair(hero.HeroX, hero.HeroY) +
         ",\"action\":" + std::to_string(hero.HeroAction) +
         ",\"frame\":" + std::to_string(hero.HeroTick) +
         ",\"state\":" + std::to_string(static_cast<uint32_t>(hero.HeroState));
}

std::string Banker(const MyClassBanker& banker) {
  return Character(banker) + ",\"slot\":" + std::to_string(banker.BankerSlot) +
         ",\"active\":" + Bool(banker.BankerActive) + ",\"alarmed\":" + Bool(banker.BankerAlarmed) +
         ",\"close\":" + Bool(banker.BankerClose) +
         ",\"speed\":" + std::to_string(banker.HeroSpeed) +
         ",\"alarm\":" + std::to_string(banker.BankerAlarmDistance) + "}";
}

}  // namespace

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Call it once the room is loaded, as it reads the grid as it stands. Cells count from 1 and the
// arrays are indexed [x][y], but the output goes row by row: the cell x=3, y=2 is wall[1][2] in
// the JSON.
std::string RoomTraceLine(uint64_t seed) {
  std::string walls = "[", passages = "[";
  for (int y = 1; y <= gCellsY; ++y) {
    walls += y > 1 ? ",[" : "[";
    passages += y > 1 ? ",[" : "[";
    for (int x = 1; x <= gCellsX; ++x) {
      if (x > 1) {
        walls += ",";
        passages += ",";
      }
      walls += std::to_string(static_cast<uint32_t>(gCellWall[x][y]));
      std::string steps;
      // One digit per direction, in order from clDirectionUp to clDirectionLeft: "1101" means that
      // only the third has a zero passage value.
      for (uint32_t d = clDirectionUp; d <= clDirectionLeft; ++d) {
        steps += gCellPassage[x][y][d] != 0 ? '1' : '0';
      }
      passages += '"';
      passages += steps;
      passages += '"';
    }
    walls += "]";
    passages += "]";
  }
  walls += "]";
  passages += "]";
  return "{\"room\":{\"cells\":" + Pair(gCellsX, gCellsY) +
         ",\"scene\":" + Pair(gSceneWidth, gSceneHeight) + ",\"seed\":" + std::to_string(seed) +
         ",\"wall\":" + walls + ",\"passage\":" + passages + "}}";
}

std::string TickTraceLine(int tick) {
  std::string bankers = "[";
  // Slots start at 1, and each one up to gBankerCount must hold a banker, since it is dereferenced
  // here; a count of 0 gives [].
  for (int slot = 1; slot <= gBankerCount; ++slot) {
    if (slot > 1) bankers += ",";
    bankers += Banker(*gBankers[slot]);
  }
  bankers += "]";
  std::string order = "[";
  for (int i = 1; i <= gBankerCount; ++i) {
    if (i > 1) order += ",";
    order += std::to_string(gDrawOrder[i]);
  }
  order += "]";
  return "{\"tick\":" + std::to_string(tick) + ",\"kills\":" + std::to_string(gTotalKill) +
         ",\"hunt\":{\"request\":" + Bool(gHuntRequest) + ",\"hunting\":" + Bool(gHunting) +
         ",\"target\":" + Pair(gTargetX, gTargetY) + "},\"abay\":" + Character(*gAbay) + "}" +
         ",\"bankers\":" + bankers + ",\"order\":" + order +
         ",\"diag\":" + JsonString(gDiagnosticText) + "}";
}

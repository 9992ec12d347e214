// The renderer's JSON Lines trace: one line describing the room, then one per game tick.
#pragma once

#include <cstdint>
#include <string>

// {"room":{"cells":[CX,CY],"scene":[W,H],"seed":S,"wall":[[...]],"passage":[["1101",...]]}}
std::string RoomTraceLine(uint64_t seed);

// {"tick":T,"kills":K,"hunt":{...},"abay":C,"bankers":[C,...],"order":[...],"diag":"..."}
std::string TickTraceLine(int tick);

// A JSON string literal (quotes included); UTF-8 passes through unchanged.
std::string JsonString(const std::string& text);

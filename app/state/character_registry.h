// The characters, created by the first load step and kept for the whole run. Each is
// defined by its own class's unit, where the type is complete: gAbay by the protagonist,
// gBankers and gBankerCount by the bankers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class MyClassAbay;
class MyClassBanker;

extern uint8_t gBankerCount;  // banker slots, 10
extern std::unique_ptr<MyClassAbay> gAbay;
extern std::array<std::unique_ptr<MyClassBanker>, 11> gBankers;  // slots 1..10

// STAND-IN, to be deleted when the character and banker units are merged: the minimal
// shape of the characters that the load sequence, the tick and the scheduler call.
// Every routine here does nothing; the real ones come with characters/ and bankers/.
#pragma once

#include <cstdint>

class MyClassHero {
 public:
  MyClassHero(uint8_t /*kind*/, uint8_t /*slot*/) {}
  virtual ~MyClassHero() = default;

  uint8_t HeroSpeed = 0;
  uint32_t HeroState = 0;
  uint8_t HeroTick = 0;
  uint8_t HeroCellX = 0;
  uint8_t HeroCellY = 0;
  uint16_t HeroX = 0;
  uint16_t HeroY = 0;
  int8_t HeroShiftX = 0;
  int8_t HeroShiftY = 0;
  uint32_t HeroAction = 0;

  void EraseSprite() {}
};

class MyClassAbay : public MyClassHero {
 public:
  using MyClassHero::MyClassHero;
  void AbayStart() {}
  void AdvanceAction() {}
  void CheckKill() {}
  void NextAction() {}
  void DrawShadow() {}
  void DrawSprite() {}
};

class MyClassBanker : public MyClassHero {
 public:
  MyClassBanker(uint8_t kind, uint8_t slot) : MyClassHero(kind, slot), BankerSlot(slot) {}
  uint8_t BankerAlarmDistance = 0;
  uint8_t BankerSlot = 0;
  uint8_t BankerClose = 0;
  uint8_t BankerActive = 0;
  uint8_t BankerAlarmed = 0;

  void BankerStart() { BankerActive = 1; }
  void Born() { BankerActive = 1; }
  void AdvanceAction() {}
  void NextAction() {}
  void DrawShadow() {}
  void DrawSprite() {}
};

inline uint8_t gDrawOrder[11];
inline int32_t gDepthKey[11];

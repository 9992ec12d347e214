// Compile-time checks that each kind reaches only its own stepping and drawing routines:
// the protagonist's copies write its published position, so a banker seen through the
// base class must not be able to call them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>

#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"

namespace {

template <typename C>
concept OpensStartAction = requires(C& c, uint32_t a) {
  c.StartAction(a);
};
template <typename C>
concept OpensUpdateHeroX = requires(C& c) {
  c.UpdateHeroX();
};
template <typename C>
concept OpensUpdateHeroY = requires(C& c) {
  c.UpdateHeroY();
};
template <typename C>
concept OpensAdvanceAction = requires(C& c) {
  c.AdvanceAction();
};
template <typename C>
concept OpensMoveStep = requires(C& c) {
  c.MoveStep();
};
template <typename C>
concept OpensNextAction = requires(C& c) {
  c.NextAction();
};
template <typename C>
concept OpensDrawShadow = requires(const C& c) {
  c.DrawShadow();
};
template <typename C>
concept OpensDrawSprite = requires(const C& c) {
  c.DrawSprite();
};
template <typename C>
concept OpensAbayStart = requires(C& c) {
  c.AbayStart();
};
template <typename C>
concept OpensAbayBehavior = requires(C& c) {
  c.AbayBehavior();
};
template <typename C>
concept OpensSharedRoutines = requires(C& c, uint32_t a) {
  c.StackPut(a);
  c.EraseSprite();
  c.FrameToShow(uint8_t{1});
  c.CheckFrameCounter();
};

// The routines each kind has a copy of, one flag per routine.
template <typename C>
constexpr std::array kStepping{OpensStartAction<C>,   OpensUpdateHeroX<C>, OpensUpdateHeroY<C>,
                               OpensAdvanceAction<C>, OpensMoveStep<C>,    OpensNextAction<C>,
                               OpensDrawShadow<C>,    OpensDrawSprite<C>};
template <typename C>
constexpr std::array kProtagonistOnly{OpensAbayStart<C>, OpensAbayBehavior<C>};

constexpr bool All(std::span<const bool> aFlags) {
  return std::ranges::all_of(aFlags, std::identity{});
}
constexpr bool None(std::span<const bool> aFlags) {
  return std::ranges::none_of(aFlags, std::identity{});
}

// Through the base class neither kind's stepping is reachable, the shared routines are.
static_assert(None(kStepping<MyClassHero>));
static_assert(None(kProtagonistOnly<MyClassHero>));
static_assert(OpensSharedRoutines<MyClassHero>);

// The protagonist reaches its stepping and its own start and decision.
static_assert(All(kStepping<MyClassAbay>));
static_assert(All(kProtagonistOnly<MyClassAbay>));

// A banker reaches stepping routines of its own and none of the protagonist's.
static_assert(All(kStepping<MyClassBanker>));
static_assert(None(kProtagonistOnly<MyClassBanker>));
static_assert(
    std::is_same_v<decltype(&MyClassBanker::StartAction), void (MyClassBanker::*)(uint32_t)>);
static_assert(std::is_same_v<decltype(&MyClassBanker::UpdateHeroX), void (MyClassBanker::*)()>);
static_assert(std::is_same_v<decltype(&MyClassBanker::UpdateHeroY), void (MyClassBanker::*)()>);
static_assert(std::is_same_v<decltype(&MyClassBanker::AdvanceAction), void (MyClassBanker::*)()>);
static_assert(std::is_same_v<decltype(&MyClassBanker::MoveStep), void (MyClassBanker::*)()>);
static_assert(std::is_same_v<decltype(&MyClassBanker::NextAction), void (MyClassBanker::*)()>);
static_assert(
    std::is_same_v<decltype(&MyClassBanker::DrawShadow), void (MyClassBanker::*)() const>);
static_assert(
    std::is_same_v<decltype(&MyClassBanker::DrawSprite), void (MyClassBanker::*)() const>);

}  // namespace

// The banker's idles: eighteen little stories, the longest families telling the ones
// with the most beats. Each starts from the front stand and returns to it.
#include <array>

#include "tools/artgen/figures/idles/banker_idle_kit.h"
#include "tools/artgen/figures/idles/banker_idle_stories.h"
#include "tools/artgen/figures/idles/idles.h"

namespace character_art {
namespace {

struct Story {
  int length;  // frames the story is keyed for
  Shot (*shot)(double beat);
};

constexpr std::array<Story, 18> kStories = {{
    {38, CheckWatchIdle},
    {12, TapFootIdle},
    {38, CountNotesIdle},
    {20, ScratchHeadIdle},
    {30, SneezeIdle},
    {30, StraightenTieIdle},
    {50, PhoneCallIdle},
    {54, CoffeeIdle},
    {60, NewspaperIdle},
    {14, WaveIdle},
    {35, YawnStretchIdle},
    {17, SmoothHairIdle},
    {31, PolishGlassesIdle},
    {37, CalculatorIdle},
    {47, JuggleCoinsIdle},
    {25, FlipCoinIdle},
    {34, RisingChartIdle},
    {27, StampIdle},
}};

}  // namespace

Shot BankerIdleShot(int idle, int frame, int count) {
  const Story& story = kStories[static_cast<size_t>((idle - 1) % 18)];
  return story.shot(StretchedBeat(frame, count, story.length));
}

}  // namespace character_art

/*
 * Fills the global actions and action sets from a table fixed at compile time. CreateActions makes
 * the blank actions, whose slots share one empty picture, and FillActionTable then writes frame
 * counts, walk flags and directions through those pointers, so CreateActions has to run first.
 * Neither of them loads a picture.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "assets/Quenbry_Action.h"
#include "assets/catalogue.h"

std::array<std::unique_ptr<MyClassAction>, ActionCount> gAction;

ActionSet gSetActionBase;
ActionSet gSetActionStay;
ActionSet gSetActionTurn;
ActionSet gSetActionWalk;
ActionSet gSetActionRand;
ActionSet gSetActionGrab;
ActionSet gSetActionKill;
ActionSet gSetActionDie;

namespace {

// One empty picture stands in every slot that has not been loaded.
const std::shared_ptr<const SpritePicture>& EmptyPicture() {
  // A function-local static is built on first use, so the picture exists however early the first
  // MyClassAction is constructed.
  static const auto empty = std::make_shared<const SpritePicture>();
  return empty;
}

// Both ends are included: Range(3, 6) sets 3, 4, 5 and 6. A last above 255 makes set throw
// std::out_of_range.
ActionSet Range(uint32_t first, uint32_t last) {
  ActionSet set;
  for (uint32_t n = first; n <= last; ++n) set.set(n);
  return set;
}

struct ActionProperties {
  uint8_t frameCount;
  uint32_t direction;
};

constexpr uint32_t U = 1, R = 2, D = 3, L = 4;  // directions, for the table's width

// The table around the banker's idles (actions 27..44), whose frame counts are the
// catalogue's.
constexpr std::array<ActionProperties, 27> kActionsBeforeBankerIdles = {{
    {1, D}, {17, D}, {16, D},                                               // 0..2 stand, teleports
    {3, U}, {3, R},  {3, D},  {3, L},                                       // 3..6 stay
    {8, U}, {8, R},  {8, D},  {8, L},                                       // 7..10 walk
    {4, R}, {4, D},  {4, L},  {4, D},  {4, R},  {4, U},  {4, L},  {4, U},   // 11..18 turns
    {6, D}, {13, D}, {13, D}, {13, D}, {18, D}, {11, D}, {18, D}, {11, D},  // 19..26
}};
// After the grabs each row holds ten actions: 48..57 face up, 58..67 left, 68..77 and 78..87 down.
constexpr std::array<ActionProperties, 43> kActionsAfterBankerIdles = {{
    {10, D}, {14, D}, {14, D},  // 45..47
    {35, U}, {47, U}, {49, U}, {37, U}, {49, U}, {49, U}, {40, U}, {48, U}, {41, U}, {63, U},
    {35, L}, {47, L}, {49, L}, {37, L}, {49, L}, {49, L}, {40, L}, {52, L}, {40, L}, {70, L},
    {40, D}, {54, D}, {59, D}, {42, D}, {61, D}, {59, D}, {66, D}, {67, D}, {69, D}, {79, D},
    {40, D}, {54, D}, {59, D}, {42, D}, {59, D}, {59, D}, {66, D}, {65, D}, {64, D}, {69, D},
}};
static_assert(kActionsBeforeBankerIdles.size() + kBankerIdleFrames.size() +
                  kActionsAfterBankerIdles.size() ==
              ActionCount);

// The parts are laid end to end and the position is the action number: the banker's idles land on
// 27..44, so action 27 becomes {38, D} and action 45 {10, D}. A row added or dropped shifts the
// actions behind it.
constexpr std::array<ActionProperties, ActionCount> kActions = [] {
  std::array<ActionProperties, ActionCount> actions{};
  auto next = std::copy(kActionsBeforeBankerIdles.begin(), kActionsBeforeBankerIdles.end(),
                        actions.begin());
  for (int frames : kBankerIdleFrames) *next++ = {static_cast<uint8_t>(frames), D};
  std::copy(kActionsAfterBankerIdles.begin(), kActionsAfterBankerIdles.end(), next);
  return actions;
}();

}  // namespace

MyClassAction::MyClassAction() {
  for (auto& row : Frames) {
    for (auto& slot : row) slot = EmptyPicture();
  }
}

// Replaces what the array held: earlier actions let go of their frames, and counts and directions
// are 0 until FillActionTable runs.
void CreateActions() {
  for (auto& action : gAction) action = std::make_unique<MyClassAction>();
}

void FillActionTable() {
  gSetActionBase = Range(0, 2);
  gSetActionStay = Range(3, 6);
  gSetActionTurn = Range(11, 18);
  gSetActionWalk = Range(7, 10);
  gSetActionRand = Range(19, 44);
  gSetActionGrab = Range(45, 47);
  gSetActionKill = Range(48, 67);
  gSetActionDie = Range(68, 87);
  for (size_t n = 0; n < kActions.size(); ++n) gAction[n]->FrameCount = kActions[n].frameCount;
  for (size_t n = 7; n <= 10; ++n) gAction[n]->Moving = 1;
  for (size_t n = 0; n < kActions.size(); ++n) gAction[n]->Direction = kActions[n].direction;
}

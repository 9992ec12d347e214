/*
 * Turns picture names into decoded frames and room pictures. Each load step lists its names with
 * their destinations in a plan; the plan decodes them in parallel, then fills the destinations one
 * by one on the calling thread, in listed order. Character frames also go through a cache that
 * outlives the step, so a later step can reuse a picture; room and font pictures bypass it. The
 * actions must exist with their frame counts set before frames are loaded, because those counts
 * decide how many names are listed.
 */
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/Quenbry_Action.h"
#include "platform/png/image_store.h"
#include "platform/system/parallel_for.h"

Picture gImageFloor;
// Filled from index 1, so the array has one element more than there are pictures; element 0 stays
// empty. The two other element arrays below are laid out alike.
Picture gImageFloorElement[13];
Picture gImageWallRight;
Picture gImageWallRightAngleUp;
Picture gImageWallRightAngleBottom;
Picture gImageWallBottom;
Picture gImageWallBottomAngleLeft;
Picture gImageWallBottomAngleRight;
Picture gImageOnElement[21];
Picture gImageNearElement[19];
Picture gImageWallMain;
Picture gImageWallClock;
Picture gImageWallTable;
Picture gImageFontKills;
Picture gImageFontErase;
Picture gImageFontColon;
Picture gImageShadowWallRight;
Picture gImageShadowWallRight2;
Picture gImageShadowWallRightAngle;
Picture gImageShadowWallBottom;
Picture gImageShadowWallBottom2;
Picture gImageShadowWallBottomAngle;
SpritePicture gImageShadowHero;
// Indexed by the digit itself, so element 0 is in use here.
Picture gImageFont[10];

namespace {

// Names that carry the same bytes in the store (many frames repeat a pose) share one
// decoded picture. Keyed by the entry's bytes, which the store keeps for its lifetime.
using BytesKey = std::pair<const uint8_t*, size_t>;
struct DecodedPictureCache {
  std::map<BytesKey, std::shared_ptr<const SpritePicture>> byBytes;
};
// The program's one cache; emptied with the actions and pictures.
DecodedPictureCache gDecodedPictures;
void ForgetDecodedPictures() {
  // Gives up only the cache's shares: a picture still held by an action's slot lives until that
  // slot lets go.
  gDecodedPictures = {};
}

// What a decoding gave: the result, or the error it threw.
template <typename Result>
struct Outcome {
  // Must be default-constructible; it keeps that default value when `error` is set.
  Result result;
  std::exception_ptr error;
};

// Decodes the named pictures on every core and turns each into a Result by `make`;
// a missing name or undecodable picture gives the store's or the decoder's error.
template <typename Result, typename Make>
std::vector<Outcome<Result>> DecodeAll(const std::vector<std::string>& names, Make make) {
  // Sized before the work starts, so each call writes only its own element and no lock is needed.
  // The return below relies on ParallelFor coming back only when every call is done.
  std::vector<Outcome<Result>> outcomes(names.size());
  ParallelFor(names.size(), [&](size_t i) {
    try {
      // Reused: a thread decodes many pictures of one size into the same pixels.
      thread_local Picture picture;
      TheImageStore().LoadPicture(picture, names[i]);
      // `make` may move the pixels out, as the room pictures' does; the thread's next load then
      // fills `picture` anew.
      outcomes[i].result = make(picture);
    } catch (...) {
      // Held back instead of thrown, so that the caller can raise the first error in listed order,
      // whichever thread failed first.
      outcomes[i].error = std::current_exception();
    }
  });
  return outcomes;
}

// The frames of a load step, listed in the order in which they are loaded one by one.
class FramePlan {
 public:
  // Keeps the slot's address, not the slot: the action that owns it must stay alive until Load has
  // run.
  void Add(std::string name, std::shared_ptr<const SpritePicture>& slot) {
    frames_.push_back({std::move(name), &slot});
  }

  // Decodes every distinct file not yet decoded, in parallel, then fills the slots in
  // the listed order. A failure leaves the slots from the failing one on as they were,
  // as loading one by one would have stopped there.
  void Load() const {
    // Used without a lock, since only the calling thread touches the cache, before and after the
    // parallel decoding.
    auto& cached = gDecodedPictures.byBytes;
    std::vector<std::string> toDecode;
    std::map<BytesKey, size_t> decodeIndex;
    // For each frame, the index of its decoding in `toDecode`. It stays 0, and is not read, for a
    // frame that was already cached.
    std::vector<size_t> frameDecode(frames_.size());
    for (size_t i = 0; i < frames_.size(); ++i) {
      const std::optional<BytesKey> key = KeyOf(frames_[i].name);
      if (key && cached.contains(*key)) continue;
      // A repeated key yields the earlier entry. Three uncached frames of which the third has the
      // first's bytes give two decodings and frameDecode {0, 1, 0}. A name without a key gets a
      // decoding of its own, whose error then surfaces at its place in the list.
      const auto [at, added] =
          key ? decodeIndex.try_emplace(*key, toDecode.size()) : std::pair{decodeIndex.end(), true};
      frameDecode[i] = added ? toDecode.size() : at->second;
      if (added) toDecode.push_back(frames_[i].name);
    }
    const auto decoded = DecodeAll<std::shared_ptr<const SpritePicture>>(
        toDecode,
        [](const Picture& picture) { return std::make_shared<const SpritePicture>(picture); });
    for (size_t i = 0; i < frames_.size(); ++i) {
      const std::optional<BytesKey> key = KeyOf(frames_[i].name);
      // Looked up afresh because this loop itself adds to the cache: the second of two frames with
      // the same bytes finds here what the first one stored.
      if (const auto found = key ? cached.find(*key) : cached.end(); found != cached.end()) {
        *frames_[i].slot = found->second;
        continue;
      }
      const auto& outcome = decoded[frameDecode[i]];
      // Frames before this one stay in their slots and in the cache, so another attempt need not
      // decode them again; results further on are dropped.
      if (outcome.error) std::rethrow_exception(outcome.error);
      if (key) cached.emplace(*key, outcome.result);
      *frames_[i].slot = outcome.result;
    }
  }

 private:
  struct Frame {
    std::string name;
    std::shared_ptr<const SpritePicture>* slot;
  };

  // The bytes of a name the store can decode; none for a name it would refuse.
  static std::optional<BytesKey> KeyOf(std::string_view name) {
    const ImageStore::Entry* entry = TheImageStore().Find(name);
    if (entry == nullptr || entry->type != "PNG") return std::nullopt;
    // Compares address and size, not content: names share a picture only if the store gives them
    // the same storage. Equal bytes at another address are decoded separately.
    return BytesKey{entry->value.data(), entry->value.size()};
  }

  std::vector<Frame> frames_;
};

// Room pictures, listed in loading order, each with the global it fills.
class PicturePlan {
 public:
  void Add(Picture& global, std::string name) {
    // Captures the global by reference, so it must outlive the plan.
    pictures_.push_back({std::move(name), [&global](Picture&& p) { global = std::move(p); }});
  }
  void Add(SpritePicture& global, std::string name) {
    // The conversion to a SpritePicture happens when the global is filled, on the calling thread,
    // not in the parallel part.
    pictures_.push_back({std::move(name), [&global](Picture&& p) { global = SpritePicture(p); }});
  }

  // Decodes all in parallel, then fills the globals in the listed order up to the first
  // failure, whose global is left empty.
  void Load() const {
    std::vector<std::string> names;
    // Names are not merged here: one listed twice is decoded twice.
    for (const auto& picture : pictures_) names.push_back(picture.name);
    auto decoded = DecodeAll<Picture>(names, [](Picture& picture) { return std::move(picture); });
    for (size_t i = 0; i < pictures_.size(); ++i) {
      if (decoded[i].error) {
        // Goes through `keep` so that either kind of global is emptied. Globals listed later keep
        // what they held.
        pictures_[i].keep(Picture());
        std::rethrow_exception(decoded[i].error);
      }
      pictures_[i].keep(std::move(decoded[i].result));
    }
  }

 private:
  struct Named {
    std::string name;
    std::function<void(Picture&&)> keep;
  };
  std::vector<Named> pictures_;
};

// The number is not padded: "wall_on_element_" and 7 give "wall_on_element_7".
std::string Numbered(std::string_view prefix, int k) {
  return std::string(prefix) + std::to_string(k);
}

void PlanActionFrames(FramePlan& plan, uint8_t action, uint8_t kind, std::string_view prefix) {
  auto& entry = *gAction[action];
  // One FrameCount serves both kinds, so each kind's family needs that many pictures. A count of 0
  // lists nothing, and it may not exceed FrameSlots, the last index of the row.
  for (int k = 1; k <= entry.FrameCount; ++k) plan.Add(Numbered(prefix, k), entry.Frames[kind][k]);
}

// A stay is one picture shown in slots 1..3; it is decoded once and shared.
void PlanStay(FramePlan& plan, uint8_t kind, const std::string& name,
              std::initializer_list<uint8_t> actions) {
  // The three slots are fixed here and do not depend on the action's FrameCount.
  for (uint8_t k = 1; k <= 3; ++k) {
    for (uint8_t action : actions) plan.Add(name, gAction[action]->Frames[kind][k]);
  }
}

void PlanStays(FramePlan& plan, uint8_t kind, std::string_view family) {
  const std::string prefix(family);
  PlanStay(plan, kind, prefix + "_stay_up", {3});
  PlanStay(plan, kind, prefix + "_stay_right", {4});
  // Action 0 also stands facing down, so it shares the picture of action 5.
  PlanStay(plan, kind, prefix + "_stay_down", {0, 5});
  PlanStay(plan, kind, prefix + "_stay_left", {6});
}

}  // namespace

// `action` must be below ActionCount and already created; `kind` is one of the two rows of Frames.
void LoadActionFrames(uint8_t action, uint8_t kind, std::string_view prefix) {
  FramePlan plan;
  PlanActionFrames(plan, action, kind, prefix);
  plan.Load();
}

// The action number, not the place in the list, ties a family to its slots; the order only decides
// what is already filled when a picture fails.
void LoadAbayFrames() {
  FramePlan plan;
  PlanActionFrames(plan, 7, clKindAbay, "abay_walk_up_");
  PlanActionFrames(plan, 8, clKindAbay, "abay_walk_right_");
  PlanActionFrames(plan, 9, clKindAbay, "abay_walk_down_");
  PlanActionFrames(plan, 10, clKindAbay, "abay_walk_left_");
  PlanActionFrames(plan, 13, clKindAbay, "abay_turn_down_to_left_");
  PlanActionFrames(plan, 11, clKindAbay, "abay_turn_down_to_right_");
  PlanActionFrames(plan, 12, clKindAbay, "abay_turn_right_to_down_");
  PlanActionFrames(plan, 16, clKindAbay, "abay_turn_right_to_up_");
  PlanActionFrames(plan, 17, clKindAbay, "abay_turn_up_to_left_");
  PlanActionFrames(plan, 15, clKindAbay, "abay_turn_up_to_right_");
  PlanActionFrames(plan, 18, clKindAbay, "abay_turn_left_to_up_");
  PlanActionFrames(plan, 14, clKindAbay, "abay_turn_left_to_down_");
  PlanStays(plan, clKindAbay, "abay");
  for (int k = 1; k <= 10; ++k) {
    const std::string kill = "abay_kill" + std::to_string(k);
    // Up takes actions 48..57 and left 58..67: kill 1 is 48 and 58, kill 10 is 57 and 67.
    PlanActionFrames(plan, static_cast<uint8_t>(47 + k), clKindAbay, kill + "_up_");
    PlanActionFrames(plan, static_cast<uint8_t>(57 + k), clKindAbay, kill + "_left_");
  }
  plan.Load();
}

// Walks, turns and stays are stored under "bankir", the other families under "banker". Both
// spellings must match the store's names, or the load throws.
void LoadBankerFrames() {
  FramePlan plan;
  PlanActionFrames(plan, 7, clKindBanker, "bankir_walk_up_");
  PlanActionFrames(plan, 8, clKindBanker, "bankir_walk_right_");
  PlanActionFrames(plan, 9, clKindBanker, "bankir_walk_down_");
  PlanActionFrames(plan, 10, clKindBanker, "bankir_walk_left_");
  PlanActionFrames(plan, 13, clKindBanker, "bankir_turn_down_to_left_");
  PlanActionFrames(plan, 14, clKindBanker, "bankir_turn_left_to_down_");
  PlanActionFrames(plan, 11, clKindBanker, "bankir_turn_down_to_right_");
  PlanActionFrames(plan, 12, clKindBanker, "bankir_turn_right_to_down_");
  PlanActionFrames(plan, 17, clKindBanker, "bankir_turn_up_to_left_");
  PlanActionFrames(plan, 18, clKindBanker, "bankir_turn_left_to_up_");
  PlanActionFrames(plan, 15, clKindBanker, "bankir_turn_up_to_right_");
  PlanActionFrames(plan, 16, clKindBanker, "bankir_turn_right_to_up_");
  PlanStays(plan, clKindBanker, "bankir");
  PlanActionFrames(plan, 45, clKindBanker, "banker_grabs_head1_");
  PlanActionFrames(plan, 46, clKindBanker, "banker_grabs_head2_");
  PlanActionFrames(plan, 47, clKindBanker, "banker_grabs_head3_");
  PlanActionFrames(plan, 1, clKindBanker, "banker_teleport1_out_");
  PlanActionFrames(plan, 2, clKindBanker, "banker_teleport2_out_");
  for (int k = 1; k <= 10; ++k) {
    const std::string die = "banker_die" + std::to_string(k);
    // Down takes actions 78..87 and right 68..77: death 1 is 78 and 68.
    PlanActionFrames(plan, static_cast<uint8_t>(77 + k), clKindBanker, die + "_down_");
    PlanActionFrames(plan, static_cast<uint8_t>(67 + k), clKindBanker, die + "_right_");
  }
  plan.Load();
}

void LoadIdleFrames() {
  FramePlan plan;
  for (int k = 1; k <= 8; ++k) {
    // Actions 19..26; for k = 3, action 21 gets "abay_idle3_1", "abay_idle3_2" and so on.
    PlanActionFrames(plan, static_cast<uint8_t>(18 + k), clKindAbay,
                     Numbered("abay_idle", k) + "_");
  }
  for (int k = 1; k <= 18; ++k) {
    // Continues at 27 and ends at 44, so no idle action has frames for both kinds.
    PlanActionFrames(plan, static_cast<uint8_t>(26 + k), clKindBanker,
                     Numbered("banker_idle", k) + "_");
  }
  plan.Load();
}

void LoadRoomImages() {
  PicturePlan plan;
  plan.Add(gImageFloor, "floor");
  for (int i = 1; i <= 12; ++i) plan.Add(gImageFloorElement[i], Numbered("floor_element_", i));
  plan.Add(gImageWallRight, "wall_right");
  plan.Add(gImageWallRightAngleUp, "wall_right_angle_up");
  plan.Add(gImageWallRightAngleBottom, "wall_right_angle_bottom");
  plan.Add(gImageWallBottom, "wall_bottom");
  plan.Add(gImageWallBottomAngleLeft, "wall_bottom_angle_left");
  plan.Add(gImageWallBottomAngleRight, "wall_bottom_angle_right");
  for (int i = 1; i <= 20; ++i) plan.Add(gImageOnElement[i], Numbered("wall_on_element_", i));
  for (int i = 1; i <= 18; ++i) plan.Add(gImageNearElement[i], Numbered("wall_near_element_", i));
  plan.Add(gImageWallMain, "wall_main");
  plan.Add(gImageWallClock, "wall_clock");
  plan.Add(gImageWallTable, "wall_table");
  plan.Add(gImageFontKills, "font_kills");
  plan.Add(gImageFontErase, "font_erase");
  plan.Add(gImageFontColon, "font_colon");
  plan.Add(gImageShadowWallRight, "shadow_wall_right");
  plan.Add(gImageShadowWallRight2, "shadow_wall_right_2");
  plan.Add(gImageShadowWallRightAngle, "shadow_wall_right_angle");
  plan.Add(gImageShadowWallBottom, "shadow_wall_bottom");
  plan.Add(gImageShadowWallBottom2, "shadow_wall_bottom_2");
  plan.Add(gImageShadowWallBottomAngle, "shadow_wall_bottom_angle");
  // The global's type selects the overload that builds a SpritePicture.
  plan.Add(gImageShadowHero, "shadow_hero");
  plan.Load();
}

void LoadFontImages() {
  PicturePlan plan;
  for (int d = 0; d <= 9; ++d) plan.Add(gImageFont[d], Numbered("font_", d));
  plan.Load();
}

void ResetActionsAndPictures() {
  ForgetDecodedPictures();
  // Leaves null pointers, so CreateActions and FillActionTable must run again before the next
  // frame load.
  for (auto& action : gAction) action.reset();
  for (ActionSet* set : {&gSetActionBase, &gSetActionStay, &gSetActionTurn, &gSetActionWalk,
                         &gSetActionRand, &gSetActionGrab, &gSetActionKill, &gSetActionDie}) {
    set->reset();
  }
  // A single picture added to the globals must be listed here too, or it survives the reset. The
  // shadow below is apart because its type differs.
  for (Picture* picture :
       {&gImageFloor, &gImageWallRight, &gImageWallRightAngleUp, &gImageWallRightAngleBottom,
        &gImageWallBottom, &gImageWallBottomAngleLeft, &gImageWallBottomAngleRight, &gImageWallMain,
        &gImageWallClock, &gImageWallTable, &gImageFontKills, &gImageFontErase, &gImageFontColon,
        &gImageShadowWallRight, &gImageShadowWallRight2, &gImageShadowWallRightAngle,
        &gImageShadowWallBottom, &gImageShadowWallBottom2, &gImageShadowWallBottomAngle}) {
    *picture = Picture();
  }
  gImageShadowHero = SpritePicture();
  for (auto& p : gImageFloorElement) p = Picture();
  for (auto& p : gImageOnElement) p = Picture();
  for (auto& p : gImageNearElement) p = Picture();
  for (auto& p : gImageFont) p = Picture();
}

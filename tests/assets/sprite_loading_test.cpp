/*
 * Loads synthetic art through the game's own loading steps and checks which picture ends up in
 * which frame slot or room global. Each test starts from a reset game with the art registered and
 * the action table filled, then calls one or more loaders and inspects gAction and the globals.
 * Since the art is marked per name, the top-left pixel of a loaded frame tells which name it came
 * from. Other tests compare picture pointers to prove sharing, leave a name out to see where
 * loading stops, or compare a one-thread load with a load on eight threads.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/game_reset.h"
#include "assets/Quenbry_Action.h"
#include "platform/picture/raster.h"
#include "platform/png/image_store.h"
#include "platform/system/parallel_for.h"
#include "tests/support/synthetic_art.h"

namespace {

using test_art::NameColor;

// The store, gAction and the picture globals outlive a test, so the reset on both sides of it
// keeps one test's pictures out of the next.
class SpriteLoading : public ::testing::Test {
 protected:
  void SetUp() override { Prepare({}); }
  void TearDown() override { ResetGame(); }
  // A test may call this again after SetUp to start over with some names left unregistered. The
  // reset comes first so that nothing loaded earlier can pass for a result of the new run.
  static void Prepare(const std::vector<std::string>& leaveOut) {
    ResetGame();
    test_art::RegisterAll(TheImageStore(), leaveOut, test_art::FrameMarks::PerName);
    CreateActions();
    FillActionTable();
  }
  // Yields 0 for an empty slot, so comparing with 0 checks that nothing was loaded. A picture
  // whose corner pixel is 0 would look the same.
  static uint32_t Mark(uint8_t action, uint8_t kind, uint8_t k) {
    const SpritePicture& picture = gAction[action]->Frame(kind, k);
    return picture.Empty() ? 0 : picture.At(0, 0);
  }
};

// The prefix is completed with the slot number, counted from 1: "abay_walk_up_" and slot 2 of
// action 7 give "abay_walk_up_2".
struct FamilyInAction {
  const char* prefix;
  uint8_t action;
  uint8_t kind;
};

// Which family fills which action row; the action's frame count decides how far.
const FamilyInAction kFamilies[] = {
    {"abay_walk_up_", 7, clKindAbay},
    {"abay_walk_left_", 10, clKindAbay},
    {"abay_turn_down_to_left_", 13, clKindAbay},
    {"abay_turn_left_to_up_", 18, clKindAbay},
    {"abay_idle1_", 19, clKindAbay},
    {"abay_idle8_", 26, clKindAbay},
    {"abay_kill1_up_", 48, clKindAbay},
    {"abay_kill3_up_", 50, clKindAbay},
    {"abay_kill5_left_", 62, clKindAbay},
    {"abay_kill10_left_", 67, clKindAbay},
    {"bankir_walk_down_", 9, clKindBanker},
    {"bankir_turn_right_to_up_", 16, clKindBanker},
    {"bankir_turn_up_to_right_", 15, clKindBanker},
    {"banker_teleport1_out_", 1, clKindBanker},
    {"banker_teleport2_out_", 2, clKindBanker},
    {"banker_idle1_", 27, clKindBanker},
    {"banker_idle10_", 36, clKindBanker},
    {"banker_idle18_", 44, clKindBanker},
    {"banker_grabs_head2_", 46, clKindBanker},
    {"banker_die1_right_", 68, clKindBanker},
    {"banker_die10_right_", 77, clKindBanker},
    {"banker_die3_down_", 80, clKindBanker},
    {"banker_die10_down_", 87, clKindBanker},
};

TEST_F(SpriteLoading, EachFamilyFillsItsActionUpToTheFrameCountOnly) {
  LoadAbayFrames();
  LoadBankerFrames();
  LoadIdleFrames();
  for (const FamilyInAction& f : kFamilies) {
    const int frames = gAction[f.action]->FrameCount;
    // Runs past the action's frame count to the last slot, so a loader that writes too many frames
    // fails as surely as one that writes too few.
    for (int k = 1; k <= FrameSlots; ++k) {
      const uint32_t expected = k <= frames ? NameColor(f.prefix + std::to_string(k)) : 0;
      EXPECT_EQ(Mark(f.action, f.kind, static_cast<uint8_t>(k)), expected)
          << f.prefix << " slot " << k;
    }
  }
}

TEST_F(SpriteLoading, RowsThatAKindNeverPlaysStayEmpty) {
  LoadAbayFrames();
  LoadBankerFrames();
  LoadIdleFrames();
  auto rowEmpty = [](int action, uint8_t kind) {
    for (uint8_t k = 1; k <= FrameSlots; ++k) {
      if (!gAction[action]->Frame(kind, k).Empty()) return false;
    }
    return true;
  };
  // Both directions are checked: a row that is played must hold something, and the others must
  // hold nothing. Action 1 belongs to bankers alone, action 50 to the protagonist alone, and
  // actions 0 and 3 to 18 to both.
  for (int n = 0; n < ActionCount; ++n) {
    const bool abayPlays = n == 0 || (n >= 3 && n <= 26) || (n >= 48 && n <= 67);
    const bool bankerPlays = (n >= 0 && n <= 18) || (n >= 27 && n <= 47) || n >= 68;
    EXPECT_EQ(rowEmpty(n, clKindAbay), !abayPlays) << "action " << n;
    EXPECT_EQ(rowEmpty(n, clKindBanker), !bankerPlays) << "action " << n;
  }
}

TEST_F(SpriteLoading, AStayPictureFillsThreeSlotsAndTheDownStayAlsoAction0) {
  LoadAbayFrames();
  LoadBankerFrames();
  struct Stay {
    const char* name;
    uint8_t kind;
    std::vector<uint8_t> actions;
  };
  for (const Stay& stay :
       {Stay{"abay_stay_up", clKindAbay, {3}}, Stay{"abay_stay_down", clKindAbay, {0, 5}},
        Stay{"bankir_stay_left", clKindBanker, {6}},
        Stay{"bankir_stay_down", clKindBanker, {0, 5}}}) {
    // The slots are compared as pointers, so three equal but separately decoded pictures would
    // fail. For a down stay the slots of action 5 must also point to the picture in action 0.
    const auto& shared = gAction[stay.actions[0]]->Frames[stay.kind][1];
    for (uint8_t action : stay.actions) {
      for (uint8_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(gAction[action]->Frames[stay.kind][k], shared) << stay.name;
        EXPECT_EQ(Mark(action, stay.kind, k), NameColor(stay.name)) << stay.name;
      }
      EXPECT_TRUE(gAction[action]->Frame(stay.kind, 4).Empty());
    }
  }
}

TEST_F(SpriteLoading, NamesWithTheSameBytesShareOneDecodedPicture) {
  const Picture pose = test_art::Solid(88, 88, NameColor("pose"));
  test_art::RegisterPicture(TheImageStore(), "banker_grabs_head1_1", pose);
  // Slot 2 gets different pixels, so the later inequality shows that sharing follows the bytes and
  // not the name prefix.
  test_art::RegisterPicture(TheImageStore(), "banker_grabs_head1_2", test_art::Solid(88, 88, 0));
  // Same bytes under a second name: the store keeps one copy, the loader one picture.
  const auto* first = TheImageStore().Find("banker_grabs_head1_1");
  TheImageStore().Register("banker_grabs_head1_10", "PNG", {first->value});
  LoadActionFrames(45, clKindBanker, "banker_grabs_head1_");
  const auto& frames = gAction[45]->Frames[clKindBanker];
  EXPECT_EQ(frames[1], frames[10]);
  EXPECT_NE(frames[1], frames[2]);
  EXPECT_EQ(frames[10]->At(5, 5), NameColor("pose"));
}

TEST_F(SpriteLoading, AMissingFrameStopsTheStepWithTheStoresMessage) {
  // Replaces the art registered by SetUp with a set lacking this one frame, before any loader has
  // run.
  Prepare({"abay_turn_up_to_left_3"});
  try {
    LoadAbayFrames();
    FAIL() << "no error";
  } catch (const ResourceError& error) {
    EXPECT_STREQ(error.what(), "Resource \"abay_turn_up_to_left_3\" not found");
  }
  // Loaded in order up to the failure: action 16 before, action 17 partly, 15 after.
  EXPECT_EQ(Mark(16, clKindAbay, 4), NameColor("abay_turn_right_to_up_4"));
  // Frames loaded before the error stay in their slots; the failed step is not rolled back.
  EXPECT_EQ(Mark(17, clKindAbay, 2), NameColor("abay_turn_up_to_left_2"));
  EXPECT_EQ(Mark(17, clKindAbay, 3), 0U);
  EXPECT_EQ(Mark(15, clKindAbay, 1), 0U);
  EXPECT_EQ(Mark(3, clKindAbay, 1), 0U);
}

// What loading left in every frame slot and room global: each picture as it draws, and
// for each frame slot the first slot that shares its picture.
struct Loaded {
  std::vector<std::vector<uint32_t>> pictures;
  // Holds running numbers of distinct pictures in slot order, not slot indexes: slots holding A,
  // B, A give 0, 1, 0. Unlike addresses, these numbers can be compared between two separate loads.
  std::vector<size_t> sharedWith;
  bool operator==(const Loaded&) const = default;
};

// Draws over a fixed background, so the comparison covers the visible result, whatever form the
// sprite is stored in. The width goes in front because a 2 x 3 and a 3 x 2 picture of one colour
// would otherwise give equal lists.
std::vector<uint32_t> AsDrawn(const SpritePicture& picture) {
  Bitmap target(picture.Width(), picture.Height(), Rgb(1, 2, 3));
  DrawPicture(target, 0, 0, picture);
  std::vector<uint32_t> pixels{static_cast<uint32_t>(picture.Width())};
  pixels.insert(pixels.end(), target.Data(),
                target.Data() + static_cast<size_t>(target.Width()) * target.Height());
  return pixels;
}

std::vector<uint32_t> AsDrawn(const Picture& picture) {
  std::vector<uint32_t> pixels{static_cast<uint32_t>(picture.Width())};
  pixels.insert(pixels.end(), picture.Data(),
                picture.Data() + static_cast<size_t>(picture.Width()) * picture.Height());
  return pixels;
}

Loaded LoadStepsTwoToFive(unsigned threads) {
  SetParallelThreadLimit(threads);
  test_art::LoadActionsAndPictures();
  // Puts the default back, since the limit would otherwise carry over into later loads.
  SetParallelThreadLimit(kOneThreadPerCore);

  Loaded loaded;
  std::map<const SpritePicture*, size_t> firstSlot;
  for (const auto& action : gAction) {
    for (const auto& row : action->Frames) {
      for (const auto& slot : row) {
        // The size is read before the insertion, so a new picture gets the next free number, while
        // a known one keeps the number it got first.
        loaded.sharedWith.push_back(
            firstSlot.try_emplace(slot.get(), firstSlot.size()).first->second);
        loaded.pictures.push_back(AsDrawn(*slot));
      }
    }
  }
  loaded.pictures.push_back(AsDrawn(gImageShadowHero));
  for (const Picture* global : {&gImageFloor, &gImageWallMain, &gImageWallClock,
                                &gImageShadowWallBottomAngle, &gImageFontColon}) {
    loaded.pictures.push_back(AsDrawn(*global));
  }
  for (const Picture& digit : gImageFont) loaded.pictures.push_back(AsDrawn(digit));
  for (const Picture& element : gImageOnElement) loaded.pictures.push_back(AsDrawn(element));
  return loaded;
}

// Decoding on several threads at once, more than there are cores, must fill every slot
// with the same picture, shared the same way, as decoding one picture after another.
TEST_F(SpriteLoading, ParallelLoadFillsEverySlotAsOneThreadDoes) {
  // Names carrying another name's bytes, within a step and across steps.
  const auto alias = [](const char* name, const char* sameBytesAs) {
    TheImageStore().Register(name, "PNG", {TheImageStore().Find(sameBytesAs)->value});
  };
  // The first pair shares within one kind, the second gives a protagonist slot the bytes of a
  // banker frame, and the third ties an idle frame to a stay picture.
  alias("abay_kill1_up_7", "abay_walk_up_1");
  alias("abay_walk_up_2", "banker_die3_down_5");
  alias("banker_idle4_3", "bankir_stay_left");

  const Loaded oneThread = LoadStepsTwoToFive(1);
  const Loaded manyThreads = LoadStepsTwoToFive(8);
  EXPECT_TRUE(manyThreads == oneThread);
  // gAction now holds the result of the eight-thread load, so these checks confirm directly that
  // aliased names share one picture there.
  EXPECT_EQ(gAction[48]->Frames[clKindAbay][7], gAction[7]->Frames[clKindAbay][1]);
  EXPECT_EQ(gAction[7]->Frames[clKindAbay][2], gAction[80]->Frames[clKindBanker][5]);
  EXPECT_EQ(Mark(30, clKindBanker, 3), NameColor("bankir_stay_left"));
}

TEST_F(SpriteLoading, RoomAndFontPicturesLandInTheirGlobals) {
  LoadRoomImages();
  LoadFontImages();
  EXPECT_EQ(gImageFloor.Width(), 100);
  EXPECT_EQ(gImageWallClock.Width(), 150);
  EXPECT_EQ(gImageWallTable.Width(), 130);
  EXPECT_EQ(gImageShadowHero.Height(), 40);
  EXPECT_EQ(gImageFontKills.Width(), 47);
  EXPECT_EQ(gImageOnElement[7].Width(), 78);
  EXPECT_EQ(gImageNearElement[2].Width(), 27);
  EXPECT_EQ(gImageFloorElement[12].Width(), 100);
  // Sizes identify the pictures here: digit 1 is 9 wide and digit 0 is 11, so swapping the two
  // would be noticed.
  EXPECT_EQ(gImageFont[1].Width(), 9);
  EXPECT_EQ(gImageFont[0].Width(), 11);
  EXPECT_EQ(gImageFont[9].Height(), 26);
}

TEST_F(SpriteLoading, AMissingRoomPictureLeavesTheLaterGlobalsUnloaded) {
  Prepare({"wall_table"});
  EXPECT_THROW(LoadRoomImages(), ResourceError);
  // The clock is loaded before the table and survives the error. The empty checks below rely on
  // the reset in Prepare, as an earlier test may have filled the same globals.
  EXPECT_FALSE(gImageWallClock.Empty());
  EXPECT_TRUE(gImageWallTable.Empty());
  EXPECT_TRUE(gImageFontKills.Empty());
  EXPECT_TRUE(gImageShadowHero.Empty());
}

}  // namespace

#include "tests/support/synthetic_art.h"

#include <algorithm>
#include <array>
#include <deque>
#include <span>

#include "app/clock.h"
#include "app/load_steps.h"
#include "app/state/frame_layers.h"
#include "app/state/room_grid.h"
#include "assets/Quenbry_Action.h"
#include "assets/catalogue.h"
#include "platform/png/png_encoder.h"
#include "platform/system/random.h"

namespace test_art {

namespace {

// A prefix with members ends in an underscore because the number is appended to it:
// {"abay_walk_up_", 8} stands for abay_walk_up_1 to abay_walk_up_8. With 0 members the prefix is
// already the full name.
std::vector<Family> BuildFamilies() {
  std::vector<Family> families;
  for (const char* kind : {"abay", "bankir"}) {
    for (const char* d : {"up", "right", "down", "left"}) {
      families.push_back({std::string(kind) + "_stay_" + d, 0});
      families.push_back({std::string(kind) + "_walk_" + d + "_", 8});
    }
    for (const char* turn : {"down_to_left", "down_to_right", "left_to_down", "left_to_up",
                             "right_to_down", "right_to_up", "up_to_left", "up_to_right"}) {
      families.push_back({std::string(kind) + "_turn_" + turn + "_", 5});
    }
  }
  const int abayIdle[] = {6, 13, 13, 13, 18, 11, 18, 11};
  for (int k = 1; k <= 8; ++k)
    families.push_back({"abay_idle" + std::to_string(k) + "_", abayIdle[k - 1]});
  // The up kills pair with the down deaths and the left kills with the right deaths: numbers 1 to
  // 5 have equal counts (kill 5 is 59 up and down, 61 left and right), and from 6 on the death is
  // longer than the kill.
  const int killUp[] = {40, 54, 59, 42, 59, 49, 40, 48, 41, 63};
  const int killLeft[] = {40, 54, 59, 42, 61, 49, 40, 52, 40, 70};
  const int dieRight[] = {40, 54, 59, 42, 61, 59, 66, 67, 69, 79};
  const int dieDown[] = {40, 54, 59, 42, 59, 59, 66, 65, 64, 69};
  for (int k = 1; k <= 10; ++k) {
    const std::string n = std::to_string(k);
    families.push_back({"abay_kill" + n + "_up_", killUp[k - 1]});
    families.push_back({"abay_kill" + n + "_left_", killLeft[k - 1]});
    families.push_back({"banker_die" + n + "_right_", dieRight[k - 1]});
    families.push_back({"banker_die" + n + "_down_", dieDown[k - 1]});
  }
  const int grabs[] = {10, 14, 14};
  for (int k = 1; k <= 3; ++k)
    families.push_back({"banker_grabs_head" + std::to_string(k) + "_", grabs[k - 1]});
  families.push_back({"banker_teleport1_out_", 17});
  families.push_back({"banker_teleport2_out_", 16});
  for (size_t k = 0; k < kBankerIdleFrames.size(); ++k)
    families.push_back({"banker_idle" + std::to_string(k + 1) + "_", kBankerIdleFrames[k]});
  return families;
}

// The size of a room picture and the part of it that gets painted; Draw leaves the rest fully
// transparent.
struct RoomPicture {
  std::string name;
  int width;
  int height;
  Rect visible;  // right and bottom exclusive
};

std::vector<RoomPicture> RoomPictures() {
  // With exclusive right and bottom edges, wall_right is 100 pixels wide but opaque in columns 94
  // to 99 alone.
  std::vector<RoomPicture> pictures = {
      {"floor", 100, 100, {0, 0, 100, 100}},
      {"wall_main", 100, 100, {0, 0, 100, 100}},
      {"wall_right", 100, 100, {94, 0, 100, 100}},
      {"wall_right_angle_up", 100, 100, {94, 40, 100, 100}},
      {"wall_right_angle_bottom", 100, 100, {94, 40, 100, 100}},
      {"wall_bottom", 100, 100, {0, 40, 100, 100}},
      {"wall_bottom_angle_left", 100, 100, {94, 40, 100, 100}},
      {"wall_bottom_angle_right", 100, 100, {99, 40, 100, 100}},
      {"wall_clock", 150, 30, {9, 4, 141, 26}},
      {"wall_table", 130, 30, {1, 0, 130, 30}},
      {"shadow_wall_right", 100, 100, {0, 0, 30, 100}},
      {"shadow_wall_right_2", 100, 100, {0, 0, 30, 30}},
      {"shadow_wall_right_angle", 100, 100, {0, 0, 40, 30}},
      {"shadow_wall_bottom", 100, 100, {0, 0, 100, 30}},
      {"shadow_wall_bottom_2", 100, 100, {0, 0, 30, 30}},
      {"shadow_wall_bottom_angle", 100, 100, {0, 0, 29, 39}},
      {"shadow_hero", 40, 40, {2, 2, 37, 38}},
      {"font_erase", 11, 26, {0, 3, 11, 24}},
      {"font_colon", 8, 26, {0, 10, 8, 24}},
      {"font_kills", 47, 26, {0, 3, 47, 24}},
  };
  // The digit 1 is narrower than the others, 9 pixels against 11, and has its own visible part.
  for (int d = 0; d <= 9; ++d) {
    pictures.push_back(d == 1 ? RoomPicture{"font_1", 9, 26, {2, 5, 9, 22}}
                              : RoomPicture{"font_" + std::to_string(d), 11, 26, {0, 3, 11, 24}});
  }
  for (int i = 1; i <= 12; ++i) {
    pictures.push_back({"floor_element_" + std::to_string(i), 100, 100, {26, 26, 75, 75}});
  }
  // Width and height of wall_on_element_1 to wall_on_element_20, in order; element i is at index i
  // - 1.
  const int onSizes[][2] = {{57, 24}, {27, 35}, {63, 45}, {54, 35}, {33, 24}, {45, 42}, {78, 36},
                            {41, 43}, {56, 40}, {64, 44}, {39, 46}, {56, 40}, {33, 24}, {56, 40},
                            {64, 44}, {39, 46}, {56, 40}, {45, 42}, {78, 36}, {41, 43}};
  for (int i = 1; i <= 20; ++i) {
    const int w = onSizes[i - 1][0], h = onSizes[i - 1][1];
    pictures.push_back({"wall_on_element_" + std::to_string(i), w, h, {0, 0, w, h}});
  }
  const int nearWidths[] = {50,  27,  36,  100, 100, 100, 100, 100, 100,
                            100, 100, 100, 100, 50,  50,  27,  36,  36};
  // These are all 100 high with the top 30 rows left transparent; just the width varies.
  for (int i = 1; i <= 18; ++i) {
    const int w = nearWidths[i - 1];
    pictures.push_back({"wall_near_element_" + std::to_string(i), w, 100, {0, 30, w, 100}});
  }
  return pictures;
}

// Starts from a fully transparent picture and fills the visible rectangle with the colour of the
// name.
Picture Draw(const RoomPicture& room) {
  Picture picture(room.width, room.height, 0);
  const uint32_t color = NameColor(room.name);
  for (int y = room.visible.top; y < room.visible.bottom; ++y) {
    for (int x = room.visible.left; x < room.visible.right; ++x) picture.Set(x, y, color);
  }
  return picture;
}

// Thousands of tiny pictures are encoded: stored rows cost no compression.
constexpr PngEncoding kStored{PngRowFilter::kSub, 0, 8};

// A deque keeps its elements in place when more are pushed at the back, and nothing is ever taken
// out, so spans over earlier entries stay valid until the program ends.
std::deque<std::vector<uint8_t>>& KeptBytes() {
  static std::deque<std::vector<uint8_t>> kept;
  return kept;
}

// A sprite-sized frame, mostly transparent, for running the game.
Picture Frame(const std::string& name) {
  // Two opaque pixels out of 88 x 88: the corner, where tests look for the name colour, and the
  // centre.
  Picture picture(88, 88, 0);
  picture.Set(0, 0, NameColor(name));
  picture.Set(44, 44, NameColor(name));
  return picture;
}

// A character-like frame: an opaque body inside x 13..75, y 6..87 with a soft rim.
Picture Sprite(const std::string& name) {
  Picture picture(88, 88, 0);
  // The opaque alpha of the name colour is cleared so that the computed alpha can take its place
  // in the top byte.
  const uint32_t color = NameColor(name) & 0x00FFFFFFU;
  for (int y = 6; y <= 87; ++y) {
    for (int x = 13; x <= 75; ++x) {
      // Squared distance from the centre (44, 47) of an ellipse with radii 31 and 41: 0 at the
      // centre, 1 on the edge. Pixels beyond 1 stay transparent, the corner (0, 0) among them, so
      // these frames carry no name mark there.
      const double dx = (x - 44) / 31.0, dy = (y - 47) / 41.0;
      const double r = dx * dx + dy * dy;
      if (r > 1.0) continue;
      // Alpha falls from 255 to 0 as r goes from 0.85 to 1: at r = 0.925 it is 0.5 * 255, cut to
      // 127.
      const auto alpha = static_cast<uint32_t>(r > 0.85 ? (1.0 - r) / 0.15 * 255 : 255);
      // The xor varies the colour from row to row. y * 3 is at most 261, so it reaches the low
      // nine bits and never the alpha.
      picture.Set(x, y, alpha << 24U | (color ^ static_cast<uint32_t>(y * 3)));
    }
  }
  return picture;
}

// A small frame whose only job is to name itself: thousands of these are encoded.
Picture Mark(const std::string& name) {
  return Picture(2, 2, NameColor(name));
}

}  // namespace

// Built on the first call and shared from then on; the reference stays valid until the program
// ends.
const std::vector<Family>& CharacterFamilies() {
  static const std::vector<Family> families = BuildFamilies();
  return families;
}

// 32-bit FNV-1a over the bytes of the name, with unsigned wrap-around. The cast gives the same
// result whether char is signed or not. The alpha is then forced to opaque, so 24 bits of the hash
// tell names apart.
uint32_t NameColor(std::string_view name) {
  uint32_t hash = 2166136261U;
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619U;
  return hash | 0xFF000000U;
}

Picture Solid(int width, int height, uint32_t color) {
  return Picture(width, height, color);
}

// Each call keeps another encoded copy, even for a name registered before.
void RegisterPicture(ImageStore& store, std::string_view name, const Picture& picture) {
  KeptBytes().push_back(EncodePng(picture, true));
  const std::span<const uint8_t> bytes(KeptBytes().back());
  store.Register(name, "PNG", {bytes});
}

// Works in two stages: the lists that this call needs are encoded if still empty, then the chosen
// frame list and the room list are registered. The lists are static and shared by all calls,
// whichever store is passed.
void RegisterAll(ImageStore& store, const std::vector<std::string>& leaveOut, FrameMarks marks) {
  struct Named {
    std::string name;
    std::span<const uint8_t> bytes;
  };
  // Encoded on first use and kept: every test registers the same bytes again.
  auto keep = [](const Picture& picture) {
    KeptBytes().push_back(EncodePng(picture, true));
    return std::span<const uint8_t>(KeptBytes().back());
  };
  // Expands the families into full picture names: abay_stay_up as it is, abay_walk_up_ as
  // abay_walk_up_1 to abay_walk_up_8.
  auto frameNames = [] {
    std::vector<std::string> names;
    for (const Family& family : CharacterFamilies()) {
      if (family.members == 0) names.push_back(family.prefix);
      for (int k = 1; k <= family.members; ++k) names.push_back(family.prefix + std::to_string(k));
    }
    return names;
  };
  static std::vector<Named> perName, shared, sprites, rooms;
  if (marks == FrameMarks::Sprites && sprites.empty()) {
    for (const std::string& name : frameNames()) sprites.push_back({name, keep(Sprite(name))});
  }
  if (marks == FrameMarks::PerName && perName.empty()) {
    for (const std::string& name : frameNames()) {
      KeptBytes().push_back(EncodePng(Mark(name), true, kStored));
      perName.push_back({name, std::span<const uint8_t>(KeptBytes().back())});
    }
  }
  if (marks == FrameMarks::Shared && shared.empty()) {
    // Encoded once, with every frame name pointing at the same bytes, so the mark in them is the
    // colour of "shared" and not of the frame.
    const auto bytes = keep(Frame("shared"));
    for (const std::string& name : frameNames()) shared.push_back({name, bytes});
  }
  // Rooms do not depend on the marks, so one list serves all three. The title picture is added
  // here because RoomPictures does not list it.
  if (rooms.empty()) {
    KeptBytes().push_back(EncodePng(Solid(1200, 800, Rgb(30, 40, 90)), false));
    rooms.push_back({"title_start_1", std::span<const uint8_t>(KeptBytes().back())});
    for (const RoomPicture& room : RoomPictures()) rooms.push_back({room.name, keep(Draw(room))});
  }
  const std::vector<Named>& frames = marks == FrameMarks::PerName   ? perName
                                     : marks == FrameMarks::Sprites ? sprites
                                                                    : shared;
  // Compares full names: "abay_walk_up_3" leaves out that one frame, while the prefix
  // "abay_walk_up_" leaves out nothing. The filter works at registration, so the cached lists stay
  // complete for later calls.
  auto wanted = [&](const std::string& name) {
    return std::find(leaveOut.begin(), leaveOut.end(), name) == leaveOut.end();
  };
  const std::vector<Named>* lists[] = {&frames, &rooms};
  for (const std::vector<Named>* list : lists) {
    for (const Named& entry : *list) {
      if (wanted(entry.name)) store.Register(entry.name, "PNG", {entry.bytes});
    }
  }
}

void InstallRoomPictures() {
  for (const RoomPicture& room : RoomPictures()) {
    Picture picture = Draw(room);
    const std::string& n = room.name;
    // Turns the digits after the prefix into the array index: "floor_element_12" gives 12. Element
    // names count from 1, so slot 0 is left alone; the font digits do use it.
    auto numberAfter = [&](std::string_view prefix) { return std::stoi(n.substr(prefix.size())); };
    // Exact names are tested before prefixes. If "font_" came first, font_erase would reach
    // std::stoi with "erase", which throws.
    if (n == "floor")
      gImageFloor = picture;
    else if (n == "wall_main")
      gImageWallMain = picture;
    else if (n == "wall_right")
      gImageWallRight = picture;
    else if (n == "wall_right_angle_up")
      gImageWallRightAngleUp = picture;
    else if (n == "wall_right_angle_bottom")
      gImageWallRightAngleBottom = picture;
    else if (n == "wall_bottom")
      gImageWallBottom = picture;
    else if (n == "wall_bottom_angle_left")
      gImageWallBottomAngleLeft = picture;
    else if (n == "wall_bottom_angle_right")
      gImageWallBottomAngleRight = picture;
    else if (n == "wall_clock")
      gImageWallClock = picture;
    else if (n == "wall_table")
      gImageWallTable = picture;
    else if (n == "shadow_wall_right")
      gImageShadowWallRight = picture;
    else if (n == "shadow_wall_right_2")
      gImageShadowWallRight2 = picture;
    else if (n == "shadow_wall_right_angle")
      gImageShadowWallRightAngle = picture;
    else if (n == "shadow_wall_bottom")
      gImageShadowWallBottom = picture;
    else if (n == "shadow_wall_bottom_2")
      gImageShadowWallBottom2 = picture;
    else if (n == "shadow_wall_bottom_angle")
      gImageShadowWallBottomAngle = picture;
    else if (n == "shadow_hero")
      gImageShadowHero = SpritePicture(picture);
    else if (n == "font_erase")
      gImageFontErase = picture;
    else if (n == "font_colon")
      gImageFontColon = picture;
    else if (n == "font_kills")
      gImageFontKills = picture;
    else if (n.starts_with("font_"))
      gImageFont[numberAfter("font_")] = picture;
    else if (n.starts_with("floor_element_"))
      gImageFloorElement[numberAfter("floor_element_")] = picture;
    else if (n.starts_with("wall_on_element_"))
      gImageOnElement[numberAfter("wall_on_element_")] = picture;
    else if (n.starts_with("wall_near_element_"))
      gImageNearElement[numberAfter("wall_near_element_")] = picture;
  }
}

// Pictures must be registered before this call. The generator is seeded ahead of the load steps,
// so any random choice made in them follows from the seed, and the clock source gives the same
// time on every call.
void LoadGame(uint64_t seed, int screenWidth, int screenHeight) {
  SizeRoomToScreen(screenWidth, screenHeight);
  CreateFrameLayers();
  SetTimeOfDaySource([] { return TimeOfDay{}; });
  RandomSeed(seed);
  // StartLoadStep is not told which step to run, so its progress is kept outside this function;
  // Soak calls ResetGame first to start from the beginning.
  for (int step = 1; step <= 6; ++step) StartLoadStep();
}

// Calls the loaders directly instead of through StartLoadStep, and neither sizes the room nor
// seeds the generator. The reset comes first, so a repeated call does not build on the previous
// one.
void LoadActionsAndPictures() {
  ResetActionsAndPictures();
  CreateActions();
  FillActionTable();
  LoadAbayFrames();
  LoadBankerFrames();
  LoadIdleFrames();
  LoadRoomImages();
  LoadFontImages();
}

}  // namespace test_art

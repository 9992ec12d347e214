/*
 * Builds the picture catalogue once, on first use, and answers lookups by name from it.
 * BuildCatalogue first registers the title, the character frames and the room pictures through
 * CatalogueBuilder, then links the repeated pictures to their originals, and last checks the
 * total. Linking looks names up, so it can only follow registration. The order of registration
 * fixes the indices that sameAs and FindCatalogueEntry use. A name registered twice or a wrong
 * total throws std::logic_error out of the first lookup.
 */
#include "assets/catalogue.h"

#include <array>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {

// These bounds serve the stands, turns and walks. Idles, attacks, grabs, teleports and deaths pass
// std::nullopt instead, so no bound is recorded for them.
constexpr VisibleArea kAbayFigure{13, 6, 75, 87};
constexpr VisibleArea kBankerFigure{21, 7, 66, 87};

struct NumberedFamily {
  const char* prefix;
  int count;
};

// Each attack family returns to its opening pose: from copyStart to the end every frame
// repeats frame 1. The value is art, tuned per family.
struct AttackFamily {
  const char* prefix;
  int count;
  int copyStart;
};

constexpr std::array<const char*, 4> kStayViews = {"up", "right", "down", "left"};
constexpr std::array<const char*, 8> kTurns = {"down_to_left", "down_to_right", "left_to_down",
                                               "left_to_up",   "right_to_down", "right_to_up",
                                               "up_to_left",   "up_to_right"};
constexpr int kWalkFrames = 8;
// Counts registered pictures, which need not equal an action's FrameCount: a turn has 5 pictures
// here and a FrameCount of 4 in the action table.
constexpr int kTurnFrames = 5;

constexpr std::array<int, 8> kAbayIdleFrames = {6, 13, 13, 13, 18, 11, 18, 11};
constexpr std::array<AttackFamily, 20> kAbayAttacks = {{
    {"abay_kill1_up_", 40, 21},   {"abay_kill2_up_", 54, 28},    {"abay_kill3_up_", 59, 30},
    {"abay_kill4_up_", 42, 22},   {"abay_kill5_up_", 59, 30},    {"abay_kill6_up_", 49, 25},
    {"abay_kill7_up_", 40, 21},   {"abay_kill8_up_", 48, 25},    {"abay_kill9_up_", 41, 21},
    {"abay_kill10_up_", 63, 32},  {"abay_kill1_left_", 40, 21},  {"abay_kill2_left_", 54, 28},
    {"abay_kill3_left_", 59, 30}, {"abay_kill4_left_", 42, 22},  {"abay_kill5_left_", 61, 31},
    {"abay_kill6_left_", 49, 25}, {"abay_kill7_left_", 40, 21},  {"abay_kill8_left_", 52, 27},
    {"abay_kill9_left_", 40, 21}, {"abay_kill10_left_", 70, 36},
}};

constexpr std::array<int, 3> kGrabFrames = {10, 14, 14};
constexpr std::array<int, 2> kTeleportFrames = {17, 16};
constexpr std::array<int, 10> kDieRightFrames = {40, 54, 59, 42, 61, 59, 66, 67, 69, 79};
constexpr std::array<int, 10> kDieDownFrames = {40, 54, 59, 42, 59, 59, 66, 65, 64, 69};

struct RoomPicture {
  std::string name;
  int width;
  int height;
  std::optional<VisibleArea> visible;
  Opacity opacity = Opacity::kAny;
};

std::string Numbered(const char* prefix, int number) {
  return prefix + std::to_string(number);
}

constexpr VisibleArea kDigitArea{0, 3, 10, 23};
// Clockwise from the upper right: upper right, lower right, lower left, upper left. RoomPictures
// picks by position, so the order matters.
constexpr std::array<VisibleArea, 4> kFloorQuadrants = {
    VisibleArea{51, 26, 74, 49}, VisibleArea{51, 49, 74, 74}, VisibleArea{26, 49, 49, 74},
    VisibleArea{26, 26, 51, 49}};

struct NearElement {
  int width;
  VisibleArea area;
};
// Row i - 1 describes element i. Rows 14 to 18 must match the rows of the elements they repeat in
// kRoomCopies (14 and 15 match 1, 16 matches 2, 17 and 18 match 3), because Same does not compare
// sizes or areas.
constexpr std::array<NearElement, 18> kNearElements = {{
    {50, {3, 57, 46, 99}},
    {27, {1, 73, 26, 99}},
    {36, {4, 69, 32, 96}},
    {100, {1, 60, 30, 99}},
    {100, {65, 60, 93, 99}},
    {100, {61, 56, 93, 99}},
    {100, {0, 56, 35, 99}},
    {100, {50, 30, 93, 99}},
    {100, {0, 30, 75, 99}},
    {100, {66, 34, 90, 99}},
    {100, {0, 34, 25, 99}},
    {100, {65, 35, 94, 99}},
    {100, {2, 35, 31, 99}},
    {50, {3, 57, 46, 99}},
    {50, {3, 57, 46, 99}},
    {27, {1, 73, 26, 99}},
    {36, {4, 69, 32, 96}},
    {36, {4, 69, 32, 96}},
}};
constexpr int kNearElementHeight = 100;

// Width, then height; row i - 1 is element i. Equal sizes alone do not make a copy: 18, 19 and 20
// have the sizes of 6, 7 and 8 but are not in kRoomCopies, so each carries its own picture.
constexpr std::array<std::array<int, 2>, 20> kOnElementSizes = {{
    {57, 24}, {27, 35}, {63, 45}, {54, 35}, {33, 24}, {45, 42}, {78, 36},
    {41, 43}, {56, 40}, {64, 44}, {39, 46}, {56, 40}, {33, 24}, {56, 40},
    {64, 44}, {39, 46}, {56, 40}, {45, 42}, {78, 36}, {41, 43},
}};

// Floor, floor elements, counter pictures, shadows, walls and wall furniture, in
// registration order.
std::vector<RoomPicture> RoomPictures() {
  const Opacity soft = Opacity::kNoOpaquePixel;
  std::vector<RoomPicture> list = {
      {"floor", 100, 100, VisibleArea{0, 0, 99, 99}, Opacity::kOpaque}};
  for (int i = 1; i <= 12; ++i) {
    // The four quadrants repeat through the twelve elements: 1, 5 and 9 take the upper right, and
    // element 7 gives 6 % 4 = 2, the lower left.
    list.push_back({Numbered("floor_element_", i), 100, 100, kFloorQuadrants[(i - 1) % 4]});
  }
  for (int d = 0; d <= 9; ++d) {
    // The digit 1 is 9 pixels wide where the other digits are 11, so it needs its own size and
    // area.
    list.push_back(d == 1 ? RoomPicture{"font_1", 9, 26, VisibleArea{2, 5, 8, 21}}
                          : RoomPicture{Numbered("font_", d), 11, 26, kDigitArea});
  }
  list.insert(list.end(),
              {
                  {"font_erase", 11, 26, kDigitArea},
                  {"font_kills", 47, 26, VisibleArea{0, 3, 46, 23}},
                  {"font_colon", 8, 26, VisibleArea{0, 10, 7, 23}},
                  {"shadow_wall_right", 100, 100, VisibleArea{0, 0, 29, 99}, soft},
                  {"shadow_wall_right_2", 100, 100, VisibleArea{0, 0, 29, 29}, soft},
                  {"shadow_wall_right_angle", 100, 100, VisibleArea{0, 0, 39, 29}, soft},
                  {"shadow_wall_right_angle1", 100, 100, VisibleArea{0, 0, 38, 28}, soft},
                  {"shadow_wall_bottom", 100, 100, VisibleArea{0, 0, 99, 29}, soft},
                  {"shadow_wall_bottom_2", 100, 100, VisibleArea{0, 0, 29, 29}, soft},
                  {"shadow_wall_bottom_angle", 100, 100, VisibleArea{0, 0, 28, 38}, soft},
                  {"shadow_hero", 40, 40, VisibleArea{2, 2, 36, 37}, soft},
                  {"wall_main", 100, 100, VisibleArea{0, 0, 99, 99}, Opacity::kOpaque},
                  {"wall_right", 100, 100, VisibleArea{94, 0, 99, 99}},
                  {"wall_right_angle_up", 100, 100, VisibleArea{94, 40, 99, 99}},
                  {"wall_right_angle_bottom", 100, 100, VisibleArea{94, 40, 99, 99}},
                  {"wall_bottom", 100, 100, VisibleArea{0, 40, 99, 99}},
                  {"wall_bottom_angle_left", 100, 100, VisibleArea{94, 40, 99, 99}},
                  {"wall_bottom_angle_right", 100, 100, VisibleArea{99, 40, 99, 99}},
                  {"wall_clock", 150, 30, VisibleArea{9, 4, 140, 25}},
                  {"wall_table", 130, 30, VisibleArea{1, 0, 129, 29}},
              });
  for (int i = 1; i <= 18; ++i) {
    const NearElement& near = kNearElements[i - 1];
    list.push_back({Numbered("wall_near_element_", i), near.width, kNearElementHeight, near.area});
  }
  for (int i = 1; i <= 20; ++i) {
    const auto [width, height] = kOnElementSizes[i - 1];
    list.push_back({Numbered("wall_on_element_", i), width, height, std::nullopt});
  }
  return list;
}

// Pictures that repeat another one, as (copy, original) name pairs; frame families are
// handled by the rules in BuildCatalogue.
constexpr std::array<std::array<const char*, 2>, 10> kRoomCopies = {{
    {"wall_near_element_14", "wall_near_element_1"},
    {"wall_near_element_15", "wall_near_element_1"},
    {"wall_near_element_16", "wall_near_element_2"},
    {"wall_near_element_17", "wall_near_element_3"},
    {"wall_near_element_18", "wall_near_element_3"},
    {"wall_on_element_13", "wall_on_element_5"},
    {"wall_on_element_14", "wall_on_element_9"},
    {"wall_on_element_15", "wall_on_element_10"},
    {"wall_on_element_16", "wall_on_element_11"},
    {"wall_on_element_17", "wall_on_element_12"},
}};

// Numbered room families (the digits "font_" are numbered from 0 and handled apart).
constexpr std::array<NumberedFamily, 3> kRoomFamilies = {
    {{"floor_element_", 12}, {"wall_near_element_", 18}, {"wall_on_element_", 20}}};

// Collects entries in order while index_ maps each name to its position in entries_. Entries are
// only appended, so a position stays valid once it is handed out.
class CatalogueBuilder {
 public:
  void Single(const std::string& name, std::optional<VisibleArea> area) {
    Add(CatalogueEntry{.name = name,
                       .family = name,
                       .width = kCharacterFrameSize,
                       .height = kCharacterFrameSize,
                       .kind = PictureKind::kCharacter,
                       .visible = area});
  }
  // Numbers frames from 1 and gives each the whole count: "abay_walk_up_" with 8 adds
  // abay_walk_up_1 to abay_walk_up_8, each with frameCount 8.
  void Family(const std::string& prefix, int count, std::optional<VisibleArea> area) {
    for (int frame = 1; frame <= count; ++frame) {
      Add(CatalogueEntry{.name = prefix + std::to_string(frame),
                         .family = prefix,
                         .frame = frame,
                         .frameCount = count,
                         .width = kCharacterFrameSize,
                         .height = kCharacterFrameSize,
                         .kind = PictureKind::kCharacter,
                         .visible = area});
    }
  }
  // Works out family and frame from the name alone. A name that fits no family stays a single
  // picture, with frame 0 and frameCount 1 from the entry's defaults.
  void Room(const RoomPicture& picture) {
    const std::string& name = picture.name;
    CatalogueEntry entry{.name = name,
                         .family = name,
                         .width = picture.width,
                         .height = picture.height,
                         .visible = picture.visible,
                         .opacity = picture.opacity};
    // The length separates digits from the other font pictures: "font_7" has six characters and
    // gives frame 7 of 10, while "font_erase", "font_kills" and "font_colon" have ten and stay
    // single.
    if (name.size() == 6 && name.starts_with("font_")) {
      entry.family = "font_";
      entry.frame = name[5] - '0';
      entry.frameCount = 10;
    } else {
      for (const auto& [prefix, count] : kRoomFamilies) {
        if (name.starts_with(prefix)) {
          entry.family = prefix;
          // Whatever follows the prefix must be a number, or std::stoi throws:
          // "wall_on_element_12" leaves "12". None of the prefixes begins another, so at most one
          // matches and the loop needs no break.
          entry.frame = std::stoi(name.substr(std::string_view(prefix).size()));
          entry.frameCount = count;
        }
      }
    }
    Add(std::move(entry));
  }
  void Add(CatalogueEntry entry) {
    // The size before the append is the index the new entry will get. A duplicate name makes
    // emplace fail, and the throw comes before entries_ changes. The name is copied into the index
    // before the entry is moved away.
    if (!index_.emplace(entry.name, static_cast<int>(entries_.size())).second) {
      throw std::logic_error("catalogue name twice: " + entry.name);
    }
    entries_.push_back(std::move(entry));
  }

  // Marks the named copy as repeating the named original (or what that one repeats).
  void Same(const std::string& copy, const std::string& original) {
    // An unregistered name on either side throws std::out_of_range from at.
    const int from = index_.at(copy);
    int to = index_.at(original);
    // One hop is enough as long as the original was linked before anything was linked to it.
    // Marking an entry that others already repeat would leave those pointing at a copy, which
    // breaks the rule that sameAs leads to an entry with -1.
    if (entries_[to].sameAs >= 0) to = entries_[to].sameAs;
    // Also catches a link back: if the original already repeats this copy, the hop above lands on
    // the copy itself.
    if (from == to) throw std::logic_error("catalogue copy of itself: " + copy);
    entries_[from].sameAs = to;
  }

  std::vector<CatalogueEntry> entries_;
  std::unordered_map<std::string, int> index_;
};

std::vector<CatalogueEntry> BuildCatalogue() {
  CatalogueBuilder b;
  // The one entry stored as RGB; without an alpha channel it is opaque throughout.
  b.Add(CatalogueEntry{.name = "title_start_1",
                       .family = "title_start_1",
                       .width = 1200,
                       .height = 800,
                       .colourType = 2,
                       .kind = PictureKind::kTitle,
                       .visible = VisibleArea{0, 0, 1199, 799},
                       .opacity = Opacity::kOpaque});

  for (const char* view : kStayViews) b.Single(std::string("abay_stay_") + view, kAbayFigure);
  for (const char* view : kStayViews) {
    b.Family(std::string("abay_walk_") + view + "_", kWalkFrames, kAbayFigure);
  }
  for (const char* turn : kTurns)
    b.Family(std::string("abay_turn_") + turn + "_", kTurnFrames, kAbayFigure);
  for (size_t k = 0; k < kAbayIdleFrames.size(); ++k) {
    b.Family("abay_idle" + std::to_string(k + 1) + "_", kAbayIdleFrames[k], std::nullopt);
  }
  for (const AttackFamily& attack : kAbayAttacks)
    b.Family(attack.prefix, attack.count, std::nullopt);

  for (const char* view : kStayViews) b.Single(std::string("bankir_stay_") + view, kBankerFigure);
  for (const char* turn : kTurns) {
    b.Family(std::string("bankir_turn_") + turn + "_", kTurnFrames, kBankerFigure);
  }
  for (const char* view : kStayViews) {
    b.Family(std::string("bankir_walk_") + view + "_", kWalkFrames, kBankerFigure);
  }
  for (size_t k = 0; k < kGrabFrames.size(); ++k) {
    b.Family("banker_grabs_head" + std::to_string(k + 1) + "_", kGrabFrames[k], std::nullopt);
  }
  for (size_t k = 0; k < kTeleportFrames.size(); ++k) {
    b.Family("banker_teleport" + std::to_string(k + 1) + "_out_", kTeleportFrames[k], std::nullopt);
  }
  for (size_t k = 0; k < kBankerIdleFrames.size(); ++k) {
    b.Family("banker_idle" + std::to_string(k + 1) + "_", kBankerIdleFrames[k], std::nullopt);
  }
  for (size_t k = 0; k < kDieRightFrames.size(); ++k) {
    b.Family("banker_die" + std::to_string(k + 1) + "_right_", kDieRightFrames[k], std::nullopt);
  }
  for (size_t k = 0; k < kDieDownFrames.size(); ++k) {
    b.Family("banker_die" + std::to_string(k + 1) + "_down_", kDieDownFrames[k], std::nullopt);
  }

  for (const RoomPicture& picture : RoomPictures()) b.Room(picture);

  // Idles start from and return to the front stand (idle 8 starts elsewhere, idle 6
  // ends elsewhere).
  for (int k = 1; k <= 8; ++k) {
    const std::string prefix = "abay_idle" + std::to_string(k) + "_";
    // Idle 1 has 6 frames, so frames 1 and 6 become the stand. Idle 6 links only frame 1, and idle
    // 8 only its last, frame 11.
    if (k <= 7) b.Same(prefix + "1", "abay_stay_down");
    if (k != 6) b.Same(prefix + std::to_string(kAbayIdleFrames[k - 1]), "abay_stay_down");
  }
  for (size_t k = 0; k < kGrabFrames.size(); ++k) {
    const std::string prefix = "banker_grabs_head" + std::to_string(k + 1) + "_";
    b.Same(prefix + "1", "bankir_stay_down");
    b.Same(prefix + std::to_string(kGrabFrames[k]), "bankir_stay_down");
  }
  // Only the last frame of a teleport, 17 or 16, repeats the stand; the first keeps its own
  // picture.
  for (size_t k = 0; k < kTeleportFrames.size(); ++k) {
    b.Same("banker_teleport" + std::to_string(k + 1) + "_out_" + std::to_string(kTeleportFrames[k]),
           "bankir_stay_down");
  }
  for (const AttackFamily& attack : kAbayAttacks) {
    // For "abay_kill1_up_" with 40 frames and copyStart 21, frames 21 to 40 repeat frame 1, and 1
    // to 20 carry their own pictures. A copyStart of 1 would make Same throw.
    for (int frame = attack.copyStart; frame <= attack.count; ++frame) {
      b.Same(attack.prefix + std::to_string(frame), std::string(attack.prefix) + "1");
    }
  }
  for (const auto& [copy, original] : kRoomCopies) b.Same(copy, original);

  // 1 title, 1181 abay, 1919 banker and 81 room pictures make 3182. Changing any count above means
  // changing the constant in the header too.
  if (b.entries_.size() != kCataloguedPictureCount) {
    throw std::logic_error("catalogue holds " + std::to_string(b.entries_.size()) + " pictures");
  }
  // A member of a local is not moved implicitly on return, so without std::move the whole list
  // would be copied.
  return std::move(b.entries_);
}

}  // namespace

std::span<const CatalogueEntry> Catalogue() {
  // Lives until the program ends, so the returned span and the names in it stay valid. If building
  // throws, the next call tries again.
  static const std::vector<CatalogueEntry> entries = BuildCatalogue();
  return entries;
}

std::optional<int> FindCatalogueEntry(std::string_view name) {
  // The keys are views of the names inside the catalogue's own entries, which is sound because
  // that vector is const and static; a temporary copy of the entries would leave them dangling.
  static const std::unordered_map<std::string_view, int> index = [] {
    std::unordered_map<std::string_view, int> map;
    const auto entries = Catalogue();
    for (size_t i = 0; i < entries.size(); ++i) map.emplace(entries[i].name, static_cast<int>(i));
    return map;
  }();
  const auto it = index.find(name);
  if (it == index.end()) return std::nullopt;
  return it->second;
}

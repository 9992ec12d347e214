#include "app/room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <queue>
#include <string>
#include <utility>

#include "app/game_reset.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/room_grid.h"
#include "assets/Quenbry_Action.h"
#include "platform/system/random.h"
#include "tests/support/synthetic_art.h"

namespace {

using test_art::NameColor;

struct RoomSize {
  int cellsX;
  int cellsY;
};
const RoomSize kSizes[] = {{10, 7}, {11, 7}, {12, 7}, {10, 8}, {11, 8}, {12, 8}};

// Without layers the room is decided in full (with every random draw) but paints nothing.
enum class Paint { No, Yes };

void BuildRoom(RoomSize size, uint64_t seed, Paint paint = Paint::Yes) {
  ResetGame();
  SizeRoomToScreen(size.cellsX * 100, size.cellsY * 100);
  if (paint == Paint::Yes) {
    CreateFrameLayers();
    test_art::InstallRoomPictures();
  }
  RandomSeed(seed);
  SetFloorMatrix();
}

int ReachableCells() {
  bool seen[CellTableX][CellTableY] = {};
  std::queue<std::pair<int, int>> open;
  open.push({1, 1});
  seen[1][1] = true;
  int count = 0;
  const int dx[] = {0, 0, 1, 0, -1}, dy[] = {0, -1, 0, 1, 0};
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop();
    ++count;
    for (int d = 1; d <= 4; ++d) {
      if (gCellPassage[x][y][d] == 0) continue;
      const int nx = x + dx[d], ny = y + dy[d];
      if (!seen[nx][ny]) {
        seen[nx][ny] = true;
        open.push({nx, ny});
      }
    }
  }
  return count;
}

class RoomInvariants : public ::testing::TestWithParam<RoomSize> {
 protected:
  void TearDown() override { ResetGame(); }
};

TEST_P(RoomInvariants, WallsPassagesAndReachabilityHoldForManySeeds) {
  const RoomSize size = GetParam();
  const int dx[] = {0, 0, 1, 0, -1}, dy[] = {0, -1, 0, 1, 0};
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    BuildRoom(size, seed, Paint::No);
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_EQ(gCellsX, size.cellsX);
    ASSERT_EQ(gCellsY, size.cellsY);
    for (int x = 0; x < CellTableX; ++x) {
      for (int y = 0; y < CellTableY; ++y) {
        const room_placement::Wall w = gCellWall[x][y];
        const bool inRoom = x >= 1 && x <= size.cellsX && y >= 1 && y <= size.cellsY;
        const bool inner = x >= 2 && x < size.cellsX && y >= 2 && y < size.cellsY;
        if (!inRoom || x == size.cellsX || y == size.cellsY || (x == 1 && y == 1)) {
          EXPECT_EQ(w, clWallNone) << x << "," << y;
        } else if (inner) {
          EXPECT_TRUE(w == clWallRight || w == clWallBottom) << x << "," << y;
        } else if (y == 1) {
          EXPECT_NE(w, clWallRight) << x << "," << y;
        } else {
          EXPECT_NE(w, clWallBottom) << x << "," << y;
        }
        if (!inRoom) continue;
        EXPECT_EQ(gCellPassage[x][y][clDirectionNone], 0);
        bool rightOrDown = false;
        for (int d = 1; d <= 4; ++d) {
          const int nx = x + dx[d], ny = y + dy[d];
          const bool inside = nx >= 1 && nx <= size.cellsX && ny >= 1 && ny <= size.cellsY;
          if (!inside) {
            EXPECT_EQ(gCellPassage[x][y][d], 0) << x << "," << y << " d" << d;
            continue;
          }
          const int back = d <= 2 ? d + 2 : d - 2;
          EXPECT_EQ(gCellPassage[x][y][d], gCellPassage[nx][ny][back])
              << x << "," << y << " d" << d;
          if (d == 2 || d == 3) rightOrDown = rightOrDown || gCellPassage[x][y][d] != 0;
        }
        if (x != size.cellsX || y != size.cellsY) {
          EXPECT_TRUE(rightOrDown) << x << "," << y;
        }
      }
    }
    EXPECT_EQ(ReachableCells(), size.cellsX * size.cellsY);
  }
}

INSTANTIATE_TEST_SUITE_P(AllRoomSizes, RoomInvariants, ::testing::ValuesIn(kSizes),
                         [](const auto& sizeInfo) {
                           return std::to_string(sizeInfo.param.cellsX) + "x" +
                                  std::to_string(sizeInfo.param.cellsY);
                         });

TEST(Room, ScreenSizesGiveTheRoomSizes) {
  struct Case {
    int width, height, cellsX, cellsY;
  };
  for (const Case& c : {Case{1920, 1080, 12, 8}, Case{1366, 768, 12, 7}, Case{1024, 768, 10, 7},
                        Case{800, 600, 10, 7}, Case{1280, 1024, 12, 8}, Case{1199, 799, 11, 7}}) {
    SizeRoomToScreen(c.width, c.height);
    EXPECT_EQ(gCellsX, c.cellsX) << c.width;
    EXPECT_EQ(gCellsY, c.cellsY) << c.height;
    EXPECT_EQ(gSceneWidth, c.cellsX * 100);
    EXPECT_EQ(gSceneHeight, c.cellsY * 100);
  }
  ResetGame();
}

// The wall draws come first, inner cells column by column, then row 1, then column 1.
TEST(Room, WallDrawsFollowTheirOrder) {
  ResetGame();
  SizeRoomToScreen(1000, 700);  // inner cells x 2..9, y 2..6: 40 draws, then 8, then 5
  CreateFrameLayers();
  test_art::InstallRoomPictures();
  RandomSeed(7);
  RandomScript({0, 1, 1, 1, 1});  // (2,2) right, (2,3)..(2,6) bottom
  for (int i = 5; i < 40; ++i) RandomScript({1});
  RandomScript({1, 0, 0, 0, 0, 0, 0, 1});  // row 1: (2,1) bottom, (9,1) bottom
  RandomScript({0, 1, 0, 0, 1});           // column 1: (1,3) and (1,6) right
  SetFloorMatrix();
  EXPECT_EQ(gCellWall[2][2], clWallRight);
  for (int y = 3; y <= 6; ++y) EXPECT_EQ(gCellWall[2][y], clWallBottom);
  EXPECT_EQ(gCellWall[3][2], clWallBottom);
  EXPECT_EQ(gCellWall[2][1], clWallBottom);
  EXPECT_EQ(gCellWall[3][1], clWallNone);
  EXPECT_EQ(gCellWall[9][1], clWallBottom);
  EXPECT_EQ(gCellWall[1][2], clWallNone);
  EXPECT_EQ(gCellWall[1][3], clWallRight);
  EXPECT_EQ(gCellWall[1][6], clWallRight);
  // Passages follow: the right wall of (2,2) blocks (2,2)->(3,2) both ways.
  EXPECT_EQ(gCellPassage[2][2][clDirectionRight], 0);
  EXPECT_EQ(gCellPassage[3][2][clDirectionLeft], 0);
  EXPECT_EQ(gCellPassage[2][2][clDirectionDown], 1);
  EXPECT_EQ(gCellPassage[2][1][clDirectionDown], 0);
  ResetGame();
}

// Room pictures that show where each one landed: every wall piece and shadow is clear
// but for one marker pixel of its own colour (the shadows' at their top left corner, the
// pieces' at a point no shadow corner reaches), the floor and its elements are solid.
struct Marker {
  Picture* picture;
  uint32_t color;
  int x, y;  // the marker pixel inside the picture
};
const uint32_t kFloor = Rgb(90, 90, 90);
const uint32_t kWallRight = Rgb(10, 0, 1), kWallBottom = Rgb(10, 0, 2),
               kRightAngleUp = Rgb(10, 0, 3), kRightAngleBottom = Rgb(10, 0, 4),
               kBottomAngleLeft = Rgb(10, 0, 5), kBottomAngleRight = Rgb(10, 0, 6);
const uint32_t kShadowRight = Rgb(20, 0, 1), kShadowRight2 = Rgb(20, 0, 2),
               kShadowRightAngle = Rgb(20, 0, 3), kShadowBottom = Rgb(20, 0, 4),
               kShadowBottom2 = Rgb(20, 0, 5), kShadowBottomAngle = Rgb(20, 0, 6);
uint32_t FloorElementColor(int k) {
  return Rgb(30, 0, static_cast<uint8_t>(k));
}

void InstallMarkedRoomPictures() {
  test_art::InstallRoomPictures();  // the back wall and its plaques
  const Marker markers[] = {
      {&gImageWallRight, kWallRight, 40, 40},
      {&gImageWallBottom, kWallBottom, 41, 41},
      {&gImageWallRightAngleUp, kRightAngleUp, 42, 42},
      {&gImageWallRightAngleBottom, kRightAngleBottom, 43, 43},
      {&gImageWallBottomAngleLeft, kBottomAngleLeft, 44, 44},
      {&gImageWallBottomAngleRight, kBottomAngleRight, 45, 45},
      {&gImageShadowWallRight, kShadowRight, 0, 0},
      {&gImageShadowWallRight2, kShadowRight2, 0, 0},
      {&gImageShadowWallRightAngle, kShadowRightAngle, 0, 0},
      {&gImageShadowWallBottom, kShadowBottom, 0, 0},
      {&gImageShadowWallBottom2, kShadowBottom2, 0, 0},
      {&gImageShadowWallBottomAngle, kShadowBottomAngle, 0, 0},
  };
  for (const Marker& m : markers) {
    *m.picture = Picture(100, 100, 0);
    m.picture->Set(m.x, m.y, m.color);
  }
  gImageFloor = test_art::Solid(100, 100, kFloor);
  for (int k = 1; k <= 12; ++k)
    gImageFloorElement[k] = test_art::Solid(100, 100, FloorElementColor(k));
  for (auto& element : gImageOnElement) element = Picture(10, 10, 0);
  for (auto& element : gImageNearElement) element = Picture(100, 100, 0);
}

// Scripts the walls of a 10 x 7 room (inner cells x 2..9 outer, y 2..6 inner, then row 1,
// then column 1): every cell holds a right wall or nothing, except those named.
void ScriptWalls(std::initializer_list<std::pair<int, int>> bottomWalls,
                 std::initializer_list<int> rightWallsInColumnOne) {
  auto bottom = [&](int x, int y) {
    return std::find(bottomWalls.begin(), bottomWalls.end(), std::pair{x, y}) != bottomWalls.end();
  };
  for (int x = 2; x <= 9; ++x) {
    for (int y = 2; y <= 6; ++y) RandomScript({bottom(x, y) ? 1U : 0U});
  }
  for (int x = 2; x <= 9; ++x) RandomScript({bottom(x, 1) ? 1U : 0U});
  for (int y = 2; y <= 6; ++y) {
    const bool right = std::find(rightWallsInColumnOne.begin(), rightWallsInColumnOne.end(), y) !=
                       rightWallsInColumnOne.end();
    RandomScript({right ? 1U : 0U});
  }
}

class RoomDraws : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    SizeRoomToScreen(1000, 700);
    CreateFrameLayers();
    InstallMarkedRoomPictures();
    RandomSeed(1);
  }
  void TearDown() override { ResetGame(); }
  static uint32_t F(int x, int y) { return gForegroundLayer.At(x, y); }
  static uint32_t B(int x, int y) { return gBackgroundLayer.At(x, y); }
};

// After the walls, the draws come in this order, each with its range: per cell (rows
// outside, columns inside) the floor's chance and element; per bottom wall the hung
// object's chance, picture and offset; then the one chance of the standing objects for the
// whole room; per bottom wall the standing object's chance, picture and offset. Each
// scripted draw is the highest its range allows where that tells ranges apart, so a draw
// with another range or in another place breaks the script or moves a picture.
TEST_F(RoomDraws, AfterTheWallsFollowTheirOrder) {
  const uint32_t hungFirst = Rgb(40, 0, 1), hungSecond = Rgb(40, 0, 2);
  const uint32_t standingTop = Rgb(50, 0, 1), standingFoot = Rgb(50, 0, 2);
  const uint32_t unused = Rgb(60, 0, 0);
  for (auto& element : gImageOnElement) element = test_art::Solid(20, 10, unused);
  for (auto& element : gImageNearElement) element = test_art::Solid(20, 100, unused);
  gImageOnElement[20] = test_art::Solid(40, 20, hungFirst);
  gImageOnElement[1] = test_art::Solid(30, 10, hungSecond);
  gImageNearElement[18] = Picture(50, 100, standingTop);
  for (int y = 82; y < 100; ++y) {
    for (int x = 0; x < 50; ++x) gImageNearElement[18].Set(x, y, standingFoot);
  }

  // Bottom walls, in drawing order: (6,1), (3,2), (5,4).
  ScriptWalls({{3, 2}, {5, 4}, {6, 1}}, {});
  for (int y = 1; y <= 7; ++y) {
    for (int x = 1; x <= 10; ++x) {
      if (x == 4 && y == 1) {
        RandomScript({0, 12});  // element 12
      } else if (x == 2 && y == 3) {
        RandomScript({0, 0});  // element 0: the plain tile
      } else {
        RandomScript({2});
      }
    }
  }
  RandomScript({1, 19, 59});  // (6,1): hung, object 20 (40 wide), at the right end
  RandomScript({2});          // (3,2): nothing hung
  RandomScript({0, 0, 0});    // (5,4): hung, object 1, at the left end
  RandomScript({1});          // standing objects: one chance in two for the room
  RandomScript({3});          // (6,1): nothing standing
  RandomScript({1, 17, 49});  // (3,2): object 18 (50 wide), at the right end
  RandomScript({2});          // (5,4): nothing standing
  RandomScript({0});          // no more draws: this one stays queued
  SetFloorMatrix();
  EXPECT_EQ(RandomScriptPending(), 1);

  EXPECT_EQ(B(350, 80), FloorElementColor(12));
  EXPECT_EQ(B(150, 280), kFloor);
  EXPECT_EQ(B(50, 180), kFloor);
  // Hung on (6,1) at (500 + 59, 30 + 46), and on (5,4) at (400, 330 + 46).
  EXPECT_EQ(F(559, 76), hungFirst);
  EXPECT_EQ(F(598, 95), hungFirst);
  EXPECT_NE(F(558, 76), hungFirst);
  EXPECT_EQ(F(400, 376), hungSecond);
  EXPECT_EQ(F(429, 385), hungSecond);
  EXPECT_NE(F(430, 376), hungSecond);
  // Standing against (3,2) at x 200 + 49: the upper 82 rows in front of the wall, the
  // foot on the floor below.
  EXPECT_EQ(F(249, 148), standingTop);
  EXPECT_EQ(F(298, 229), standingTop);
  EXPECT_NE(F(248, 148), standingTop);
  EXPECT_EQ(B(249, 230), standingFoot);
  EXPECT_EQ(B(298, 247), standingFoot);
  for (int y = 0; y < gSceneHeight; ++y) {
    for (int x = 0; x < gSceneWidth; ++x) ASSERT_NE(F(x, y), unused) << x << "," << y;
  }
}

// The corner pieces and their shadow corners: 91 pixels along for a wall's own corner,
// 90 for the corner of a cell without a wall; a cell between a bottom wall on its right and
// a right wall below gets both corner pieces and no shadow corner.
TEST_F(RoomDraws, CornerPiecesAndShadowCorners) {
  // (2,2) bottom with a right wall beside it; (2,3) right above a bottom wall; (2,4)
  // bottom; (1,3) right; row 1 and the rest of column 1 without walls.
  ScriptWalls({{2, 2}, {2, 4}}, {3});
  SetFloorMatrix();
  ASSERT_EQ(gCellWall[1][2], clWallNone);
  ASSERT_EQ(gCellWall[3][2], clWallRight);
  ASSERT_EQ(gCellWall[3][1], clWallNone);

  struct Expected {
    const char* what;
    bool foreground;
    int x, y;
    uint32_t color;
    bool drawn;
  };
  const Expected cases[] = {
      // (1,2) at (0, 130): both corner pieces, neither shadow corner.
      {"left corner of (1,2)", true, 0 + 44, 130 + 44, kBottomAngleLeft, true},
      {"upper corner of (1,2)", true, 0 + 42, 130 + 42, kRightAngleUp, true},
      {"no right shadow corner of (1,2)", false, 90, 230, kShadowRightAngle, false},
      {"no bottom shadow corner of (1,2)", false, 100, 220, kShadowBottomAngle, false},
      // (2,2) at (100, 130), bottom wall, no bottom wall to its right: 91 down.
      {"right corner of (2,2)", true, 100 + 45, 130 + 45, kBottomAngleRight, true},
      {"bottom shadow corner of (2,2)", false, 200, 221, kShadowBottomAngle, true},
      {"not 90 down", false, 200, 220, kShadowBottomAngle, false},
      // (2,3) at (100, 230), right wall, no right wall below: 91 along.
      {"bottom corner of (2,3)", true, 100 + 43, 230 + 43, kRightAngleBottom, true},
      {"right shadow corner of (2,3)", false, 191, 330, kShadowRightAngle, true},
      {"not 90 along", false, 190, 330, kShadowRightAngle, false},
      // (1,4) at (0, 330), no wall, bottom wall to its right, none below: 90 along.
      {"left corner of (1,4)", true, 0 + 44, 330 + 44, kBottomAngleLeft, true},
      {"right shadow corner of (1,4)", false, 90, 430, kShadowRightAngle, true},
      {"not 91 along", false, 91, 430, kShadowRightAngle, false},
      // (3,1) at (200, 30), no wall, right wall below, none to its right: 90 down.
      {"upper corner of (3,1)", true, 200 + 42, 30 + 42, kRightAngleUp, true},
      {"bottom shadow corner of (3,1)", false, 300, 120, kShadowBottomAngle, true},
      {"not 91 down", false, 300, 121, kShadowBottomAngle, false},
  };
  for (const Expected& e : cases) {
    const uint32_t pixel = e.foreground ? F(e.x, e.y) : B(e.x, e.y);
    EXPECT_EQ(pixel == e.color, e.drawn) << e.what;
  }
}

class RoomPainting : public ::testing::Test {
 protected:
  void TearDown() override { ResetGame(); }
  static uint32_t F(int x, int y) { return gForegroundLayer.At(x, y); }
  static uint32_t B(int x, int y) { return gBackgroundLayer.At(x, y); }
};

TEST_F(RoomPainting, LayersHoldTheRoomAndTheFrameBufferStartsAsTheBackground) {
  for (uint64_t seed : {3U, 11U, 29U}) {
    BuildRoom({12, 8}, seed);
    // The foreground's empty colour is green, and it covers the whole scene.
    EXPECT_EQ(gForegroundLayer.Key(), KeyColor);
    EXPECT_EQ(gForegroundLayer.Bounds(), (Rect{0, 0, gSceneWidth, gSceneHeight}));
    bool bottomWallSeen = false;
    for (int y = 1; y <= gCellsY; ++y) {
      for (int x = 1; x <= gCellsX; ++x) {
        const int px = (x - 1) * 100, py = (y - 1) * 100 + 30;
        if (gCellWall[x][y] == clWallRight) {
          EXPECT_EQ(F(px + 96, py + 10), NameColor("wall_right"));
        }
        if (gCellWall[x][y] == clWallBottom) {
          bottomWallSeen = true;
          // A wall's face belongs to the foreground (possibly under an object).
          EXPECT_NE(F(px + 50, py + 98), KeyColor);
        }
      }
    }
    EXPECT_TRUE(bottomWallSeen);
    // Where the foreground is empty the background shows floor or shadows; where it is
    // not, the background carries the foreground's pixel.
    for (int y = 0; y < gSceneHeight; y += 7) {
      for (int x = 0; x < gSceneWidth; x += 7) {
        if (F(x, y) != KeyColor) {
          ASSERT_EQ(B(x, y), F(x, y)) << x << "," << y;
        }
        ASSERT_EQ(gFrameBuffer.At(x, y), B(x, y)) << x << "," << y;
      }
    }
    // Top strip: the back wall, with the plaques over it.
    EXPECT_EQ(B(500, 50), NameColor("wall_main"));
    EXPECT_EQ(B(gSceneWidth / 2, 10), NameColor("wall_clock"));
    EXPECT_EQ(B(160, 10), NameColor("font_kills"));
    EXPECT_EQ(B(41, 15), NameColor("font_colon"));
    EXPECT_EQ(B(112, 20), NameColor("wall_table"));
    EXPECT_EQ(B(120, 20), NameColor("wall_main"));  // the squeezed plaque ends at 113
    // Below the strip of 53 rows the floor starts.
    EXPECT_EQ(B(5, 60), NameColor("floor"));
  }
}

// A standing object is split: its upper 82 rows cover characters, its lowest 18 rows
// lie on the floor of the cell below.
TEST_F(RoomPainting, StandingObjectsSplitBetweenForegroundAndBackground) {
  ResetGame();
  SizeRoomToScreen(1000, 700);
  CreateFrameLayers();
  test_art::InstallRoomPictures();
  Picture object(100, 100, 0);
  const uint32_t top = Rgb(200, 10, 10), bottom = Rgb(10, 10, 200);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) object.Set(x, y, y < 82 ? top : bottom);
  }
  for (auto& element : gImageNearElement) element = object;
  for (auto& element : gImageOnElement) element = Picture(10, 10, 0);  // invisible
  RandomSeed(5);
  // Walls: (2,2) bottom, everything else right; row 1 and column 1 without walls.
  RandomScript({1});
  for (int i = 1; i < 40; ++i) RandomScript({0});
  for (int i = 0; i < 13; ++i) RandomScript({0});
  SetFloorMatrix();
  ASSERT_EQ(gCellWall[2][2], clWallBottom);
  // Whether the one bottom wall got an object depends on later draws; find out from F.
  const int px = 100, py = 130;
  if (F(px + 50, py + 18) == top) {
    EXPECT_EQ(F(px + 50, py + 99), top);
    EXPECT_EQ(B(px + 50, py + 100), bottom);
    EXPECT_EQ(B(px + 50, py + 117), bottom);
    EXPECT_NE(F(px + 50, py + 100), top);
  } else {
    EXPECT_NE(B(px + 50, py + 100), bottom);
  }
}

TEST_F(RoomPainting, OversizedWallObjectsAreReportedAndStillDrawn) {
  ResetGame();
  SizeRoomToScreen(1200, 800);
  CreateFrameLayers();
  test_art::InstallRoomPictures();
  for (auto& element : gImageOnElement) element = test_art::Solid(100, 60, Rgb(1, 2, 3));
  for (auto& element : gImageNearElement) element = test_art::Solid(120, 90, Rgb(4, 5, 6));
  RandomSeed(9);
  SetFloorMatrix();
  const std::string onMessage =
      "; В SetFloorMatrix элемент gImageOnElement превышает размеры стены!";
  const std::string wide =
      "; В SetFloorMatrix ширина элемента gImageNearElement превышает размеры ячейки!";
  const std::string high =
      "; В SetFloorMatrix высота элемента gImageNearElement должна быть 100 точек!";
  // Every hung object reports once, then every standing object reports both faults.
  std::string rest = gDiagnosticText;
  int hung = 0, standing = 0;
  while (rest.starts_with(onMessage)) {
    rest.erase(0, onMessage.size());
    ++hung;
  }
  while (rest.starts_with(wide + high)) {
    rest.erase(0, wide.size() + high.size());
    ++standing;
  }
  EXPECT_EQ(rest, "");
  EXPECT_GT(hung, 0);
  EXPECT_GT(standing, 0);
  // Drawn at the wall's left end: the hung objects' colour appears in the foreground.
  bool drawn = false;
  for (int y = 0; y < gSceneHeight && !drawn; ++y) {
    for (int x = 0; x < gSceneWidth && !drawn; ++x) drawn = F(x, y) == Rgb(1, 2, 3);
  }
  EXPECT_TRUE(drawn);
}

TEST_F(RoomPainting, SameSeedSameRoomPixels) {
  BuildRoom({11, 7}, 77);
  const Bitmap first = gBackgroundLayer;
  BuildRoom({11, 7}, 77);
  EXPECT_TRUE(std::equal(first.Data(),
                         first.Data() + static_cast<ptrdiff_t>(first.Width()) * first.Height(),
                         gBackgroundLayer.Data()));
}

}  // namespace

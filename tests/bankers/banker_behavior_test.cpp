// A banker's decisions: how near the protagonist is, which way it flees or wanders, and
// what it queues when its action has ended.
#include <vector>

#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "tests/support/character_fixture.h"

namespace {

using Actions = std::vector<uint32_t>;
// OnwardStepsGoAheadOrSidewaysNeverBack loops from U to L and indexes a table with the value, so
// these must stay the consecutive numbers 1 to 4 in the order up, right, down, left.
constexpr uint32_t U = clDirectionUp, R = clDirectionRight, D = clDirectionDown,
                   L = clDirectionLeft;

class BankerBehaviorTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    UnplacedDrawOrder();
  }
  // The protagonist as the banker code sees it.
  static void AbayAt(uint8_t cellX, uint8_t cellY, uint16_t x, uint16_t y, uint32_t action = 0) {
    gAbayCellX = cellX;
    gAbayCellY = cellY;
    gAbayX = x;
    gAbayY = y;
    gAbayAction = action;
  }
  // From a banker on (6, 4), with its corner at (500, 300), this is 600 + 400 = 1000 px away, well
  // past the 320 px up to which CheckAbayNear answers true.
  static void AbayFarAway() { AbayAt(12, 8, 1100, 700); }
  // The banker's decision after the given action ended on cell (x, y).
  void Decide(uint8_t x, uint8_t y, uint32_t ended, HeroStateKind state = clStateDone) {
    Place(banker, x, y, ended);
    banker.BankerActive = 1;
    banker.BankerAlarmDistance = 250;
    banker.HeroState = state;
    banker.BankerBehavior();
  }
  MyClassBanker banker{clKindBanker, 1};
};

struct NearCase {
  uint16_t distance;
  uint8_t radius;
  uint8_t close, alarmed;
  bool near;
};

TEST_F(BankerBehaviorTest, NearnessBandsSetTheCloseAndAlarmedFlags) {
  const std::vector<NearCase> cases = {
      {0, 150, 1, 1, true},    {99, 250, 1, 1, true},    {100, 250, 0, 1, true},
      {149, 0, 0, 1, true},    {150, 0, 0, 0, true},     {150, 150, 0, 1, true},
      {250, 250, 0, 1, true},  {251, 250, 0, 0, true},   {320, 250, 0, 0, true},
      {321, 250, 0, 0, false}, {2000, 250, 0, 0, false},
  };
  // Close means under 100 px. Alarmed means under 150 px or within the banker's own radius, limit
  // included: 150 px alarms with radius 150 but not with radius 0, while 149 px alarms even with
  // radius 0. Near ends at 320 px, also inclusive.
  for (const NearCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " px, radius " << +c.radius);
    Place(banker, 1, 1, 0);
    banker.BankerAlarmDistance = c.radius;
    // Both flags start as the opposite of what is expected, so a call that leaves one unwritten
    // fails.
    banker.BankerClose = 1 - c.close;
    banker.BankerAlarmed = 1 - c.alarmed;
    // The banker's corner is (0, 0), so the two parts must add up to the distance again: 100 px
    // becomes x = 67 and y = 33.
    AbayAt(1, 1, static_cast<uint16_t>(c.distance - c.distance / 3),
           static_cast<uint16_t>(c.distance / 3));
    EXPECT_EQ(banker.CheckAbayNear(), c.near);
    EXPECT_EQ(banker.BankerClose, c.close);
    EXPECT_EQ(banker.BankerAlarmed, c.alarmed);
  }
}

struct ChoiceCase {
  uint8_t abayX, abayY;          // the banker stands on (6, 4)
  std::vector<uint32_t> byDraw;  // the direction each draw gives
};

TEST_F(BankerBehaviorTest, FlightNeverLeadsTowardsTheProtagonistsCell) {
  // A protagonist on a diagonal leaves two ways to flee, one in the same row or column leaves
  // three. With it on (5, 3), up-left of the banker, draw 0 gives right and draw 1 gives down.
  const std::vector<ChoiceCase> cases = {
      {5, 3, {R, D}},       {5, 5, {R, U}},    {7, 5, {L, U}},    {7, 3, {L, D}},
      {6, 3, {R, D, L}},    {6, 5, {R, U, L}}, {5, 4, {U, D, R}}, {7, 4, {U, D, L}},
      {6, 4, {D, L, R, U}},  // in the same cell: any open side
  };
  for (const ChoiceCase& c : cases) {
    for (uint32_t draw = 0; draw < c.byDraw.size(); ++draw) {
      SCOPED_TRACE(testing::Message()
                   << "protagonist on (" << +c.abayX << "," << +c.abayY << ") draw " << draw);
      Place(banker, 6, 4, 0);
      AbayAt(c.abayX, c.abayY, 0, 0);
      RandomScript({draw});
      EXPECT_EQ(banker.ChoiceFleeDirection(), c.byDraw[draw]);
    }
  }
}

TEST_F(BankerBehaviorTest, OnwardStepsGoAheadOrSidewaysNeverBack) {
  // Row 0 is empty because directions start at 1. After a step right, draws 0, 1 and 2 give up,
  // right and down; left, the way back, is missing from that row.
  const std::vector<std::vector<uint32_t>> byWalked = {
      {}, {U, L, R}, {U, R, D}, {D, L, R}, {U, L, D}};
  for (uint32_t walked = U; walked <= L; ++walked) {
    for (uint32_t draw = 0; draw < 3; ++draw) {
      SCOPED_TRACE(testing::Message() << "walked " << walked << " draw " << draw);
      Place(banker, 6, 4, 0);
      RandomScript({draw});
      EXPECT_EQ(banker.ChoiceOnwayDirection(walked), byWalked[walked][draw]);
    }
  }
  EXPECT_EQ(gDiagnosticText, "");
  // An invalid direction gives none and leaves a message. The empty text checked just before
  // proves that the valid directions reported nothing.
  EXPECT_EQ(banker.ChoiceOnwayDirection(clDirectionNone), clDirectionNone);
  EXPECT_EQ(gDiagnosticText, "; В ChoiceOnwayDirection передан параметр вне допустимых значений!");
}

TEST_F(BankerBehaviorTest, ClosedSidesAreDrawnAgainAndAllClosedGivesNone) {
  // (12, 1): the room's edges close up and right; a wall closes down.
  gCellWall[12][1] = clWallBottom;
  FillPassages();
  Place(banker, 12, 1, 0);
  EXPECT_EQ(banker.ChoiceOfTwo(U, R), clDirectionNone);
  EXPECT_EQ(banker.ChoiceOfThree(U, R, D), clDirectionNone);
  // ChoiceOfTwo draws 0 for up, finds it closed, and draws 1 for left. ChoiceOfThree then draws 0
  // for right, also closed, and 2 for left.
  RandomScript({0, 1, 0, 2});
  EXPECT_EQ(banker.ChoiceOfTwo(U, L), L);
  EXPECT_EQ(banker.ChoiceOfThree(R, U, L), L);
  RandomScript({3, 2, 0, 1});  // up, right, down closed; left open
  EXPECT_EQ(banker.ChoiceOpenDirection(), L);
  // Fleeing from below-left: right and up are both closed.
  AbayAt(11, 2, 0, 0);
  // Left is open here, but it leads to the protagonist's column, so the flight gives none rather
  // than falling back on it.
  EXPECT_EQ(banker.ChoiceFleeDirection(), clDirectionNone);
}

TEST_F(BankerBehaviorTest, FacingTheProtagonistIsTheReverseOfItsFacing) {
  struct Case {
    uint32_t abayAction, facing;
  };
  // Stays 3 to 6 face up, right, down and left. Walk 10 and attack 58 face left, attack 48 faces
  // up, and idle 19 faces down, so the banker must face up for it.
  for (const Case& c : {Case{3, D}, Case{4, L}, Case{5, U}, Case{6, R}, Case{10, R}, Case{58, R},
                        Case{48, D}, Case{19, U}}) {
    gAbayAction = c.abayAction;
    EXPECT_EQ(banker.ChoiceDirectMeetAbay(), c.facing) << "protagonist action " << c.abayAction;
  }
  EXPECT_EQ(gDiagnosticText, "");
}

struct DecisionCase {
  const char* what;
  uint32_t ended;
  std::vector<uint32_t> draws;
  Actions queued;
  uint8_t speed;  // after the decision; it starts at 7
};

TEST_F(BankerBehaviorTest, FarFromTheProtagonistItStandsIdlesOrWanders) {
  // The draws are used in a fixed order: what to do, the direction, the side of a half turn, the
  // speed. After the appearance, 12 means walk, 3 up, 1 turning by the right (11, 16) and 0 speed
  // 6. A step that goes on draws no speed and keeps 7.
  const std::vector<DecisionCase> cases = {
      {"stand", 0, {0}, {0}, 7},
      {"stand", 0, {1}, {0}, 7},
      {"stay down", 0, {2, 0}, {5}, 7},
      {"stay right", 0, {6, 3}, {11, 4}, 7},
      {"idle 1", 0, {7, 0}, {27, 0}, 7},
      {"idle 6", 0, {9, 5}, {32, 0}, 7},
      {"walk down, slow", 0, {10, 0, 0}, {9}, 6},
      {"walk right", 0, {14, 2, 1}, {11, 8}, 7},
      {"after a stay up: stand", 3, {0, 0}, {17, 14, 0}, 7},
      {"after a stay up: idle", 3, {8, 1, 0}, {15, 12, 27, 0}, 7},
      {"after an appearance", 2, {12, 3, 1, 0}, {11, 16, 7}, 6},
      {"a step stops", 8, {0}, {4}, 7},
      {"a step goes on", 8, {3, 1}, {8}, 7},
      {"a step turns", 8, {14, 2}, {12, 9}, 7},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.what);
    AbayFarAway();
    banker.HeroSpeed = 7;
    for (uint32_t draw : c.draws) RandomScript({draw});
    Place(banker, 6, 4, c.ended);
    banker.BankerActive = 1;
    banker.HeroState = clStateDone;
    banker.BankerBehavior();
    EXPECT_EQ(Pending(banker), c.queued);
    EXPECT_EQ(banker.HeroSpeed, c.speed);
    EXPECT_EQ(banker.BankerAlarmed, 0);
    // A draw left over would mean that the decision skipped one of the expected choices.
    EXPECT_EQ(RandomScriptPending(), 0);
  }
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(BankerBehaviorTest, AStepWithEveryWayAheadClosedStopsFacingOn) {
  gCellWall[12][1] = clWallBottom;
  FillPassages();
  AbayFarAway();
  // The banker came walking right, so it may go up, right or down, and all three are closed. Left
  // is open but would be a step back, so it stays facing right (4).
  RandomScript({5});
  Decide(12, 1, 8);
  EXPECT_EQ(Pending(banker), (Actions{4}));
}

TEST_F(BankerBehaviorTest, AWalkBetweenTwoCellsGoesOnWithoutADecision) {
  AbayAt(6, 4, 500, 300);  // even with the protagonist right there
  // The loop state means that the frames ran out before the next cell was reached, so the same
  // walk is queued again. BankerClose stays 0 although the distance is 0, because nearness is not
  // even checked.
  Decide(6, 4, 10, clStateLoop);
  EXPECT_EQ(Pending(banker), (Actions{10}));
  EXPECT_EQ(banker.BankerClose, 0);
}

TEST_F(BankerBehaviorTest, NearTheProtagonistItFleesWithoutANewSpeed) {
  AbayAt(5, 3, 400, 200);  // up-left of (6, 4), 200 px away
  banker.HeroSpeed = 7;
  // Right and down lead away, and draw 1 takes down. The banker already faces down after action 5,
  // so walk 9 needs no turn before it.
  RandomScript({1});
  Decide(6, 4, 5);
  EXPECT_EQ(Pending(banker), (Actions{9}));
  EXPECT_EQ(banker.HeroSpeed, 7);
  EXPECT_EQ(banker.BankerAlarmed, 1);
  EXPECT_EQ(banker.BankerClose, 0);
}

TEST_F(BankerBehaviorTest, CorneredItFacesTheProtagonistOrGrabsItsHeadOrLooksAbout) {
  // (12, 8) below-right of the protagonist: right and down are the room's edges.
  AbayAt(11, 7, 1060, 660, 6);  // 80 px away, facing left
  // Under 100 px no draw decides: the protagonist faces left, so the banker turns from down to
  // right (11) and stays that way (4).
  Decide(12, 8, 0);
  EXPECT_EQ(Pending(banker), (Actions{11, 4}));  // turns to face right
  EXPECT_EQ(banker.BankerClose, 1);

  AbayAt(11, 7, 1000, 600, 6);  // 200 px away
  // Draw 0 chooses the grab and draw 2 the third of its pictures, 45 + 2 = 47, followed by the
  // stand.
  RandomScript({0, 2});
  Decide(12, 8, 0);
  EXPECT_EQ(Pending(banker), (Actions{47, 0}));
  // Draw 1 chooses looking about, the next 1 the direction up, and 0 the half turn by the left:
  // 13, 18, then the stay up.
  RandomScript({1, 1, 0});
  Decide(12, 8, 0);
  EXPECT_EQ(Pending(banker), (Actions{13, 18, 3}));
  EXPECT_EQ(banker.BankerClose, 0);
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(BankerBehaviorTest, ActionsThatAlwaysHaveAFollowUpAreReported) {
  AbayFarAway();
  // A turn, a kill, an idle and a grab are queued together with what follows them, so none should
  // end with an empty queue. If one does, the decision reports it and queues nothing; the messages
  // collect in one text in the order of the calls.
  for (uint32_t ended : {12u, 50u, 30u, 46u}) {
    Decide(6, 4, ended);
    EXPECT_TRUE(banker.StackEmpty());
  }
  EXPECT_EQ(gDiagnosticText,
            "; В BankerBehavior вызвана обработка gSetActionTurn!"
            "; В BankerBehavior вызвана обработка gSetActionKill!"
            "; В BankerBehavior передан набор, которого нет в условиях обработки!"
            "; В BankerBehavior передан набор, которого нет в условиях обработки!");
}

}  // namespace

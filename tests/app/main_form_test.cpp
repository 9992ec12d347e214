/*
 * Runs the main form on a HeadlessShell, which keeps virtual time and holds the screen image,
 * labels and messages for the tests to read. FormCreate comes first and shows the title,
 * shell.Activate() starts the timed load, and RunUntil then fires timers until its condition holds
 * or none are left. The room, its layers, the pointer's start and the clock source are global, so
 * the fixture resets the game around each test, and many tables reset it again for each case. The
 * last test skips window and load and feeds pointer positions straight to the form.
 */
#include "app/main_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/game_reset.h"
#include "app/state/frame_layers.h"
#include "app/state/room_grid.h"
#include "assets/room_placements.h"
#include "platform/desk/desk_pointer.h"
#include "platform/headless/headless_shell.h"
#include "platform/png/image_store.h"
#include "tests/support/synthetic_art.h"

namespace {

// One flat colour for the whole title, so a single pixel tells whether the title or the built room
// is in a bitmap.
constexpr uint32_t kTitleColor = Rgb(30, 60, 90);

class MainForm : public ::testing::Test {
 protected:
  void SetUp() override { ResetWithArt(); }
  void TearDown() override { ResetGame(); }

  // The game as at program start, the stand-in art (but the left-out names) registered.
  static void ResetWithArt(const std::vector<std::string>& leaveOut = {}) {
    ResetGame();
    test_art::RegisterAll(TheImageStore(), leaveOut);
    // The title is 1200 by 800, exactly a room of 12 by 8 cells at 100 pixels a cell, so at that
    // size it covers the scene to its last pixel.
    test_art::RegisterPicture(TheImageStore(), "title_start_1",
                              test_art::Solid(1200, 800, kTitleColor));
  }

  // Runs the shell until the form has loaded or the loop stops.
  static void RunUntilLoaded(HeadlessShell& shell, const TMainForm& form) {
    shell.RunUntil([&] { return form.Loaded(); });
  }
};

TEST(ModeFromArguments, SecondCharacterOfTheFirstArgumentDecides) {
  struct Case {
    std::vector<std::string> arguments;
    SaverMode mode;
  };
  // Only the first argument counts: "--window" has '-' as its second character and gives Run,
  // whatever the "/c" after it says. An argument too short to have a second character, such as "s"
  // or "", also gives Run, and the case of the letter does not matter.
  const Case cases[] = {
      {{}, SaverMode::Run},           {{"/s"}, SaverMode::Run},
      {{"s"}, SaverMode::Run},        {{""}, SaverMode::Run},
      {{"/c"}, SaverMode::Configure}, {{"/C:1234"}, SaverMode::Configure},
      {{"-c"}, SaverMode::Configure}, {{"/p", "1234"}, SaverMode::Preview},
      {{"/P"}, SaverMode::Preview},   {{"-p"}, SaverMode::Preview},
      {{"/x"}, SaverMode::Run},       {{"--window", "/c"}, SaverMode::Run},
      {{"-root"}, SaverMode::Run},    {{"-window-id", "0x400001"}, SaverMode::Run},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModeFromArguments(c.arguments), c.mode)
        << (c.arguments.empty() ? "<none>" : c.arguments.front());
  }
}

TEST_F(MainForm, SizesTheRoomAndCentresTheSceneOnTheScreen) {
  struct Case {
    ScreenSize screen;
    int cellsX, cellsY, left, top;
  };
  // Left and top are half of what the room leaves free on the screen. For 1366 x 768 the room is
  // 1200 x 700, so left is (1366 - 1200) / 2 = 83 and top is (768 - 700) / 2 = 34. At 800 x 600
  // the room is still 10 by 7 cells and larger than the screen, so both go negative: (800 - 1000)
  // / 2 = -100 and (600 - 700) / 2 = -50.
  const Case cases[] = {
      {{1920, 1080}, 12, 8, 360, 140}, {{1366, 768}, 12, 7, 83, 34},   {{1024, 768}, 10, 7, 12, 34},
      {{800, 600}, 10, 7, -100, -50},  {{1280, 1024}, 12, 8, 40, 112},
  };
  for (const Case& c : cases) {
    // The cell counts and layers are globals, so every case starts from a reset game before it
    // makes its own shell and form.
    ResetWithArt();
    HeadlessShell shell(c.screen);
    TMainForm form(shell, {"/s"}, 1);
    form.FormCreate();
    EXPECT_EQ(gCellsX, c.cellsX) << c.screen.width;
    EXPECT_EQ(gCellsY, c.cellsY) << c.screen.width;
    EXPECT_EQ(form.FrontScreenLeft(), c.left) << c.screen.width;
    EXPECT_EQ(form.FrontScreenTop(), c.top) << c.screen.width;
    EXPECT_EQ(shell.ShownScene().Width(), gCellsX * 100);
    EXPECT_TRUE(shell.WindowOpen());
  }
}

TEST_F(MainForm, AScaledScreenGetsTheRoomOfItsLogicalSizeAndScaledLabels) {
  struct Case {
    ScreenSize screen;
    // Without a value the shell settles the scale itself; the expected sizes for 3840 x 2160
    // correspond to a scale of 2.
    std::optional<double> scale;
    int cellsX, cellsY, shownWidth, shownHeight, left, top, loadLeft, fontHeight;
  };
  // The room is chosen from the screen size divided by the scale, then enlarged. 1920 x 1080 at
  // 1.5 is logically 1280 x 720, which gives 12 by 7 cells, shown as 1800 x 1050 at left (1920 -
  // 1800) / 2 = 60. The load label sits 16 logical pixels inside the scene, 60 + 24 = 84, and its
  // 20 pixel font becomes 30. At 0.4 the label's 6.4 is cut to 6.
  const Case cases[] = {
      {{3840, 2160}, std::nullopt, 12, 8, 2400, 1600, 720, 280, 752, 40},
      {{1920, 1080}, 1.5, 12, 7, 1800, 1050, 60, 15, 84, 30},
      {{400, 300}, 0.4, 10, 7, 400, 280, 0, 10, 6, 8},
  };
  for (const Case& c : cases) {
    ResetWithArt();
    HeadlessShell shell(c.screen, {12, 0, 0}, c.scale);
    TMainForm form(shell, {}, 1);
    form.FormCreate();
    shell.Activate();
    EXPECT_EQ(gCellsX, c.cellsX) << c.screen.width;
    EXPECT_EQ(gCellsY, c.cellsY) << c.screen.width;
    EXPECT_EQ(shell.ShownScene().Width(), c.shownWidth) << c.screen.width;
    EXPECT_EQ(shell.ShownScene().Height(), c.shownHeight) << c.screen.width;
    EXPECT_EQ(form.FrontScreenLeft(), c.left) << c.screen.width;
    EXPECT_EQ(form.FrontScreenTop(), c.top) << c.screen.width;
    // The scene fills its place on the screen, and nothing of it is cut off.
    const Bitmap& screen = shell.ScreenImage();
    EXPECT_EQ(screen.At(c.left, c.top), kTitleColor) << c.screen.width;
    EXPECT_EQ(screen.At(c.left + c.shownWidth - 1, c.top + c.shownHeight - 1), kTitleColor)
        << c.screen.width;
    EXPECT_EQ(form.LoadLabel().left, c.loadLeft) << c.screen.width;
    EXPECT_EQ(form.LoadLabel().pixelHeight, c.fontHeight) << c.screen.width;
  }
}

TEST_F(MainForm, ShowsTheTitleThenGrowsTheLoadCaptionAndStartsTheGame) {
  HeadlessShell shell({1920, 1080});
  TMainForm form(shell, {}, 7);
  form.FormCreate();
  // The title fills the scene; the screen outside it stays black.
  EXPECT_EQ(shell.ScreenImage().At(360, 140), kTitleColor);
  // The scene's last pixel: 360 + 1200 - 1 = 1559 across and 140 + 800 - 1 = 939 down.
  EXPECT_EQ(shell.ScreenImage().At(1559, 939), kTitleColor);
  EXPECT_EQ(shell.ScreenImage().At(359, 140), Rgb(0, 0, 0));

  shell.Activate();
  // The order of the labels matters to these checks: index 1 is the load caption, 2 the version,
  // and 0 a hidden label of 1000 by 600 that starts 100 pixels inside the scene. With the scene at
  // 360, 140 the load caption stands at 360 + 16 and 140 + 8.
  const auto& labels = shell.Labels();
  ASSERT_EQ(labels.size(), 4U);
  EXPECT_EQ(labels[1].caption, "Load.");
  EXPECT_EQ(labels[1].left, 376);
  EXPECT_EQ(labels[1].top, 148);
  EXPECT_EQ(labels[2].caption, "Ver. 0.8");
  EXPECT_EQ(labels[2].left, 360 + 1200 - 100);
  EXPECT_EQ(labels[2].top, 140 + 800 - 30);
  EXPECT_EQ(labels[3].left, 376);
  EXPECT_FALSE(labels[0].visible);
  EXPECT_EQ(labels[0].left, 460);
  EXPECT_EQ(labels[0].width, 1000);
  EXPECT_EQ(labels[0].height, 600);

  std::vector<std::string> captions;
  // The condition doubles as a probe: it is asked after each timer firing, so it collects the
  // caption as every load step leaves it.
  shell.RunUntil([&] {
    captions.push_back(shell.Labels()[1].caption);
    return form.Loaded();
  });
  // Each of the six steps adds three dots to "Load.", so the first caption seen has 3 more and the
  // last has 6 * 3 = 18.
  EXPECT_EQ(captions.back(), "Load." + std::string(18, '.'));
  EXPECT_EQ(captions.front(), "Load....");
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(shell.Labels()[i].visible) << i;
  EXPECT_EQ(shell.TickCount(), 30U);  // six steps, 5 ms apart
  // The room is built where the title was kept, but the screen shows the title until the
  // first frame replaces it.
  EXPECT_EQ(shell.ScreenImage().At(360, 939), kTitleColor);
  // Frame buffer pixel (0, 799) is the one shown at screen position (360, 939), since the scene
  // starts at (360, 140). The two checks therefore look at the same spot in the built room and on
  // the screen.
  EXPECT_NE(gFrameBuffer.At(0, 799), kTitleColor);

  // The first game tick copies a frame over the title.
  const int presentsBefore = shell.PresentCount();
  shell.RunUntil([&] { return shell.PresentCount() > presentsBefore; });
  EXPECT_NE(shell.ScreenImage().At(360, 939), kTitleColor);
}

// Records, at every change of the labels, what they say and whether the room is built yet.
class LabelWatchingShell : public HeadlessShell {
 public:
  using HeadlessShell::HeadlessShell;
  struct Shown {
    std::string caption;
    bool visible;
    bool roomBuilt;
  };
  // The base class runs first, so the shell's own labels are up to date before the entry is made.
  // The caption is copied because the labels go on changing, and the frame buffer is sampled at
  // this very moment, which ties each label change to the state of the room.
  void ShowLabels(const std::vector<const Label*>& labels) override {
    HeadlessShell::ShowLabels(labels);
    history.push_back(
        {labels[1]->caption, labels[1]->visible, gFrameBuffer.At(0, 799) != kTitleColor});
  }
  std::vector<Shown> history;
};

TEST_F(MainForm, TheLastDotsStayWhileTheRoomIsBuiltAndTheLabelsGoAfterIt) {
  LabelWatchingShell shell({1920, 1080});
  TMainForm form(shell, {}, 7);
  form.FormCreate();
  shell.Activate();
  RunUntilLoaded(shell, form);
  const auto& history = shell.history;
  // Guards the index below: with fewer than two entries, size() - 2 would wrap round, as the size
  // is unsigned.
  ASSERT_GE(history.size(), 2U);
  const auto& last = history.back();
  const auto& before = history[history.size() - 2];
  EXPECT_EQ(before.caption, "Load." + std::string(18, '.'));
  EXPECT_TRUE(before.visible);
  EXPECT_FALSE(before.roomBuilt) << "all 18 dots are shown before the last step builds the room";
  EXPECT_FALSE(last.visible);
  EXPECT_TRUE(last.roomBuilt) << "the labels go once the room is built";
}

TEST_F(MainForm, ARedrawBeforeTheFirstGameTickShowsTheTitle) {
  HeadlessShell shell({1920, 1080});
  TMainForm form(shell, {}, 7);
  form.FormCreate();
  shell.Activate();
  RunUntilLoaded(shell, form);
  shell.Resume();  // the window drawn again from what it shows
  EXPECT_EQ(shell.ScreenImage().At(360, 939), kTitleColor);
  EXPECT_EQ(shell.ScreenImage().At(1559, 140), kTitleColor);
  const int presentsBefore = shell.PresentCount();
  shell.RunUntil([&] { return shell.PresentCount() > presentsBefore; });
  // Once a game frame has been presented, the same redraw must bring back the room and not the
  // title.
  shell.Resume();
  EXPECT_NE(shell.ScreenImage().At(360, 939), kTitleColor);
}

TEST_F(MainForm, AResizedWindowCentresTheSameRoomAgainAndMovesTheLabels) {
  struct Case {
    const char* what;
    // Chooses the phase in which the resize arrives: the load takes six firings, so 3 falls inside
    // it and 40 well after it.
    int ticksBefore;  // timer firings before the window changes: 0 before activation
    ScreenSize screen;
    double scale;
    int left, top, loadLeft, fontHeight;
  };
  // The scene keeps its 12 by 8 cells and is only placed anew. On 1024 x 768 a new form would take
  // 10 by 7 cells, but here the 1200 x 800 scene stays and is cropped: left is (1024 - 1200) / 2 =
  // -88, top (768 - 800) / 2 = -16, and the load label follows to -88 + 16 = -72.
  const Case cases[] = {
      {"before activation", 0, {1280, 1024}, 1.0, 40, 112, 56, 20},
      {"during the load", 3, {1280, 1024}, 1.0, 40, 112, 56, 20},
      {"once the game runs", 40, {1280, 1024}, 1.0, 40, 112, 56, 20},
      {"a smaller screen crops the scene", 40, {1024, 768}, 1.0, -88, -16, -72, 20},
      {"a new scale", 40, {3840, 2160}, 2.0, 720, 280, 752, 40},
  };
  for (const Case& c : cases) {
    ResetWithArt();
    HeadlessShell shell({1920, 1080});
    TMainForm form(shell, {}, 5);
    form.FormCreate();
    if (c.ticksBefore > 0) {
      shell.Activate();
      int firings = 0;
      // The condition counts its own calls and turns true on the last one wanted, so the loop
      // stops after exactly that many firings.
      shell.RunUntil([&] { return ++firings == c.ticksBefore; });
    }
    shell.ResizeWindow(c.screen, c.scale);
    if (c.ticksBefore == 0) shell.Activate();
    EXPECT_EQ(gCellsX, 12) << c.what;  // the room stays as it was built
    EXPECT_EQ(gCellsY, 8) << c.what;
    EXPECT_EQ(form.FrontScreenLeft(), c.left) << c.what;
    EXPECT_EQ(form.FrontScreenTop(), c.top) << c.what;
    const int width = static_cast<int>(1200 * c.scale);
    EXPECT_EQ(shell.ShownScene().Width(), width) << c.what;
    // The scene is drawn whole at its new place, the rest of the window black.
    const Bitmap& screen = shell.ScreenImage();
    // A cropped scene starts off the screen, so the probe is clamped to the visible part: for left
    // -88 it reads column 2.
    const int inside = std::max(c.left, 0) + 2;
    EXPECT_NE(screen.At(inside, std::max(c.top, 0) + 300), Rgb(0, 0, 0)) << c.what;
    // The black strips are checked only where they exist. A cropped scene has none, and reading
    // beside it would fall outside the screen image: -88 - 1 on the left, -88 + 1200 = 1112 on a
    // width of 1024 on the right.
    if (c.left > 0) {
      EXPECT_EQ(screen.At(c.left - 1, c.top + 10), Rgb(0, 0, 0)) << c.what;
    }
    if (c.left + width < c.screen.width) {
      EXPECT_EQ(screen.At(c.left + width, c.top + 10), Rgb(0, 0, 0)) << c.what;
    }
    {
      EXPECT_EQ(form.LoadLabel().left, c.loadLeft) << c.what;
      EXPECT_EQ(form.LoadLabel().pixelHeight, c.fontHeight) << c.what;
      EXPECT_EQ(shell.Labels()[1].left, c.loadLeft) << c.what;
    }
    // The game goes on in the new place.
    int firings = 0;
    // Sixty more firings leave time for the whole load, so the form must be loaded even where the
    // resize came before the first step.
    shell.RunUntil([&] { return ++firings == 60; });
    EXPECT_TRUE(form.Loaded()) << c.what;
    EXPECT_FALSE(shell.Terminated()) << c.what;
  }
}

TEST_F(MainForm, ResumingTheGameBringsTheClockUpToDate) {
  HeadlessShell shell({1920, 1080}, {9, 5, 59});
  TMainForm form(shell, {}, 1);
  form.FormCreate();
  shell.Activate();
  int firings = 0;
  shell.RunUntil([&] { return ++firings == 40; });
  ASSERT_TRUE(form.Loaded());
  // Copies the block of pixels from the first hour digit to the last second digit. The offset is
  // where the scene starts in the image, 360, 140 on the screen and 0, 0 in the background layer,
  // so blocks from both can be compared pixel by pixel at scale 1.
  const auto digits = [&](const Bitmap& image, int left, int top) {
    std::vector<uint32_t> pixels;
    for (int y = room_placement::kDigitTop; y < room_placement::kDigitTop + 26; ++y) {
      for (int x = room_placement::kHourDigitX[0]; x < room_placement::kSecondDigitX[1] + 11; ++x) {
        pixels.push_back(image.At(left + x, top + y));
      }
    }
    return pixels;
  };
  const std::vector<uint32_t> shown = digits(shell.ScreenImage(), 360, 140);
  // Hours went by while the display was off.
  SetTimeOfDaySource([] { return TimeOfDay{23, 59, 58}; });
  shell.Resume();
  // The time is drawn again into the room and shown at once.
  EXPECT_NE(digits(shell.ScreenImage(), 360, 140), shown);
  EXPECT_EQ(digits(shell.ScreenImage(), 360, 140), digits(gBackgroundLayer, 0, 0));
}

// A desk change may move the pointer without the user (off a monitor that went): the
// position after it is a new start, and moves are measured from there.
TEST_F(MainForm, ADeskChangeTakesThePointersStartAgain) {
  struct Case {
    const char* what;
    bool deskChanged;
    bool ends;
  };
  // Both cases jump from 2500 to 900. Without a desk change that is a move of 1600 pixels and ends
  // the saver. With one, 900, 500 becomes the new start, so 902, 501 is within the limit and 906,
  // six pixels away, ends it.
  const Case cases[] = {{"the pointer moved by the system", true, false},
                        {"the same jump by the user", false, true}};
  for (const Case& c : cases) {
    ResetWithArt();
    HeadlessShell shell({1920, 1080});
    TMainForm form(shell, {}, 1);
    form.FormCreate();
    shell.Activate();
    shell.MoveMouse(2500, 500);
    if (c.deskChanged) shell.ChangeDesk();
    shell.MoveMouse(900, 500);
    EXPECT_EQ(shell.Terminated(), c.ends) << c.what;
    // A form that has ended has nothing more to show, so the jitter checks apply only to the case
    // that survived the jump.
    if (shell.Terminated()) continue;
    shell.MoveMouse(902, 501);
    EXPECT_FALSE(shell.Terminated()) << c.what << ": jitter after the change ended it";
    shell.MoveMouse(906, 500);
    EXPECT_TRUE(shell.Terminated()) << c.what << ": a real move after the change did not end it";
  }
}

TEST_F(MainForm, TheWallClockReadsTheShellsTimeWhileTheFormLives) {
  const auto hms = [](TimeOfDay t) { return std::array{t.hour, t.minute, t.second}; };
  const std::array start{9, 5, 59};
  HeadlessShell shell({1920, 1080}, {9, 5, 59});
  {
    // The inner block destroys the form while the shell still lives, so the check after it sees
    // what the clock reads once the form has let go of it.
    TMainForm form(shell, {}, 1);
    form.FormCreate();
    shell.Activate();
    EXPECT_EQ(hms(CurrentTimeOfDay()), start);
    int firings = 0;
    shell.RunUntil([&] { return ++firings == 60; });  // over two seconds of virtual time
    EXPECT_EQ(hms(CurrentTimeOfDay()), hms(shell.LocalTime()));
    EXPECT_NE(hms(CurrentTimeOfDay()), start);
  }
  // The shell may be gone with its form: the clock no longer reads it.
  EXPECT_EQ(hms(CurrentTimeOfDay()), (std::array{0, 0, 0}));
}

TEST_F(MainForm, ASecondActivationAfterLoadingChangesNothing) {
  HeadlessShell shell({1920, 1080});
  TMainForm form(shell, {}, 3);
  form.FormCreate();
  shell.Activate();
  RunUntilLoaded(shell, form);
  // Loading has used up its six steps, and one more call would yield "StartLoadStep error!". The
  // thirty firings that follow give a wrongly restarted load time to show that text or bring a
  // label back.
  shell.Activate();
  int ticks = 0;
  shell.RunUntil([&] { return ++ticks == 30; });
  for (const Label& label : shell.Labels()) {
    EXPECT_FALSE(label.visible) << label.caption;
    EXPECT_NE(label.caption, "StartLoadStep error!");
  }
  EXPECT_FALSE(shell.Terminated());
}

TEST_F(MainForm, AMissingPictureStopsTheLoadOnTheTitleWithItsMessage) {
  ResetWithArt({"bankir_walk_left_3"});
  HeadlessShell shell({1920, 1080});
  TMainForm form(shell, {}, 3);
  form.FormCreate();
  shell.Activate();
  // RunUntil returns false here because the failed step leaves no timer running: neither the load
  // nor the game goes on.
  EXPECT_FALSE(shell.RunUntil([&] { return form.Loaded(); }));  // the timers run dry
  EXPECT_FALSE(form.Loaded());
  EXPECT_TRUE(form.ErrorLabel().visible);
  // The caption carries its "; " separator even though no earlier message stands before it.
  EXPECT_EQ(form.ErrorLabel().caption, "; Resource \"bankir_walk_left_3\" not found");
  EXPECT_TRUE(form.LoadLabel().visible);
}

TEST_F(MainForm, ConfigurationShowsItsMessageAndPreviewEndsAtOnce) {
  for (const char* argument : {"/c", "/C:1234", "/p"}) {
    HeadlessShell shell({1920, 1080});
    TMainForm form(shell, {argument}, std::nullopt);
    form.FormCreate();
    EXPECT_FALSE(shell.WindowOpen()) << argument;
    // No window opens in these modes, so the activation is given to the form directly and not
    // through the shell. It is the activation that ends the program, after the message in
    // configuration mode.
    form.FormActivate();
    EXPECT_TRUE(shell.Terminated()) << argument;
    const bool configure = argument[1] == 'c' || argument[1] == 'C';
    EXPECT_EQ(shell.ShownMessages(),
              configure ? std::vector<std::string>{"There are no configurable options"}
                        : std::vector<std::string>{})
        << argument;
  }
}

TEST_F(MainForm, InputEndsTheSaver) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> moves;
    bool key, click, close;
    bool ends;
  };
  // The limit is more than five pixels on one axis, each axis by itself: (505, 395) is five away
  // on both and does not end the saver. A start of 0, 0 counts as none recorded, so in that case
  // (100, 100) becomes the start and (103, 103) is only three away; otherwise the jump to 100
  // would have ended it.
  const Case cases[] = {
      {"first move never exits", {{500, 400}}, false, false, false, false},
      {"five pixels is no move", {{500, 400}, {505, 395}}, false, false, false, false},
      {"six pixels right", {{500, 400}, {506, 400}}, false, false, false, true},
      {"six pixels up", {{500, 400}, {500, 394}}, false, false, false, true},
      // Measured from the first position, not the last: 504 then 509 exits.
      {"the start is never moved", {{500, 400}, {504, 400}, {509, 400}}, false, false, false, true},
      {"a start at 0,0 is not kept", {{0, 0}, {100, 100}, {103, 103}}, false, false, false, false},
      {"a key", {}, true, false, false, true},
      {"a mouse button", {}, false, true, false, true},
      {"closing the window", {}, false, false, true, true},
  };
  for (const Case& c : cases) {
    ResetWithArt();
    HeadlessShell shell({1920, 1080});
    TMainForm form(shell, {}, 1);
    form.FormCreate();
    shell.Activate();
    for (const auto& [x, y] : c.moves) shell.MoveMouse(x, y);
    if (c.key) shell.PressKey(32);
    if (c.click) shell.PressMouse(1, 10, 10);
    if (c.close) shell.CloseWindow();
    EXPECT_EQ(shell.Terminated(), c.ends) << c.what;
  }
}

}  // namespace

// Pointer positions reach the form counted from the desk's corner, whichever monitor's
// window reports them: moves of a pixel or two are jitter on every monitor of every desk,
// and six pixels end the saver, also on a monitor left of or above the primary (whose
// window positions would be negative on the desk).
TEST_F(MainForm, JitterOnAnyMonitorOfADeskKeepsTheSaverAndSixPixelsEndIt) {
  struct Desk {
    const char* what;
    std::vector<Monitor> monitors;
  };
  const Rect hd{0, 0, 1920, 1080};
  // Areas are given as left, top, right, bottom with the primary's corner at 0, 0, so monitors to
  // the left or above have negative edges. Counted from the desk's corner, point 7, 7 of the
  // primary beside the left monitor lies at 1280 + 7 = 1287 across.
  const Desk desks[] = {
      {"second monitor left", {{hd, true, "P"}, {{-1280, 0, 0, 1024}, false, "L"}}},
      {"second monitor above", {{hd, true, "P"}, {{0, -1080, 1920, 0}, false, "A"}}},
      {"second monitor right", {{hd, true, "P"}, {{1920, 0, 3200, 1024}, false, "R"}}},
      {"second monitor below", {{hd, true, "P"}, {{200, 1080, 1480, 2104}, false, "B"}}},
      {"negative origins both ways",
       {{hd, true, "P"},
        {{-3840, -2160, 0, 0}, false, "N"},
        {{1920, -300, 3200, 724}, false, "R"}}},
      {"different scales",
       {{{0, 0, 3840, 2160}, true, "P", 2.0}, {{-1920, 200, 0, 1280}, false, "L", 1.0}}},
  };
  struct Move {
    int dx, dy;
    bool ends;
  };
  const Move moves[] = {{1, 0, false}, {-1, 2, false}, {2, -2, false}, {-2, 1, false},
                        {6, 0, true},  {0, -6, true},  {-6, 0, true},  {0, 6, true}};
  for (const Desk& desk : desks) {
    const DeskPointer pointer(desk.monitors);
    for (const Monitor& monitor : desk.monitors) {
      // Near the monitor's top-left corner, where the numbers are smallest, and mid-way.
      for (const auto& [x, y] : {std::pair{7, 7}, std::pair{monitor.area.Width() / 2, 300}}) {
        for (const Move& move : moves) {
          SCOPED_TRACE(std::string(desk.what) + ", monitor " + monitor.name + " at " +
                       std::to_string(x) + "," + std::to_string(y) + " moved " +
                       std::to_string(move.dx) + "," + std::to_string(move.dy));
          // The rule alone: no window, no load; no first position recorded yet.
          gMouseStartX = 0;
          gMouseStartY = 0;
          HeadlessShell shell({1, 1});
          TMainForm form(shell, {}, 1);
          const DeskPoint start = pointer.FromWindow(monitor.area, x, y);
          EXPECT_GE(start.x, 0);
          EXPECT_GE(start.y, 0);
          // With no start recorded, this first position only becomes the start; the second call is
          // measured against it and decides whether the saver ends.
          form.FormMouseMove(start.x, start.y);
          const DeskPoint moved = pointer.FromWindow(monitor.area, x + move.dx, y + move.dy);
          form.FormMouseMove(moved.x, moved.y);
          EXPECT_EQ(shell.Terminated(), move.ends);
        }
      }
    }
  }
}

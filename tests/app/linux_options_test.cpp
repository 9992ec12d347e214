#include "app/linux_options.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Target = LinuxOptions::Target;

struct OptionsCase {
  const char* name;
  std::vector<std::string> arguments;
  // The variable's text, handed to the parser as its second argument; null stands for a variable
  // that is not set.
  const char* xscreensaverWindow;
  Target target;
  // Compared only when the target is ForeignWindow; rows with other targets put 0 here.
  uint64_t windowId;
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name on
// failure instead of the struct's bytes.
void PrintTo(const OptionsCase& c, std::ostream* out) {
  *out << c.name;
}

class LinuxOptionsTable : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(LinuxOptionsTable, ChoosesTheWindowToDrawIn) {
  const OptionsCase& c = GetParam();
  const LinuxOptions options = ParseLinuxOptions(c.arguments, c.xscreensaverWindow);
  EXPECT_EQ(options.target, c.target);
  if (c.target == Target::ForeignWindow) {
    EXPECT_EQ(options.windowId, c.windowId);
  }
}

// A window id given as an option wins over the variable: "-window-id 5" with "77" draws in window
// 5. The variable in turn wins over -root. A variable that is no number falls back to the full
// screen without an error, unlike a bad option. The closing lambda makes the case's name part of
// the test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinuxOptionsTable,
    ::testing::Values(
        OptionsCase{"NothingIsFullScreen", {"/s"}, nullptr, Target::FullScreen, 0},
        OptionsCase{"Window", {"--window"}, nullptr, Target::Window, 0},
        OptionsCase{
            "WindowIdHex", {"-window-id", "0x2a00007"}, nullptr, Target::ForeignWindow, 0x2a00007},
        OptionsCase{"WindowIdDecimal", {"--window-id", "42"}, nullptr, Target::ForeignWindow, 42},
        OptionsCase{
            "WindowIdAfterEquals", {"--window-id=0x2a"}, nullptr, Target::ForeignWindow, 42},
        OptionsCase{"Variable", {}, "0x400001", Target::ForeignWindow, 0x400001},
        OptionsCase{"VariableLeadingZeroIsDecimal", {}, "010", Target::ForeignWindow, 10},
        OptionsCase{"BadVariableIsIgnored", {}, "none", Target::FullScreen, 0},
        OptionsCase{"VariableWithBlanksIsIgnored", {}, " 77", Target::FullScreen, 0},
        OptionsCase{"Root", {"-root"}, nullptr, Target::RootWindow, 0},
        // xscreensaver passes -root and names its own window in the variable.
        OptionsCase{"RootUnderXscreensaver", {"-root"}, "77", Target::ForeignWindow, 77},
        OptionsCase{"ArgumentBeatsVariable", {"-window-id", "5"}, "77", Target::ForeignWindow, 5}),
    [](const auto& test) { return std::string(test.param.name); });

// Numbers are decimal (a leading zero is no octal) or 0x hexadecimal, apart or after "=".
TEST(LinuxOptions, ReadsTheSeed) {
  // Returns the seed still wrapped in its optional, so that a seed of 0 can be told from no seed
  // at all.
  const auto seed = [](const std::vector<std::string>& arguments) {
    return ParseLinuxOptions(arguments, nullptr).seed;
  };
  EXPECT_EQ(seed({"/s", "--seed", "1234"}), 1234U);
  EXPECT_EQ(seed({"--seed", "0"}), 0U);
  EXPECT_EQ(seed({"--seed", "010"}), 10U);
  EXPECT_EQ(seed({"--seed", "0x10"}), 16U);
  EXPECT_EQ(seed({"--seed", "0XfF"}), 255U);
  EXPECT_EQ(seed({"--seed=5"}), 5U);
  // The largest 64-bit number is accepted; one more is refused by the SeedTooLarge case below.
  EXPECT_EQ(seed({"--seed", "18446744073709551615"}), UINT64_MAX);
  EXPECT_FALSE(seed({"/s"}).has_value());
}

// The name is kept as text, with one dash or two before the option and the value apart or after
// "=".
TEST(LinuxOptions, ReadsTheDisplay) {
  EXPECT_EQ(ParseLinuxOptions({"-display", ":77"}, nullptr).display, ":77");
  EXPECT_EQ(ParseLinuxOptions({"-root", "--display=host:1.0"}, nullptr).display, "host:1.0");
  EXPECT_FALSE(ParseLinuxOptions({"/s"}, nullptr).display.has_value());
}

// Minutes, whole or with decimals, to the millisecond.
TEST(LinuxOptions, ReadsTheIdleTime) {
  const auto idle = [](const std::vector<std::string>& arguments) {
    return ParseLinuxOptions(arguments, nullptr).idle;
  };
  EXPECT_EQ(idle({"--idle", "10"}), std::chrono::minutes(10));
  EXPECT_EQ(idle({"--idle", "0.02"}), std::chrono::milliseconds(1200));
  EXPECT_EQ(idle({"--idle=1.5"}), std::chrono::seconds(90));
  EXPECT_EQ(idle({"--idle", "007"}), std::chrono::minutes(7));
  EXPECT_EQ(idle({"--idle", "0.00001"}), std::chrono::milliseconds(1));
  EXPECT_EQ(idle({"--idle", "10080"}), std::chrono::hours(7 * 24));
  EXPECT_FALSE(idle({"/s"}).has_value());
}

// What the full-screen saver passes to the process it starts for another monitor.
TEST(LinuxOptions, ReadsAMonitorsRoom) {
  // The value reads width x height, then the signed left and top after a plus each, then scale,
  // seed and monitor name. Left -1280 plus width 1280 gives the right edge 0, and top 0 plus
  // height 1024 gives the bottom edge 1024.
  const std::optional<MonitorRoom> room =
      ParseLinuxOptions({"/s", "--monitor-room=1280x1024+-1280+0,1.25,7,DUMMY1"}, nullptr)
          .monitorRoom;
  // Stops the test here when the room is absent, since the lines below dereference the optional.
  ASSERT_TRUE(room.has_value());
  EXPECT_EQ(room->monitor, "DUMMY1");
  EXPECT_EQ(room->area, (Rect{-1280, 0, 0, 1024}));
  EXPECT_EQ(room->scale, 1.25);
  EXPECT_EQ(room->seed, 7U);
  EXPECT_FALSE(ParseLinuxOptions({"/s"}, nullptr).monitorRoom.has_value());
}

// A malformed value of the program's own options is an error naming the option, not a
// silent fall back to the defaults.
struct MalformedCase {
  const char* name;
  std::vector<std::string> arguments;
  // Compared as a whole. It names the option with as many dashes as the argument had, so
  // "-window-id" and "--window-id" give different messages.
  const char* message;
};
void PrintTo(const MalformedCase& c, std::ostream* out) {
  *out << c.name;
}

class MalformedOptions : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedOptions, AreRefusedNamingTheOption) {
  try {
    ParseLinuxOptions(GetParam().arguments, nullptr);
    // Reached only when nothing was thrown. An exception of another type passes the handler below
    // and fails the test as well.
    ADD_FAILURE() << "accepted";
  } catch (const UsageError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedOptions,
    ::testing::Values(
        MalformedCase{"SeedWord",
                      {"--seed", "abc"},
                      "--seed needs a number (decimal or 0x hexadecimal), not \"abc\""},
        MalformedCase{"SeedNegative",
                      {"/s", "--seed", "-3"},
                      "--seed needs a number (decimal or 0x hexadecimal), not \"-3\""},
        MalformedCase{"SeedTooLarge",
                      {"--seed", "18446744073709551616"},
                      "--seed needs a number (decimal or 0x hexadecimal), not "
                      "\"18446744073709551616\""},
        MalformedCase{
            "SeedWithoutValue", {"--seed"}, "--seed needs a number (decimal or 0x hexadecimal)"},
        MalformedCase{"SeedWithLeadingBlank",
                      {"--seed", " -1"},
                      "--seed needs a number (decimal or 0x hexadecimal), not \" -1\""},
        MalformedCase{"SeedWithTrailingBlank",
                      {"--seed", "5 "},
                      "--seed needs a number (decimal or 0x hexadecimal), not \"5 \""},
        MalformedCase{"SeedWithPlus",
                      {"--seed", "+5"},
                      "--seed needs a number (decimal or 0x hexadecimal), not \"+5\""},
        MalformedCase{"SeedHexWithoutDigits",
                      {"--seed", "0x"},
                      "--seed needs a number (decimal or 0x hexadecimal), not \"0x\""},
        MalformedCase{"SeedHexWithSign",
                      {"--seed", "0x-1"},
                      "--seed needs a number (decimal or 0x hexadecimal), not \"0x-1\""},
        MalformedCase{"SeedEmptyAfterEquals",
                      {"--seed="},
                      "--seed needs a number (decimal or 0x hexadecimal), not \"\""},
        MalformedCase{"FlagWithValue", {"--window=yes"}, "--window takes no value, not \"yes\""},
        MalformedCase{"DisplayWithoutValue", {"-display"}, "-display needs an X display name"},
        MalformedCase{"DisplayEmpty", {"--display="}, "--display needs an X display name"},
        MalformedCase{"WindowIdWord",
                      {"-window-id", "garbage"},
                      "-window-id needs an X window id (decimal or 0x hexadecimal), not "
                      "\"garbage\""},
        MalformedCase{"WindowIdTrailingText",
                      {"--window-id", "0x2a00007x"},
                      "--window-id needs an X window id (decimal or 0x hexadecimal), not "
                      "\"0x2a00007x\""},
        MalformedCase{"WindowIdZero",
                      {"-window-id", "0"},
                      "-window-id needs an X window id (decimal or 0x hexadecimal), not \"0\""},
        MalformedCase{"MonitorRoomMalformed",
                      {"/s", "--monitor-room=1920x1080,1,5"},
                      "--monitor-room needs a monitor's room, not \"1920x1080,1,5\""},
        MalformedCase{
            "MonitorRoomWithoutValue", {"--monitor-room"}, "--monitor-room needs a monitor's room"},
        MalformedCase{
            "BackendUnknown", {"--backend=mir"}, "--backend needs x11 or wayland, not \"mir\""},
        MalformedCase{"BackendWithoutValue", {"--backend"}, "--backend needs x11 or wayland"},
        MalformedCase{"WindowIdWithoutValue",
                      {"-window-id"},
                      "-window-id needs an X window id (decimal or 0x hexadecimal)"}),
    [](const auto& test) { return std::string(test.param.name); });

// Minutes are digits with at most one decimal point between digits, above 0 once rounded
// to the millisecond and at most a week.
TEST(LinuxOptions, RefusesMalformedIdleTimes) {
  const std::string needs =
      "--idle needs minutes, a number above 0 and at most 10080 such as 10 or 0.5";
  for (const char* value : {"0", "0.0", "0.000001", "10080.01", "-5", "+5", "1e3", "1,5", ".5",
                            "5.", "1.2.3", " 5", "5 ", "inf", "nan", "0x10", ""}) {
    try {
      ParseLinuxOptions({"--idle", value}, nullptr);
      ADD_FAILURE() << "accepted \"" << value << '"';
    } catch (const UsageError& error) {
      EXPECT_EQ(std::string(error.what()), needs + ", not \"" + value + "\"");
    }
  }
  EXPECT_THROW(ParseLinuxOptions({"--idle"}, nullptr), UsageError);
}

TEST(LinuxOptions, ChoosesWaylandForACompositorUnlessAnX11TargetIsGiven) {
  using Backend = LinuxOptions::Backend;
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    const char* xscreensaverWindow;
    const char* waylandDisplay;
    Backend backend;
  };
  const Case cases[] = {
      {"a compositor named", {"/s"}, nullptr, "wayland-1", Backend::Wayland},
      {"no compositor", {"/s"}, nullptr, nullptr, Backend::X11},
      {"an empty name is none", {"/s"}, nullptr, "", Backend::X11},
      {"the root window", {"-root"}, nullptr, "wayland-1", Backend::X11},
      {"a host window", {"-window-id", "0x2a"}, nullptr, "wayland-1", Backend::X11},
      {"xscreensaver's window", {}, "0x2a", "wayland-1", Backend::X11},
      {"an X display", {"-display", ":1"}, nullptr, "wayland-1", Backend::X11},
      {"a normal window", {"--window"}, nullptr, "wayland-1", Backend::X11},
      {"a monitor's room of a Wayland saver",
       {"--monitor-room=1280x1024+-1280+0,1,5,SIDE", "--backend=wayland"},
       nullptr,
       "wayland-1",
       Backend::Wayland},
      {"a monitor's room of an X11 saver",
       {"--monitor-room=1280x1024+-1280+0,1,5,SIDE", "--backend=x11"},
       nullptr,
       "wayland-1",
       Backend::X11},
      {"X11 asked for", {"--backend", "x11"}, nullptr, "wayland-1", Backend::X11},
      {"Wayland asked for", {"--backend=wayland"}, nullptr, nullptr, Backend::Wayland},
  };
  for (const Case& c : cases) {
    const LinuxOptions options = ParseLinuxOptions(c.arguments, c.xscreensaverWindow);
    EXPECT_EQ(ChosenBackend(options, c.waylandDisplay), c.backend) << c.what;
  }
}

// Arguments are read from left to right, and help or version ends the reading. In "--window
// --version --seed" the last option lacks its value, yet no error arises because it is not
// reached.
TEST(LinuxOptions, HelpAndVersionWinOverWhatFollows) {
  using Action = LinuxOptions::Action;
  EXPECT_EQ(ParseLinuxOptions({"--help"}, nullptr).action, Action::ShowHelp);
  EXPECT_EQ(ParseLinuxOptions({"-h"}, nullptr).action, Action::ShowHelp);
  EXPECT_EQ(ParseLinuxOptions({"--window", "--version", "--seed"}, nullptr).action,
            Action::ShowVersion);
  EXPECT_EQ(ParseLinuxOptions({"/s", "--window"}, nullptr).action, Action::Run);
  // What comes first counts: a broken option before --help is still an error.
  EXPECT_THROW(ParseLinuxOptions({"--seed", "x", "--help"}, nullptr), UsageError);
  // A value is a value, even one that looks like an option.
  EXPECT_THROW(ParseLinuxOptions({"--seed", "--help"}, nullptr), UsageError);
}

}  // namespace

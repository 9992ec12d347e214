#include "app/linux_options.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Target = LinuxOptions::Target;

struct OptionsCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* xscreensaverWindow;
  Target target;
  uint64_t windowId;
};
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

INSTANTIATE_TEST_SUITE_P(
    Cases, LinuxOptionsTable,
    ::testing::Values(
        OptionsCase{"NothingIsFullScreen", {"/s"}, nullptr, Target::FullScreen, 0},
        OptionsCase{"Window", {"--window"}, nullptr, Target::Window, 0},
        OptionsCase{
            "WindowIdHex", {"-window-id", "0x2a00007"}, nullptr, Target::ForeignWindow, 0x2a00007},
        OptionsCase{"WindowIdDecimal", {"--window-id", "42"}, nullptr, Target::ForeignWindow, 42},
        OptionsCase{
            "WindowIdGarbageIsIgnored", {"-window-id", "x1"}, nullptr, Target::FullScreen, 0},
        OptionsCase{"WindowIdWithoutValue", {"-window-id"}, nullptr, Target::FullScreen, 0},
        OptionsCase{"Variable", {}, "0x400001", Target::ForeignWindow, 0x400001},
        OptionsCase{"BadVariableIsIgnored", {}, "none", Target::FullScreen, 0},
        OptionsCase{"Root", {"-root"}, nullptr, Target::RootWindow, 0},
        // xscreensaver passes -root and names its own window in the variable.
        OptionsCase{"RootUnderXscreensaver", {"-root"}, "77", Target::ForeignWindow, 77},
        OptionsCase{"ArgumentBeatsVariable", {"-window-id", "5"}, "77", Target::ForeignWindow, 5}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LinuxOptions, ReadsTheSeed) {
  EXPECT_EQ(ParseLinuxOptions({"/s", "--seed", "1234"}, nullptr).seed, 1234U);
  EXPECT_FALSE(ParseLinuxOptions({"--seed", "-3"}, nullptr).seed.has_value());
  EXPECT_FALSE(ParseLinuxOptions({"/s"}, nullptr).seed.has_value());
}

}  // namespace

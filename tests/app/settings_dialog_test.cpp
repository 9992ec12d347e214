/*
 * Table test of how command-line arguments yield the settings dialog's handle: each case pairs an
 * argument list with the handle expected, or with nullopt where none may be read.
 */
#include "app/settings_dialog.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct DialogCase {
  const char* name;
  std::vector<std::string> arguments;
  // Zero counts as no handle, so it is expected as nullopt and not as 0.
  std::optional<uint64_t> dialog;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// in place of the raw bytes.
void PrintTo(const DialogCase& c, std::ostream* out) {
  *out << c.name;
}

class SettingsDialogTable : public ::testing::TestWithParam<DialogCase> {};

TEST_P(SettingsDialogTable, IsReadOnlyFromAWholeDecimalHandle) {
  EXPECT_EQ(SettingsDialogFromArguments(GetParam().arguments), GetParam().dialog);
}

// The lambda at the end turns each name into the test's suffix, so names must be unique and hold
// only letters, digits or underscores. LargestHandle is 2^64 - 1 and TooLarge one more, which must
// be refused and not wrap round to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDialogTable,
    ::testing::Values(DialogCase{"Colon", {"/c:1234"}, 1234},
                      DialogCase{"SecondArgument", {"/c", "1234"}, 1234},
                      DialogCase{"UpperCaseAndDash", {"-C:65570"}, 65570},
                      DialogCase{"LargestHandle", {"/c:18446744073709551615"}, UINT64_MAX},
                      DialogCase{"NoHandle", {"/c"}, std::nullopt},
                      DialogCase{"EmptyAfterColon", {"/c:"}, std::nullopt},
                      DialogCase{"EmptySecondArgument", {"/c", ""}, std::nullopt},
                      DialogCase{"NotANumber", {"/c:abc"}, std::nullopt},
                      DialogCase{"TrailingText", {"/c:12x4"}, std::nullopt},
                      DialogCase{"Signed", {"/c:-12"}, std::nullopt},
                      DialogCase{"Hexadecimal", {"/c:0x1f"}, std::nullopt},
                      DialogCase{"Zero", {"/c:0"}, std::nullopt},
                      DialogCase{"TooLarge", {"/c:18446744073709551616"}, std::nullopt},
                      // Only the colon or a separate argument sets the handle apart from the mode.
                      DialogCase{"Glued", {"/c1234"}, std::nullopt},
                      DialogCase{"ColonAndSecondArgument", {"/c:", "1234"}, std::nullopt},
                      DialogCase{"PreviewWindowIsNoDialog", {"/p", "1234"}, std::nullopt},
                      DialogCase{"RunModeHasNone", {"/s", "1234"}, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace

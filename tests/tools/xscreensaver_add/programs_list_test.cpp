/*
 * Checks AddToProgramsList against a table of whole preference texts, comparing both the reported
 * result and the full text it returns. One test body serves every row: it runs the row with LF
 * endings, runs it again with input and expected text turned to CRLF, and feeds each output back
 * in to see that a second edit changes nothing. Rows are therefore written with LF only.
 */
#include "tools/xscreensaver_add/programs_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

using Result = ProgramsListEdit::Result;

// One row: before and after are complete texts, so an edit that disturbs a neighbouring setting, a
// tab or a blank line fails the comparison.
struct ListCase {
  const char* name;
  const char* before;
  Result result;
  const char* after;  // null: unchanged
};
// GoogleTest finds this through the argument's namespace and prints the case's name in place of
// the struct's raw bytes, so it must stay in the namespace of ListCase.
void PrintTo(const ListCase& c, std::ostream* out) {
  *out << c.name;
}

// A file as xscreensaver-settings writes it.
constexpr const char* Written =
    "# XScreenSaver Preferences File\n"
    "timeout:\t0:10:00\n"
    "mode:\t\trandom\n"
    "\n"
    "programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
    "  GL: \t\t\t\tsuperquadrics -root\t\t\t    \\n\\\n"
    "-\t\t\t\txclock -root\t\t\t\t    \\n\\\n"
    "\n"
    "pointerHysteresis:\t10\n";

// The same text with every LF made CRLF, as an editor on Windows saves it.
std::string WithCrlf(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // The input must hold LF only: a CRLF already there would come out as CR CR LF. The separator
    // after an entry is a backslash and the letter n, two ordinary characters, and passes through
    // unchanged.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

class ProgramsListTable : public ::testing::TestWithParam<ListCase> {};

// Each case twice: as written, and with CRLF line endings, which the added lines keep.
TEST_P(ProgramsListTable, AddsTheEntryOnceAndKeepsEverythingElse) {
  const ListCase& c = GetParam();
  // A null after must not reach the std::string constructor. It stands for before, so such rows
  // demand the same text back.
  const std::string after = c.after != nullptr ? c.after : c.before;
  for (const bool crlf : {false, true}) {
    // A text without a line ending has none to keep: it gets LF.
    if (crlf && std::string_view(c.before).find('\n') == std::string_view::npos) continue;
    // Both passes share the expectations below; the trace tells which one failed.
    SCOPED_TRACE(crlf ? "CRLF" : "LF");
    const std::string before = crlf ? WithCrlf(c.before) : c.before;
    // Name and command go in apart: the name must match an entry written with a path or a visual
    // in front, the command is what gets added.
    const ProgramsListEdit edit = AddToProgramsList(before, "quenbrygate", "quenbrygate -root");
    EXPECT_EQ(edit.result, c.result);
    EXPECT_EQ(edit.text, crlf ? WithCrlf(after) : after);

    const ProgramsListEdit again = AddToProgramsList(edit.text, "quenbrygate", "quenbrygate -root");
    // Not simply AlreadyListed, since an entry that is switched off reports ListedSwitchedOff both
    // times.
    EXPECT_NE(again.result, Result::Added);
    EXPECT_EQ(again.text, edit.text);
  }
}

// An entry line here mostly ends in backslash, n, backslash and a real line end: the separator
// between entries, then the line continuation. The added line follows the way the list ended. In
// LastEntryWithoutContinuation xclock's line gains both, while the added line gets the separator
// only, so timeout stays outside the list. In LastEntryWithoutSeparatorBeforeBlankLine maze's line
// already continues, so the missing separator opens the added line instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramsListTable,
    ::testing::Values(
        ListCase{"WrittenByXscreensaver", Written, Result::Added,
                 "# XScreenSaver Preferences File\n"
                 "timeout:\t0:10:00\n"
                 "mode:\t\trandom\n"
                 "\n"
                 "programs:\t\t\t\t\t\t\t\t      \\\n"
                 "\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
                 "  GL: \t\t\t\tsuperquadrics -root\t\t\t    \\n\\\n"
                 "-\t\t\t\txclock -root\t\t\t\t    \\n\\\n"
                 "\t\t\t\tquenbrygate -root \\n\\\n"
                 "\n"
                 "pointerHysteresis:\t10\n"},
        ListCase{"AlreadyListed",
                 "programs: \\\n  maze -root \\n\\\n  quenbrygate -root \\n\\\n\nfade: True\n",
                 Result::AlreadyListed, nullptr},
        ListCase{
            "ListedByPathWithVisualAndName",
            "programs: \\\n  GL: \"Office\" /usr/libexec/xscreensaver/quenbrygate -root \\n\\\n\n",
            Result::AlreadyListed, nullptr},
        ListCase{"ListedSwitchedOff", "programs: \\\n-  quenbrygate -root \\n\\\n  maze -root\n",
                 Result::ListedSwitchedOff, nullptr},
        // Comment lines, a shell comment inside the list and a program with a longer name
        // do not count.
        ListCase{"CommentedOrAnotherProgram",
                 "! quenbrygate -root\n"
                 "# programs: quenbrygate -root\n"
                 "programs: \\\n"
                 "  # quenbrygate -root \\n\\\n"
                 "  quenbrygate-render --seed 1 \\n\\\n"
                 "\n",
                 Result::Added,
                 "! quenbrygate -root\n"
                 "# programs: quenbrygate -root\n"
                 "programs: \\\n"
                 "  # quenbrygate -root \\n\\\n"
                 "  quenbrygate-render --seed 1 \\n\\\n"
                 "\t\t\t\tquenbrygate -root \\n\\\n"
                 "\n"},
        ListCase{"LastEntryWithoutContinuation",
                 "programs: \\\n  maze -root \\n\\\n  xclock -root\ntimeout: 0:10:00\n",
                 Result::Added,
                 "programs: \\\n  maze -root \\n\\\n  xclock -root \\n\\\n"
                 "\t\t\t\tquenbrygate -root \\n\ntimeout: 0:10:00\n"},
        ListCase{
            "LastEntryWithoutSeparatorBeforeBlankLine",
            "programs: \\\n  maze -root\\\n\nfade: True\n", Result::Added,
            "programs: \\\n  maze -root\\\n\\n\t\t\t\tquenbrygate -root \\n\\\n\nfade: True\n"},
        ListCase{"OneLineList", "programs: maze -root\n", Result::Added,
                 "programs: maze -root \\n\\\n\t\t\t\tquenbrygate -root \\n\n"},
        ListCase{"EmptyList", "programs:\nfade: True\n", Result::Added,
                 "programs: \\\n\t\t\t\tquenbrygate -root \\n\nfade: True\n"},
        ListCase{"ListRunsToTheEndOfTheFile", "programs: \\\n  maze -root \\n\\\n", Result::Added,
                 "programs: \\\n  maze -root \\n\\\n\t\t\t\tquenbrygate -root \\n\\\n\n"},
        ListCase{"ListRunsToTheEndOfTheFileWithoutNewline", "programs: \\\n  maze -root \\n\\",
                 Result::Added,
                 "programs: \\\n  maze -root \\n\\\n\t\t\t\tquenbrygate -root \\n\\\n\n"},
        // xscreensaver keeps the last of two lists.
        ListCase{"TwoLists", "programs: quenbrygate -root\nprograms: \\\n  maze -root \\n\\\n\n",
                 Result::Added,
                 "programs: quenbrygate -root\nprograms: \\\n  maze -root \\n\\\n"
                 "\t\t\t\tquenbrygate -root \\n\\\n\n"},
        // Without a list xscreensaver shows its own; a new list gets them appended.
        ListCase{"NoListAndNoFinalNewline", "timeout: 0:10:00\nlock: False \\", Result::Added,
                 "timeout: 0:10:00\nlock: False \\\n\n"
                 "programs:\t\t\\\n\t\t\t\tquenbrygate -root \\n\\\n\n"},
        ListCase{"EmptyFile", "", Result::Added,
                 "programs:\t\t\\\n\t\t\t\tquenbrygate -root \\n\\\n\n"}));

}  // namespace

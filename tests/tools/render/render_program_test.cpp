// The real quenbrygate-render given what it cannot do: each fault ends it with its status
// and a line that says what is wrong, never with an abort.
#include <gtest/gtest.h>
//
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace {

using namespace std::chrono_literals;
using Output = ChildProcess::Output;

struct RenderCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores, as GoogleTest requires.
  const char* name;
  std::vector<std::string> arguments;
  // Capture keeps standard output for reading; FullDevice makes writing to it fail for lack of
  // space.
  Output output;
  // In the cases below 0 is success, 2 is for arguments refused and 1 for a run that failed.
  int status;
  const char* stderrHas;  // nullptr: nothing on stderr
  const char* stdoutHas;  // nullptr: nothing asked of stdout
};
// GoogleTest finds this by argument-dependent lookup and prints the short name in place of the
// struct's raw bytes.
void PrintTo(const RenderCase& c, std::ostream* out) {
  *out << c.name;
}

class RenderProgram : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderProgram, EndsWithItsStatusAndSaysWhy) {
  const RenderCase& c = GetParam();
  // A copy, because the parameter is const and the program's own path must go in front.
  std::vector<std::string> argv = c.arguments;
  argv.insert(argv.begin(), QG_RENDER_PROGRAM);
  ChildProcess render(argv, {}, c.output);
  // A program that hangs gives no status within a minute, and the assertion then ends the test
  // before the status is dereferenced.
  const std::optional<int> status = render.WaitForExit(60s);
  ASSERT_TRUE(status) << "still running";
  EXPECT_EQ(ExitCode(*status), c.status) << "status " << *status;
  const std::string err = render.Stderr();
  if (c.stderrHas == nullptr) {
    // A run that should not complain must leave standard error empty, so even a mere warning fails
    // the help and version cases.
    EXPECT_EQ(err, "");
  } else {
    EXPECT_NE(err.find(c.stderrHas), std::string::npos) << err;
  }
  if (c.stdoutHas != nullptr) {
    // Only a part has to match, so the help text can grow without breaking its cases.
    EXPECT_NE(render.Stdout().find(c.stdoutHas), std::string::npos) << render.Stdout();
  }
}

// The bad paths fail for root as well: /proc takes no new directories, the program's own file
// exists and is no directory, and /dev/full opens but refuses writes for lack of space. The width
// 16385 is one past the limit of 16384.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderProgram,
    ::testing::Values(
        RenderCase{"Help", {"--help"}, Output::Capture, 0, nullptr, "usage: quenbrygate-render"},
        RenderCase{"ShortHelp", {"-h"}, Output::Capture, 0, nullptr, "[--version]"},
        RenderCase{"Version",
                   {"--seed", "3", "--version"},
                   Output::Capture,
                   0,
                   nullptr,
                   "quenbrygate-render 0.8\n"},
        // Sizes that cannot be held are refused before anything is allocated.
        RenderCase{"LargestScreen",
                   {"--screen", "2147483647x2147483647"},
                   Output::Capture,
                   2,
                   "bad value for --screen: 2147483647x2147483647 (from 1x1 to 16384x16384)",
                   nullptr},
        RenderCase{"ScreenOneTooWide",
                   {"--screen", "16385x100"},
                   Output::Capture,
                   2,
                   "(from 1x1 to 16384x16384)",
                   nullptr},
        RenderCase{"ScreenTooLargeForMemory",
                   {"--screen", "100000x100000"},
                   Output::Capture,
                   2,
                   "(from 1x1 to 16384x16384)",
                   nullptr},
        RenderCase{"ScaleTooLarge",
                   {"--scale", "9"},
                   Output::Capture,
                   2,
                   "bad value for --scale: 9 (from 0.125 to 8)",
                   nullptr},
        // Paths that cannot be written are named, with the reason.
        RenderCase{"FramesWhereNoDirectoryCanBe",
                   {"--frames", "/proc/x", "--ticks", "1"},
                   Output::Capture,
                   1,
                   "cannot write /proc/x: No such file or directory",
                   nullptr},
        RenderCase{"FramesIntoAFile",
                   {"--frames", QG_RENDER_PROGRAM, "--ticks", "1"},
                   Output::Capture,
                   1,
                   "cannot write " QG_RENDER_PROGRAM ": Not a directory",
                   nullptr},
        RenderCase{"ExportIntoADevice",
                   {"--export-assets", "/dev/full"},
                   Output::Capture,
                   1,
                   "cannot write /dev/full: Not a directory",
                   nullptr},
        RenderCase{"TraceIntoAFullFile",
                   {"--trace", "/dev/full", "--ticks", "2"},
                   Output::Capture,
                   1,
                   "cannot write /dev/full\n",
                   nullptr},
        // Output lost on standard output is a failure too.
        RenderCase{"TraceOnAFullOutput",
                   {"--trace", "-", "--ticks", "2"},
                   Output::FullDevice,
                   1,
                   "quenbrygate-render: cannot write standard output",
                   nullptr},
        RenderCase{"ListOnAFullOutput",
                   {"--list-assets"},
                   Output::FullDevice,
                   1,
                   "quenbrygate-render: cannot write standard output",
                   nullptr},
        RenderCase{"VersionOnAFullOutput",
                   {"--version"},
                   Output::FullDevice,
                   1,
                   "quenbrygate-render: cannot write standard output: No space left on device",
                   nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

// A screen within the limit that this process may not have memory for: the sanitizers
// reserve far more address space than any such limit allows, so they are left out.
#ifndef __SANITIZE_ADDRESS__
TEST(RenderProgramMemory, AScreenThatCannotBeAllocatedIsReported) {
  // The shell limits itself and exec then replaces it with the program, so the limit still holds
  // and the exit code is the program's own. The path goes in as $0, outside the command text, and
  // needs no escaping there. ulimit -v counts KiB: 16384 x 16384 pixels at four bytes each take
  // 1,048,576 KiB, more than the 1,000,000 allowed.
  ChildProcess render(
      {"/bin/sh", "-c", "ulimit -v 1000000 && exec \"$0\" --screen 16384x16384 --ticks 1",
       QG_RENDER_PROGRAM},
      {}, Output::Capture);
  const std::optional<int> status = render.WaitForExit(60s);
  ASSERT_TRUE(status);
  EXPECT_EQ(ExitCode(*status), 1) << "status " << *status;
  // The whole text must match, so an abort message or a second line would fail this.
  EXPECT_EQ(render.Stderr(), "quenbrygate-render: out of memory\n");
}
#endif

}  // namespace

// The real quenbrygate-add-to-xscreensaver in a scratch home: what it does with whatever it
// finds at ~/.xscreensaver, and what it says.
#include <gtest/gtest.h>
//
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kList = "programs:\t\t\\\n\t\t\t\tquenbrygate -root \\n\\\n\n";

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

mode_t TypeOf(const fs::path& path) {
  struct stat seen {};
  return lstat(path.c_str(), &seen) == 0 ? seen.st_mode & S_IFMT : 0;
}

class AddToXscreensaver : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string home = (fs::temp_directory_path() / "qg-home-XXXXXX").string();
    ASSERT_NE(mkdtemp(home.data()), nullptr);
    home_ = home;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(home_, ignored);
  }

  struct Outcome {
    int status = -1;  // -1: did not end in time, or ended by a signal
    std::string out;
    std::string err;
  };
  Outcome Run(ChildProcess::Output output = ChildProcess::Output::Capture,
              std::vector<std::string> arguments = {}) const {
    arguments.insert(arguments.begin(), QG_ADD_PROGRAM);
    ChildProcess helper(arguments, {"HOME=" + home_.string()}, output);
    const std::optional<int> status = helper.WaitForExit(5s);
    return {status ? ExitCode(*status) : -1, helper.Stdout(), helper.Stderr()};
  }
  fs::path File() const { return home_ / ".xscreensaver"; }

  // Starts the helper and kills it once the new file it writes in the home folder (named or
  // not: "/home/#12 (deleted)" is where a descriptor of such a file leads) holds `share` of
  // `size` bytes. False where it ended before being killed.
  bool KillWhileWriting(double share, size_t size) const {
    ChildProcess helper({QG_ADD_PROGRAM}, {"HOME=" + home_.string()},
                        ChildProcess::Output::Capture);
    const fs::path descriptors = "/proc/" + std::to_string(helper.Pid()) + "/fd";
    std::optional<fs::path> writing;
    while (!writing && helper.Running()) {
      std::error_code error;
      for (const auto& entry : fs::directory_iterator(descriptors, error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error && target != File() && target.string().starts_with(home_.string() + "/")) {
          writing = entry.path();
        }
      }
      std::this_thread::sleep_for(100us);
    }
    struct stat seen {};
    while (writing && stat(writing->c_str(), &seen) == 0 &&
           static_cast<double>(seen.st_size) < share * static_cast<double>(size)) {
      std::this_thread::sleep_for(100us);
    }
    helper.Signal(SIGKILL);
    const std::optional<int> status = helper.WaitForExit(5s);
    return status && WIFSIGNALED(*status);
  }

  fs::path home_;
};

// Whatever is not a regular file stays as it was: one line, status 1, at once.
struct Foreign {
  const char* name;
  void (*make)(const fs::path& at);
  mode_t type;  // what must still be there, as lstat sees it
  const char* says;
};
void PrintTo(const Foreign& c, std::ostream* out) {
  *out << c.name;
}

class LeavesAlone : public AddToXscreensaver, public ::testing::WithParamInterface<Foreign> {};

TEST_P(LeavesAlone, WhatIsNotARegularFile) {
  const Foreign& c = GetParam();
  c.make(File());
  if (IsSkipped() || HasFatalFailure()) return;
  const Outcome outcome = Run();
  EXPECT_EQ(outcome.status, 1) << outcome.err;
  EXPECT_EQ(outcome.out, "");
  EXPECT_TRUE(outcome.err.starts_with("quenbrygate-add-to-xscreensaver: ")) << outcome.err;
  EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
  EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << "not one line: " << outcome.err;
  EXPECT_EQ(TypeOf(File()), c.type);
}

// A device node of the test's own, like /dev/null: a helper that replaced what it finds
// must not get the real one when the tests run as root. Without root, a link to the real
// one is safe, and the case is left out.
void MakeDevice(const fs::path& at) {
  if (geteuid() == 0) {
    ASSERT_EQ(mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  } else {
    GTEST_SKIP() << "making a device node needs root";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavesAlone,
    ::testing::Values(
        Foreign{"Device", MakeDevice, S_IFCHR, "is a character device, not a regular file"},
        Foreign{"LinkToADevice",
                [](const fs::path& at) {
                  if (geteuid() != 0) {
                    fs::create_symlink("/dev/null", at);
                    return;
                  }
                  MakeDevice(at.parent_path() / "null");
                  fs::create_symlink("null", at);
                },
                S_IFLNK, "/null is a character device, not a regular file: left as it is"},
        Foreign{"Fifo", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, S_IFIFO,
                "is a FIFO, not a regular file"},
        Foreign{"Socket",
                [](const fs::path& at) {
                  sockaddr_un address{};
                  address.sun_family = AF_UNIX;
                  ASSERT_LT(at.string().size(), sizeof address.sun_path);
                  at.string().copy(address.sun_path, sizeof address.sun_path - 1);
                  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address),
                            0);
                  close(fd);
                },
                S_IFSOCK, "is a socket, not a regular file"},
        Foreign{"Directory", [](const fs::path& at) { fs::create_directory(at); }, S_IFDIR,
                "is a directory, not a regular file"},
        Foreign{"LinkToALinkToAFifo",
                [](const fs::path& at) {
                  ASSERT_EQ(mkfifo((at.parent_path() / "fifo").c_str(), 0600), 0);
                  fs::create_symlink("fifo", at.parent_path() / "middle");
                  fs::create_symlink("middle", at);
                },
                S_IFLNK, "/fifo is a FIFO, not a regular file"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AddToXscreensaver, RefusesAReadOnlyFileAndKeepsIt) {
  Write(File(), "timeout: 0:10:00\n");
  fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Outcome outcome = Run();
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.err.find(File().string() + " is read-only: left as it is"), std::string::npos)
      << outcome.err;
  EXPECT_EQ(Contents(File()), "timeout: 0:10:00\n");
  EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(AddToXscreensaver, ReadsAReadOnlyFileThatListsItAlready) {
  Write(File(), kList);
  fs::permissions(File(), fs::perms::owner_read);
  const Outcome outcome = Run();
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("already"), std::string::npos);
}

// A missing file is created: at the place itself, or where a dangling link points, which
// stays a link.
TEST_F(AddToXscreensaver, CreatesAMissingFileAlsoBehindADanglingLink) {
  EXPECT_EQ(Run().status, 0);
  EXPECT_EQ(Contents(File()), kList);

  fs::remove(File());
  fs::create_directory(home_ / "dotfiles");
  fs::create_symlink("dotfiles/xscreensaver", File());
  const Outcome outcome = Run();
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(TypeOf(File()), S_IFLNK);
  EXPECT_EQ(Contents(home_ / "dotfiles/xscreensaver"), kList);
}

TEST_F(AddToXscreensaver, KeepsCrlfLineEndings) {
  Write(File(), "timeout:\t0:10:00\r\nprograms:\t\\\r\n\tmaze -root \\n\\\r\n\r\nfade: True\r\n");
  ASSERT_EQ(Run().status, 0);
  EXPECT_EQ(Contents(File()),
            "timeout:\t0:10:00\r\nprograms:\t\\\r\n\tmaze -root \\n\\\r\n"
            "\t\t\t\tquenbrygate -root \\n\\\r\n\r\nfade: True\r\n");
}

// Root adding the entry to a user's file leaves it the user's.
TEST_F(AddToXscreensaver, RootKeepsTheOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  Write(File(), "timeout: 0:10:00\n");
  ASSERT_EQ(chown(File().c_str(), 4321, 4322), 0);
  ASSERT_EQ(Run().status, 0);
  struct stat seen {};
  ASSERT_EQ(stat(File().c_str(), &seen), 0);
  EXPECT_EQ(seen.st_uid, 4321U);
  EXPECT_EQ(seen.st_gid, 4322U);
}

// Killed at any moment of writing a large file, the helper leaves that file as it was and
// nothing beside it, where the file system can make a file with no name.
TEST_F(AddToXscreensaver, KilledWhileWritingLeavesTheFileAsItWasAndNothingElse) {
  const int unnamed = open(home_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (unnamed < 0) GTEST_SKIP() << "no files without a name in " << home_;
  close(unnamed);
  // 64 MB of settings, and the list to add to at their end.
  std::string text;
  const std::string comment = "! " + std::string(1021, '-') + "\n";
  for (int line = 0; line < 64 * 1024; ++line) text += comment;
  text += "programs:\t\\\n\tmaze -root \\n\\\n\n";
  Write(File(), text);

  for (const double share : {0.0, 0.5}) {
    ASSERT_TRUE(KillWhileWriting(share, text.size())) << "ended before it was killed, at " << share;
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(home_)) names.insert(entry.path().filename());
    EXPECT_EQ(names, std::set<std::string>{".xscreensaver"}) << "killed at " << share;
    EXPECT_TRUE(Contents(File()) == text) << "changed when killed at " << share;
    for (const std::string& name : names) fs::remove(home_ / name);
    Write(File(), text);
  }
}

// What it says is part of what it does: output lost to a full disk is a failure.
TEST_F(AddToXscreensaver, FailsWhenItsOutputIsLost) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{}, {"--version"}, {"--help"}}) {
    const Outcome outcome = Run(ChildProcess::Output::FullDevice, arguments);
    EXPECT_EQ(outcome.status, 1) << (arguments.empty() ? "" : arguments[0]);
    EXPECT_EQ(outcome.err,
              "quenbrygate-add-to-xscreensaver: cannot write standard output: No space left on "
              "device\n");
  }
}

}  // namespace

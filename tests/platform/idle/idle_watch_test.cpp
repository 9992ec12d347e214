// The watcher's round with a source of the test's own and a stand-in saver (sleep): the
// saver starts at the user's idle spell, never twice at once, and after it ended only
// input and a new spell start it again; the session's end or a stop ends the watch.
#include "platform/idle/idle_watch.h"

#include <gtest/gtest.h>
//
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// News told by the test, ready at the next wait.
class ToldSource : public IdleSource {
 public:
  ToldSource() : ready_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  ~ToldSource() override { close(ready_); }
  ToldSource(const ToldSource&) = delete;
  ToldSource& operator=(const ToldSource&) = delete;

  void Tell(std::vector<IdleNews> news) {
    told_.insert(told_.end(), news.begin(), news.end());
    const uint64_t one = 1;
    ASSERT_EQ(write(ready_, &one, sizeof one), static_cast<ssize_t>(sizeof one));
  }
  IdleWait Wait() override { return {ready_, POLLIN, -1}; }
  std::vector<IdleNews> Take(short revents) override {
    if ((revents & POLLIN) == 0) return {};
    uint64_t count = 0;
    EXPECT_EQ(read(ready_, &count, sizeof count), static_cast<ssize_t>(sizeof count));
    return std::exchange(told_, {});
  }

 private:
  int ready_;
  std::vector<IdleNews> told_;
};

class IdleWatchRound : public ::testing::Test {
 protected:
  IdleWatchRound() : stop_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  ~IdleWatchRound() override { close(stop_); }

  // Tells the news and lets the watch act on them.
  void Hear(std::vector<IdleNews> news) {
    source_.Tell(std::move(news));
    ASSERT_TRUE(watch_.Next());
  }
  // Ends the saver as a key would, and lets the watch see it end.
  void EndSaver() {
    ASSERT_TRUE(saver_.Running());
    kill(saver_.Pid(), SIGTERM);
    ASSERT_TRUE(watch_.Next());
    EXPECT_FALSE(saver_.Running());
  }

  ToldSource source_;
  SaverProcess saver_{"/bin/sleep", {"sleep", "60"}};
  int stop_;
  IdleWatch watch_{source_, saver_, stop_};
};

TEST_F(IdleWatchRound, StartsTheSaverWhenIdleAndNoSecondWhileItRuns) {
  Hear({IdleNews::Idle});
  ASSERT_TRUE(saver_.Running());
  const pid_t first = saver_.Pid();
  // Jitter that does not end the saver, and a new spell after it.
  Hear({IdleNews::Active, IdleNews::Idle});
  Hear({IdleNews::Active});
  Hear({IdleNews::Idle});
  EXPECT_EQ(saver_.Pid(), first);
  EXPECT_EQ(kill(first, 0), 0) << "the first saver was stopped";
}

TEST_F(IdleWatchRound, AfterTheSaverEndedWaitsForInputThenANewIdleSpell) {
  Hear({IdleNews::Idle});
  const pid_t first = saver_.Pid();
  EndSaver();
  // The same spell told again is no new one.
  Hear({IdleNews::Idle});
  EXPECT_FALSE(saver_.Running());
  Hear({IdleNews::Active});
  EXPECT_FALSE(saver_.Running());
  Hear({IdleNews::Idle});
  ASSERT_TRUE(saver_.Running());
  EXPECT_NE(saver_.Pid(), first);
  // Input and a new spell heard at once count as well.
  EndSaver();
  Hear({IdleNews::Active, IdleNews::Idle});
  EXPECT_TRUE(saver_.Running());
}

TEST_F(IdleWatchRound, ASaverThatEndsByItselfIsNotStartedAgainInTheSameSpell) {
  SaverProcess failing("/bin/false", {"false"});
  IdleWatch watch(source_, failing, stop_);
  source_.Tell({IdleNews::Idle});
  ASSERT_TRUE(watch.Next());
  ASSERT_TRUE(failing.Running());
  ASSERT_TRUE(watch.Next());  // its end
  EXPECT_FALSE(failing.Running());
  source_.Tell({IdleNews::Idle});
  ASSERT_TRUE(watch.Next());
  EXPECT_FALSE(failing.Running());
}

TEST_F(IdleWatchRound, EndsWithTheSessionOrAStopAndLeavesTheSaverToItsOwner) {
  Hear({IdleNews::Idle});
  source_.Tell({IdleNews::SessionEnded});
  EXPECT_FALSE(watch_.Next());
  const uint64_t one = 1;
  ASSERT_EQ(write(stop_, &one, sizeof one), static_cast<ssize_t>(sizeof one));
  EXPECT_FALSE(watch_.Next());
  const pid_t saver = saver_.Pid();
  ASSERT_TRUE(saver_.Running());
  saver_.Stop();
  EXPECT_FALSE(saver_.Running());
  EXPECT_NE(kill(saver, 0), 0) << "the stopped saver is still there";
}

TEST(SaverProcess, RefusesAProgramThatCannotStart) {
  SaverProcess saver("/nonexistent/quenbrygate", {"quenbrygate"});
  EXPECT_THROW(saver.Start(), std::system_error);
  EXPECT_FALSE(saver.Running());
}

}  // namespace

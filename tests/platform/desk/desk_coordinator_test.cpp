#include "platform/desk/desk_coordinator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/desk/monitor_list.h"

namespace {

constexpr uint64_t kSeed = 7;
constexpr const char* kTwo = "P=1920x1080+0+0*;S=1280x1024+1920+0";
constexpr const char* kThree = "P=1920x1080+0+0*;S=1280x1024+1920+0;L=1024x768+-1024+0";

// The pool as a system would keep it, without processes: what was started and stopped.
class FakePool final : public ProcessPool {
 public:
  bool Start(const MonitorRoom& room) override {
    if (refused.contains(room.monitor)) return false;
    started.push_back(room);
    return true;
  }
  void Stop(const std::string& monitor) override { stopped.push_back(monitor); }

  std::set<std::string> refused;
  std::vector<MonitorRoom> started;
  std::vector<std::string> stopped;
};

std::vector<std::string> Names(std::span<const MonitorRoom> rooms) {
  std::vector<std::string> names;
  for (const MonitorRoom& room : rooms) names.push_back(room.monitor);
  return names;
}

// The first process on a desk written as text (none when empty), which a test changes as
// the system would.
class FirstProcess : public testing::Test {
 protected:
  std::vector<Monitor> Read() const {
    return desk_.empty() ? std::vector<Monitor>{} : ParseMonitorList(desk_);
  }
  void Make(const std::string& desk) {
    desk_ = desk;
    coordinator_.emplace(
        Read(), [this] { return Read(); }, kSeed, pool_, DeskCoordinator::Options{"saver"});
  }
  // Made, with the others' processes started.
  void Open(const char* desk) {
    Make(desk);
    coordinator_->StartOthers();
    pool_.started.clear();
    pool_.stopped.clear();
  }
  // The desk becomes `desk`, reported at time 0, and is followed once it has settled.
  DeskCoordinator::Followed Change(const char* desk) {
    desk_ = desk;
    coordinator_->Reported(0);
    return coordinator_->Follow(kDeskSettleMs);
  }
  DeskCoordinator& Desk() { return *coordinator_; }

  std::string desk_;
  FakePool pool_;
  std::optional<DeskCoordinator> coordinator_;
};

TEST_F(FirstProcess, ShowsThePrimaryAndStartsAProcessForEveryOtherMonitor) {
  Make(kThree);
  EXPECT_TRUE(Desk().First());
  EXPECT_EQ(Desk().Room().monitor, "P");
  EXPECT_EQ(Desk().Room().seed, kSeed);
  EXPECT_TRUE(pool_.started.empty()) << "started before its own window was up";
  Desk().StartOthers();
  const DeskRooms plan = PlanDeskRooms(ParseMonitorList(kThree), kSeed);
  EXPECT_EQ(pool_.started, plan.others);
  EXPECT_TRUE(Desk().Unstarted().empty());
  // Pointer positions count from the desk's corner, left of the primary.
  EXPECT_EQ(Desk().Pointer().FromWindow(Desk().Room().area, 0, 0).x, 1024);
}

// Each change of the desk stops the rooms whose monitor went or changed size or scale and
// starts the rooms the desk has now; a monitor that only moved keeps its process.
TEST_F(FirstProcess, FollowsEveryKindOfChangeOfTheDesk) {
  struct Case {
    const char* what;
    const char* after;
    std::vector<std::string> stopped;
    std::vector<std::string> started;
  };
  const Case cases[] = {
      {"a monitor added", kThree, {}, {"L"}},
      {"a monitor removed", "P=1920x1080+0+0*", {"S"}, {}},
      {"a monitor moved", "P=1920x1080+0+0*;S=1280x1024+-1280+0", {}, {}},
      {"a monitor resized", "P=1920x1080+0+0*;S=1600x1200+1920+0", {"S"}, {"S"}},
      {"a monitor rescaled", "P=1920x1080+0+0*;S=1280x1024+1920+0@144", {"S"}, {"S"}},
      {"the primary moved over", "P=1920x1080+1280+0*;S=1280x1024+0+0", {}, {}},
  };
  for (const Case& c : cases) {
    Open(kTwo);
    EXPECT_EQ(Change(c.after), DeskCoordinator::Followed::Placed) << c.what;
    EXPECT_EQ(pool_.stopped, c.stopped) << c.what;
    EXPECT_EQ(Names(pool_.started), c.started) << c.what;
    const DeskRooms plan = PlanDeskRooms(ParseMonitorList(c.after), kSeed);
    EXPECT_EQ(Desk().Room(), plan.primary) << c.what;
    for (const MonitorRoom& room : pool_.started) {
      EXPECT_NE(std::find(plan.others.begin(), plan.others.end(), room), plan.others.end())
          << c.what << ": " << room.monitor << " started with another room than planned";
    }
  }
}

TEST_F(FirstProcess, ReadsTheDeskOnceTheReportsHaveStoppedForTheSettleTime) {
  Open(kTwo);
  desk_ = kThree;
  EXPECT_FALSE(Desk().FollowAt());
  Desk().Reported(1000);
  Desk().Reported(1100);
  EXPECT_EQ(Desk().FollowAt(), 1100 + kDeskSettleMs);
  EXPECT_EQ(Desk().Follow(1100 + kDeskSettleMs - 1), DeskCoordinator::Followed::NotDue);
  EXPECT_TRUE(pool_.started.empty());
  EXPECT_EQ(Desk().Follow(1100 + kDeskSettleMs), DeskCoordinator::Followed::Placed);
  EXPECT_EQ(Names(pool_.started), std::vector<std::string>{"L"});
  EXPECT_FALSE(Desk().FollowAt());
  EXPECT_EQ(Desk().Follow(5000), DeskCoordinator::Followed::NotDue);
}

// A process that ended with status 0 ended by input, unless its monitor went or changed
// meanwhile: then the system's moving the pointer off it ended it, and the desk is read
// again at once.
TEST_F(FirstProcess, TellsInputFromAMonitorThatChangedByTheDeskAfterTheEnd) {
  struct Case {
    const char* what;
    const char* deskAtTheEnd;
    DeskCoordinator::End end;
  };
  const Case cases[] = {
      {"the monitor as it was", kTwo, DeskCoordinator::End::Input},
      {"the monitor only moved", "P=1920x1080+0+0*;S=1280x1024+0+1080",
       DeskCoordinator::End::Input},
      {"the monitor gone", "P=1920x1080+0+0*", DeskCoordinator::End::Changed},
      {"the monitor resized", "P=1920x1080+0+0*;S=800x600+1920+0", DeskCoordinator::End::Changed},
      {"the monitor rescaled", "P=1920x1080+0+0*;S=1280x1024+1920+0@192",
       DeskCoordinator::End::Changed},
  };
  for (const Case& c : cases) {
    Open(kTwo);
    desk_ = c.deskAtTheEnd;
    EXPECT_EQ(Desk().Ended({"S"}, 500), c.end) << c.what;
    if (c.end == DeskCoordinator::End::Changed) {
      EXPECT_EQ(Desk().FollowAt(), 500U) << c.what;
      EXPECT_EQ(Desk().Follow(500), DeskCoordinator::Followed::Placed) << c.what;
      // The ended room is not stopped again; the monitor's room now is started.
      EXPECT_TRUE(pool_.stopped.empty()) << c.what;
      const DeskRooms plan = PlanDeskRooms(ParseMonitorList(c.deskAtTheEnd), kSeed);
      EXPECT_EQ(pool_.started, plan.others) << c.what;
    }
  }
}

TEST_F(FirstProcess, AChangeEndingAProcessWhileTheDeskSettlesWaitsForTheSettleTime) {
  Open(kTwo);
  desk_ = "P=1920x1080+0+0*";
  Desk().Reported(400);
  EXPECT_EQ(Desk().Ended({"S"}, 450), DeskCoordinator::End::Changed);
  EXPECT_EQ(Desk().FollowAt(), 400 + kDeskSettleMs);
}

TEST_F(FirstProcess, AProcessThatFailedIsNoInputItsRoomIsLeftWithoutAndTriedAtTheNextChange) {
  Open(kThree);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Desk().Ended({"S", "signal 11"}, 0), DeskCoordinator::End::Failed);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "saver: the room on monitor S ended with signal 11\n");
  EXPECT_EQ(Names(Desk().Unstarted()), std::vector<std::string>{"S"});
  // Another monitor's change tries it again, and leaves the others be.
  EXPECT_EQ(Change("P=1920x1080+0+0*;S=1280x1024+1920+0;L=1024x768+-1024+300"),
            DeskCoordinator::Followed::Placed);
  EXPECT_EQ(Names(pool_.started), std::vector<std::string>{"S"});
  EXPECT_TRUE(pool_.stopped.empty());
  EXPECT_TRUE(Desk().Unstarted().empty());
}

// Ends reported at once: input among them ends the saver whatever came before it; a failure
// among changes is told.
TEST_F(FirstProcess, EndsReportedTogetherAreInputWhenOneIsElseFailedWhenOneFailed) {
  Open(kThree);
  testing::internal::CaptureStderr();
  const std::vector<ProcessEnd> inputThenFailed{{"L"}, {"S", "status 1"}};
  EXPECT_EQ(Desk().Ended(inputThenFailed, 0), DeskCoordinator::End::Input);
  Open(kThree);
  desk_ = "P=1920x1080+0+0*";  // S and L gone
  const std::vector<ProcessEnd> failedThenChanged{{"L", "signal 9"}, {"S"}};
  EXPECT_EQ(Desk().Ended(failedThenChanged, 0), DeskCoordinator::End::Failed);
  Open(kThree);
  desk_ = "P=1920x1080+0+0*";
  EXPECT_EQ(Desk().Ended(std::vector<ProcessEnd>{{"S"}, {"L"}}, 0), DeskCoordinator::End::Changed);
  EXPECT_EQ(Desk().Ended(std::vector<ProcessEnd>{}, 0), DeskCoordinator::End::Changed);
  testing::internal::GetCapturedStderr();
}

TEST_F(FirstProcess, AProcessThatCouldNotStartLeavesItsRoomWithoutUntilTheNextChange) {
  pool_.refused = {"S"};
  Open(kThree);
  EXPECT_EQ(Names(Desk().Unstarted()), std::vector<std::string>{"S"});
  pool_.refused.clear();
  Change(kThree);
  EXPECT_EQ(Names(pool_.started), std::vector<std::string>{"S"});
  EXPECT_TRUE(Desk().Unstarted().empty());
}

TEST_F(FirstProcess, KeepsAProcessOnAtMostTheMostMonitorsAndLeavesTheRestWithout) {
  std::string desk = "P=100x100+0+0*";
  const size_t others = kMaxMonitorProcesses + 2;
  for (size_t i = 1; i <= others; ++i) {
    desk += ";M" + std::to_string(i) + "=100x100+" + std::to_string(i * 100) + "+0";
  }
  Make(desk);
  Desk().StartOthers();
  EXPECT_EQ(pool_.started.size(), kMaxMonitorProcesses);
  EXPECT_EQ(Names(Desk().Unstarted()), (std::vector<std::string>{"M" + std::to_string(others - 1),
                                                                 "M" + std::to_string(others)}));
  // One that failed joins them; at the next change it is tried again, in the desk's order,
  // and takes the place it left.
  testing::internal::CaptureStderr();
  Desk().Ended({"M1", "status 1"}, 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Desk().Unstarted().size(), 3U);
  pool_.started.clear();
  Desk().Reported(0);
  Desk().Follow(kDeskSettleMs);
  EXPECT_EQ(Names(pool_.started), std::vector<std::string>{"M1"});
  EXPECT_EQ(Desk().Unstarted().size(), 2U);
}

TEST_F(FirstProcess, StaysAsItIsOnADeskWithoutMonitors) {
  Open(kTwo);
  EXPECT_EQ(Change(""), DeskCoordinator::Followed::Placed);
  EXPECT_EQ(Desk().Room().monitor, "P");
  EXPECT_TRUE(pool_.stopped.empty());
}

// A monitor's own process moves with its monitor; where its monitor went or changed, it
// ends itself where the system tells only that monitor's windows (Windows), and otherwise
// waits for the first process to stop it.
TEST(MonitorsProcess, MovesWithItsMonitorAndEndsWithItWhereTheSystemTellsOnlyIt) {
  struct Case {
    const char* what;
    const char* after;
    bool endsWithItsMonitor;
    DeskCoordinator::Followed followed;
    Rect area;
  };
  const Rect before{1920, 0, 3200, 1024};
  const Case cases[] = {
      {"moved",
       "P=1920x1080+0+0*;S=1280x1024+0+1080",
       false,
       DeskCoordinator::Followed::Placed,
       {0, 1080, 1280, 2104}},
      {"moved, ending with its monitor",
       "P=1920x1080+0+0*;S=1280x1024+0+1080",
       true,
       DeskCoordinator::Followed::Placed,
       {0, 1080, 1280, 2104}},
      {"resized", "P=1920x1080+0+0*;S=800x600+1920+0", false, DeskCoordinator::Followed::Placed,
       before},
      {"resized, ending with its monitor", "P=1920x1080+0+0*;S=800x600+1920+0", true,
       DeskCoordinator::Followed::Ends, before},
      {"rescaled, ending with its monitor", "P=1920x1080+0+0*;S=1280x1024+1920+0@120", true,
       DeskCoordinator::Followed::Ends, before},
      {"gone, ending with its monitor", "P=1920x1080+0+0*", true, DeskCoordinator::Followed::Ends,
       before},
  };
  for (const Case& c : cases) {
    std::string desk = kTwo;
    const MonitorRoom room = PlanDeskRooms(ParseMonitorList(desk), kSeed).others[0];
    DeskCoordinator coordinator(ParseMonitorList(desk), [&] { return ParseMonitorList(desk); },
                                room, {"saver", c.endsWithItsMonitor});
    EXPECT_FALSE(coordinator.First());
    desk = c.after;
    coordinator.Reported(0);
    EXPECT_EQ(coordinator.Follow(kDeskSettleMs), c.followed) << c.what;
    EXPECT_EQ(coordinator.Room().area, c.area) << c.what;
    EXPECT_EQ(coordinator.Room().seed, room.seed)
        << c.what << ": a room that goes on keeps its game";
  }
}

}  // namespace

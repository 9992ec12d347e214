#include "platform/system/parallel_for.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// Counts how often each index ran and on how many distinct threads.
struct Tally {
  explicit Tally(size_t count) : runs(count) {}
  void Record(size_t i) {
    ++runs[i];
    const std::lock_guard<std::mutex> lock(mutex);
    threads.insert(std::this_thread::get_id());
  }
  std::vector<std::atomic<int>> runs;
  std::mutex mutex;
  std::set<std::thread::id> threads;
};

void ExpectEachIndexOnce(const Tally& tally, const std::string& context) {
  for (size_t i = 0; i < tally.runs.size(); ++i)
    ASSERT_EQ(tally.runs[i], 1) << context << " index " << i;
}

class ParallelForTest : public ::testing::Test {
 protected:
  void TearDown() override { SetParallelThreadLimit(kOneThreadPerCore); }
};

// Every index runs exactly once, whatever the count and the thread cap, call after call:
// the parked helpers must neither miss a call nor replay an old one.
TEST_F(ParallelForTest, EveryIndexRunsOnceOnEveryCall) {
  struct Case {
    unsigned limit;
    size_t count;
    size_t maxThreads;
  };
  const Case cases[] = {{0, 0, 0}, {0, 1, 1},   {0, 1000, 64}, {1, 500, 1},
                        {2, 2, 2}, {3, 400, 3}, {8, 800, 8},   {4, 3, 3}};
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) {
      SetParallelThreadLimit(c.limit);
      Tally tally(c.count);
      ParallelFor(c.count, [&](size_t i) { tally.Record(i); });
      const std::string context =
          "limit " + std::to_string(c.limit) + " count " + std::to_string(c.count);
      ExpectEachIndexOnce(tally, context);
      EXPECT_LE(tally.threads.size(), c.maxThreads) << context;
    }
  }
}

// Work that waits for a second thread to arrive shows the helpers really run alongside
// the caller, on a call long after the first one.
TEST_F(ParallelForTest, HelpersWorkAlongsideTheCaller) {
  SetParallelThreadLimit(4);
  for (int call = 0; call < 50; ++call) ParallelFor(8, [](size_t) {});
  std::atomic<int> arrived{0};
  ParallelFor(4, [&](size_t) {
    ++arrived;
    while (arrived.load() < 4) std::this_thread::yield();
  });
  EXPECT_EQ(arrived, 4);
}

// A call from inside work, and calls from several threads at once, each still run every
// index once instead of waiting on the one call in progress forever.
TEST_F(ParallelForTest, NestedAndSimultaneousCallsFinish) {
  Tally outer(6);
  std::vector<std::unique_ptr<Tally>> inner(6);
  for (auto& tally : inner) tally = std::make_unique<Tally>(50);
  ParallelFor(6, [&](size_t i) {
    outer.Record(i);
    ParallelFor(50, [&](size_t j) { inner[i]->Record(j); });
  });
  ExpectEachIndexOnce(outer, "outer");
  for (const auto& tally : inner) ExpectEachIndexOnce(*tally, "inner");

  std::vector<std::unique_ptr<Tally>> perCaller(4);
  for (auto& tally : perCaller) tally = std::make_unique<Tally>(300);
  {
    std::vector<std::jthread> callers;
    callers.reserve(perCaller.size());
    for (auto& tally : perCaller) {
      callers.emplace_back([&tally] {
        for (int call = 0; call < 20; ++call) {
          std::fill(tally->runs.begin(), tally->runs.end(), 0);
          ParallelFor(300, [&](size_t i) { tally->Record(i); });
          ExpectEachIndexOnce(*tally, "caller");
        }
      });
    }
  }
}

}  // namespace

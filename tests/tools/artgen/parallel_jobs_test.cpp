#include "tools/artgen/parallel_jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/system/parallel_for.h"

namespace {

class RunJobsTest : public testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override { SetParallelThreadLimit(GetParam()); }
  void TearDown() override { SetParallelThreadLimit(kOneThreadPerCore); }
};

TEST_P(RunJobsTest, RunsEveryJobOnce) {
  std::vector<std::atomic<int>> runs(200);
  RunJobs(runs.size(), [&](size_t i) { ++runs[i]; });
  for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 1) << i;
}

// A failing job neither stops the others nor is lost: the caller gets the first failure
// by index, as a loop over the jobs one after another would have met it.
TEST_P(RunJobsTest, RethrowsTheFirstFailureOnceAllJobsHaveRun) {
  std::vector<std::atomic<int>> runs(64);
  try {
    RunJobs(runs.size(), [&](size_t i) {
      ++runs[i];
      if (i == 7 || i == 40) throw std::runtime_error("job " + std::to_string(i));
    });
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "job 7");
  }
  for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 1) << i;
}

INSTANTIATE_TEST_SUITE_P(Threads, RunJobsTest, testing::Values(1U, 4U, kOneThreadPerCore));

}  // namespace

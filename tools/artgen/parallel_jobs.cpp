#include "tools/artgen/parallel_jobs.h"

#include <exception>
#include <vector>

#include "platform/system/parallel_for.h"

void RunJobs(size_t count, const std::function<void(size_t)>& job) {
  // The parallel loop's work must not throw: each job's exception is kept for the caller.
  std::vector<std::exception_ptr> failures(count);
  ParallelFor(count, [&](size_t i) {
    try {
      job(i);
    } catch (...) {
      failures[i] = std::current_exception();
    }
  });
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

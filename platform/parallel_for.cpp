#include "platform/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<unsigned> threadLimit{0};

size_t ThreadsFor(size_t count) {
#if defined(_WIN32)
  // Short-lived worker threads of the mingw runtime now and then never finished under Wine,
  // hanging the load; until that is understood, the Windows build works on one thread.
  return std::min<size_t>(1, count);
#else
  const unsigned limit = threadLimit.load();
  // hardware_concurrency may report 0 when it cannot tell: then the caller works alone.
  const unsigned threads = limit != 0 ? limit : std::max(1U, std::thread::hardware_concurrency());
  return std::min<size_t>(threads, count);
#endif
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next{0};
  auto takeWork = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::jthread> helpers;
  for (size_t t = 1; t < ThreadsFor(count); ++t) helpers.emplace_back(takeWork);
  takeWork();
}

void SetParallelThreadLimit(unsigned threads) {
  threadLimit = threads;
}

#include "platform/system/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::atomic<unsigned> threadLimit{kOneThreadPerCore};

// Helper threads started once and parked between calls, never ending before the process
// does. Threads that end run their thread_local destructors at exit, and under Wine the
// mingw runtime's thread exits now and then hung a load; parked threads never get there.
class WorkerPool {
 public:
  // Runs work over [0, count) on the caller and `helpers` helper threads, starting the
  // helpers the pool lacks. Only one call runs at a time: a second caller at the same
  // moment, or a call from inside work, gets false and must do its work alone.
  bool TryRun(size_t count, unsigned helpers, const std::function<void(size_t)>& work) {
    std::unique_lock<std::mutex> running(running_, std::try_to_lock);
    if (!running.owns_lock()) return false;
    for (; started_ < helpers; ++started_) {
      // Read under the running lock: the new helper waits for the call about to begin.
      std::thread([this, index = started_, seen = generation_] { Serve(index, seen); }).detach();
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      work_ = &work;
      count_ = count;
      next_ = 0;
      invited_ = helpers;
      busy_ = helpers;
      ++generation_;
    }
    wake_.notify_all();
    TakeWork(work, count);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    work_ = nullptr;
    return true;
  }

 private:
  void TakeWork(const std::function<void(size_t)>& work, size_t count) {
    for (size_t i = next_++; i < count; i = next_++) work(i);
  }

  [[noreturn]] void Serve(unsigned index, uint64_t seen) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return generation_ != seen; });
      seen = generation_;
      if (index >= invited_) continue;
      const std::function<void(size_t)>& work = *work_;
      const size_t count = count_;
      lock.unlock();
      TakeWork(work, count);
      lock.lock();
      if (--busy_ == 0) done_.notify_one();
    }
  }

  std::mutex running_;  // held by the one call in progress
  std::mutex mutex_;    // guards the fields below
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(size_t)>* work_ = nullptr;
  size_t count_ = 0;
  std::atomic<size_t> next_{0};
  unsigned invited_ = 0;  // helpers with an index below this join the current call
  unsigned busy_ = 0;     // invited helpers not yet done with it
  uint64_t generation_ = 0;
  unsigned started_ = 0;  // helper threads so far; only the running call adds more
};

unsigned Cores() {
  // hardware_concurrency may report 0 when it cannot tell: then the caller works alone.
  return std::max(1U, std::thread::hardware_concurrency());
}

// The pool lives as long as the process: its parked threads must never find it destroyed.
WorkerPool& Pool() {
  static WorkerPool* const pool = new WorkerPool;
  return *pool;
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  const unsigned limit = threadLimit.load();
  const size_t threads = std::min<size_t>(limit != kOneThreadPerCore ? limit : Cores(), count);
  if (threads > 1 && Pool().TryRun(count, static_cast<unsigned>(threads - 1), work)) return;
  for (size_t i = 0; i < count; ++i) work(i);
}

void SetParallelThreadLimit(unsigned threads) {
  threadLimit = threads;
}

// One saver at a time: the saver takes a named mutex for its whole life, and another one
// started meanwhile finds it taken. A saver that crashed leaves the mutex abandoned, and an
// abandoned mutex is taken like a free one.
#pragma once

class SaverLock {
 public:
  SaverLock();
  ~SaverLock();
  SaverLock(const SaverLock&) = delete;
  SaverLock& operator=(const SaverLock&) = delete;

  // False when another saver holds the lock.
  bool Held() const { return held_; }

 private:
  void* mutex_ = nullptr;
  bool held_ = false;
};

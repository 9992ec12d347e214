#include "platform/win32/saver_lock.h"

#include <windows.h>

namespace {

// In the session's namespace: each signed-in user has a screen, and a saver, of their own.
constexpr const wchar_t* kLockName = L"Local\\QuenbryGateSaverRunning";

}  // namespace

SaverLock::SaverLock() {
  mutex_ = CreateMutexW(nullptr, FALSE, kLockName);
  // A lock that cannot be made at all must not keep the screen from its saver.
  if (mutex_ == nullptr) {
    held_ = true;
    return;
  }
  const DWORD taken = WaitForSingleObject(mutex_, 0);
  held_ = taken == WAIT_OBJECT_0 || taken == WAIT_ABANDONED;
}

SaverLock::~SaverLock() {
  if (mutex_ == nullptr) return;
  if (held_) ReleaseMutex(mutex_);
  CloseHandle(mutex_);
}

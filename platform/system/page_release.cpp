#include "platform/system/page_release.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

size_t PageSize() {
#if defined(_WIN32)
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwPageSize;
#else
  return static_cast<size_t>(sysconf(_SC_PAGESIZE));
#endif
}

}  // namespace

void DropFilePages(std::span<const uint8_t> bytes) {
  const size_t page = PageSize();
  const auto begin = reinterpret_cast<uintptr_t>(bytes.data());
  const uintptr_t first = (begin + page - 1) / page * page;
  const uintptr_t last = (begin + bytes.size()) / page * page;
  if (last <= first) return;
  // Only whole pages of the data itself: its neighbours are left alone. Failing is harmless,
  // the pages then simply stay.
  auto* start = reinterpret_cast<void*>(first);
#if defined(_WIN32)
  // Unlocking pages that were never locked takes them out of the working set.
  VirtualUnlock(start, last - first);
#else
  madvise(start, last - first, MADV_DONTNEED);
#endif
}

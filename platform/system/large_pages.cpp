#include "platform/system/large_pages.h"

#if defined(__linux__)
#include <sys/mman.h>

#include <cstdlib>

namespace {

constexpr size_t kLargePage = size_t{2} << 20;

}  // namespace

// Whole large pages, from the heap so that freed buffers are reused as usual, and the
// system asked for large pages before anything is touched (a hint: without it the pages
// are simply small).
void* AllocateLargePages(size_t bytes) {
  const size_t size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  void* memory = nullptr;
  if (posix_memalign(&memory, kLargePage, size) != 0) throw std::bad_alloc();
  madvise(memory, size, MADV_HUGEPAGE);
  return memory;
}

void FreeLargePages(void* memory, size_t /*bytes*/) noexcept {
  std::free(memory);
}

#elif defined(_WIN32)
#include <windows.h>

// Straight from the system rather than the heap, which may keep freed blocks of this size
// committed: a freed layer or title picture is then given back whole.
void* AllocateLargePages(size_t bytes) {
  void* memory = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void FreeLargePages(void* memory, size_t /*bytes*/) noexcept {
  VirtualFree(memory, 0, MEM_RELEASE);
}

#else

// No large pages asked for: the heap serves.
void* AllocateLargePages(size_t bytes) {
  return ::operator new(bytes);
}

void FreeLargePages(void* memory, size_t /*bytes*/) noexcept {
  ::operator delete(memory);
}

#endif

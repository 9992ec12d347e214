#include "platform/large_pages.h"

#include <cstdint>

// Under AddressSanitizer the heap serves, so that its checks cover these buffers too.
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#define QG_LARGE_PAGES 1
#include <sys/mman.h>
#else
#define QG_LARGE_PAGES 0
#endif

#if QG_LARGE_PAGES

namespace {

constexpr size_t kLargePage = size_t{2} << 20;

size_t RoundedUp(size_t bytes) {
  return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

}  // namespace

// Mapped with one spare large page, then trimmed so the buffer starts on a large-page
// boundary; the system is asked for large pages before anything is touched.
void* AllocateLargePages(size_t bytes) {
  const size_t size = RoundedUp(bytes);
  void* mapped =
      mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
  if (aligned > start) munmap(mapped, aligned - start);
  const uintptr_t end = start + size + kLargePage;
  if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
  void* memory = reinterpret_cast<void*>(aligned);
  madvise(memory, size, MADV_HUGEPAGE);  // a hint: without it the pages are simply small
  return memory;
}

void FreeLargePages(void* memory, size_t bytes) noexcept {
  munmap(memory, RoundedUp(bytes));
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

// Memory for large buffers in the system's large pages where it offers them. Where every
// page fault is costly, a fresh buffer of a few megabytes then faults once per 2 MiB
// instead of once per 4 KiB.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

// At least `bytes` of memory, aligned for any pixel type; throws std::bad_alloc.
void* AllocateLargePages(size_t bytes);
// Gives back memory from AllocateLargePages with the same byte count.
void FreeLargePages(void* memory, size_t bytes) noexcept;

// Buffers of a megabyte and more come from large pages, smaller ones from the heap.
template <typename T>
struct LargePageAllocator {
  using value_type = T;
  static constexpr size_t kLargeFrom = size_t{1} << 20;

  LargePageAllocator() = default;
  template <typename U>
  LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

  T* allocate(size_t count) {
    const size_t bytes = count * sizeof(T);
    if (bytes >= kLargeFrom) return static_cast<T*>(AllocateLargePages(bytes));
    return std::allocator<T>().allocate(count);
  }
  void deallocate(T* memory, size_t count) noexcept {
    const size_t bytes = count * sizeof(T);
    if (bytes >= kLargeFrom) {
      FreeLargePages(memory, bytes);
    } else {
      std::allocator<T>().deallocate(memory, count);
    }
  }
  template <typename U>
  bool operator==(const LargePageAllocator<U>&) const noexcept {
    return true;
  }
};

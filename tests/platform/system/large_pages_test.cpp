#include "platform/system/large_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using LargeVector = std::vector<uint32_t, LargePageAllocator<uint32_t>>;

// Buffers on both sides of the heap/large-page threshold and of the large-page size hold
// every element, from the first to the last, and survive being grown, copied and freed.
TEST(LargePages, BuffersOfEverySizeHoldAllTheirPixels) {
  constexpr size_t kMiB = size_t{1} << 20;
  const size_t counts[] = {1,
                           LargePageAllocator<uint32_t>::kLargeFrom / 4 - 1,
                           LargePageAllocator<uint32_t>::kLargeFrom / 4,
                           2 * kMiB / 4 - 1,
                           2 * kMiB / 4 + 1,
                           size_t{1200} * 800,
                           size_t{1920} * 1080 + 3};
  for (const size_t count : counts) {
    LargeVector pixels(count, 0xA5A5A5A5U);
    for (size_t i = 0; i < count; i += 997) pixels[i] = static_cast<uint32_t>(i);
    pixels.back() = 0x12345678U;
    LargeVector copy = pixels;
    copy.resize(count + 4096, 7);  // grows into a new buffer, the old one given back
    for (size_t i = 0; i + 1 < count; i += 997)
      ASSERT_EQ(copy[i], static_cast<uint32_t>(i)) << count;
    EXPECT_EQ(copy[count - 1], 0x12345678U) << count;
    EXPECT_EQ(copy.back(), 7U) << count;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(copy.data()) % alignof(uint32_t), 0U) << count;
  }
}

}  // namespace

// The PNG files built into the program: one read-only blob and an index of names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

struct EmbeddedImage {
  std::string_view name;
  uint32_t offset;  // into the blob
  uint32_t size;
};

// All pictures in registration order (generated at build time).
std::span<const EmbeddedImage> EmbeddedImageIndex();
size_t EmbeddedImageBlobSize();

// The whole blob, and the complete PNG file of one picture inside it.
std::span<const uint8_t> EmbeddedImageBlob();
std::span<const uint8_t> EmbeddedImageBytes(const EmbeddedImage& image);

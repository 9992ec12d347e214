#include "assets/embedded_images.h"

// Defined by the assembler file that includes the blob, under exactly this name.
extern "C" const uint8_t qg_image_blob[] __asm__("qg_image_blob");

std::span<const uint8_t> EmbeddedImageBlob() {
  return {qg_image_blob, EmbeddedImageBlobSize()};
}

std::span<const uint8_t> EmbeddedImageBytes(const EmbeddedImage& image) {
  return EmbeddedImageBlob().subspan(image.offset, image.size);
}

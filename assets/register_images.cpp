#include "assets/register_images.h"

#include "assets/embedded_images.h"
#include "platform/png/image_store.h"

void RegisterImages(ImageStore& store) {
  store.SetFileBacked(EmbeddedImageBlob());
  for (const EmbeddedImage& image : EmbeddedImageIndex()) {
    // One piece each: the store keeps a view of the embedded bytes, nothing is copied.
    store.Register(image.name, "PNG", {EmbeddedImageBytes(image)});
  }
}

void RegisterImages() {
  RegisterImages(TheImageStore());
}

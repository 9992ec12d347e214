#include "platform/x11/x11_canvas.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/x11/x11_colours.h"

namespace {

constexpr int kBitsPerPixel = 32;

// Room for four bands across a 1920-pixel window: the server catches up (a round trip) only
// when it is full, about once in a few frames.
constexpr size_t kSharedPixels = size_t{1} << 19;
// A put goes through it a run of whole rows at a time: the widest X window's row must fit.
constexpr size_t kWidestWindow = 32767;
static_assert(kSharedPixels >= kWidestWindow);

// The image byte order of this machine's own 32-bit values; Xlib reorders them for a server
// that reads the other way.
constexpr int kOwnByteOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

// An 8-bit channel at the place and width of a visual's colour mask.
unsigned long Channel(uint8_t value, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const unsigned long scaled = bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8)
                                         : static_cast<unsigned long>(value) >> (8 - bits);
  return (scaled << shift) & mask;
}

}  // namespace

X11Canvas::X11Canvas(Display* display, Window window, bool own)
    : display_(display), window_(window), gc_(XCreateGC(display, window, 0, nullptr)) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window_, &attributes);
  visual_ = attributes.visual;
  depth_ = attributes.depth;
  // A DirectColor visual shows the channels placed in its masks only through a ramp,
  // which the program may store in its own window's map but not in a host's.
  if (visual_->c_class == DirectColor && own) {
    StoreColourRamp(display_, *visual_, attributes.colormap);
  } else if (visual_->c_class != TrueColor) {
    XFreeGC(display_, gc_);
    throw std::runtime_error("the window's visual is not TrueColor");
  }
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display_, &count);
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == depth_ && formats[i].bits_per_pixel == kBitsPerPixel) {
      native_ = visual_->red_mask == 0xFF0000 && visual_->green_mask == 0xFF00 &&
                visual_->blue_mask == 0xFF;
    }
  }
  if (formats != nullptr) XFree(formats);
  if (native_) shared_ = X11SharedMemory::Attach(display_, kSharedPixels);
}

X11Canvas::~X11Canvas() {
  XFreeGC(display_, gc_);
}

unsigned long X11Canvas::Converted(uint32_t pixel) const {
  return Channel(RedOf(pixel), visual_->red_mask) | Channel(GreenOf(pixel), visual_->green_mask) |
         Channel(BlueOf(pixel), visual_->blue_mask);
}

namespace {

// An image over native rows of 0xAARRGGBB pixels: nothing is copied on this side.
XImage NativeImage(const Visual& visual, int depth, int width, int height, const uint32_t* pixels,
                   ptrdiff_t stride) {
  XImage image{};
  image.width = width;
  image.height = height;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(const_cast<uint32_t*>(pixels));
  image.byte_order = kOwnByteOrder;
  image.bitmap_unit = kBitsPerPixel;
  image.bitmap_bit_order = kOwnByteOrder;
  image.bitmap_pad = kBitsPerPixel;
  image.depth = depth;
  image.bytes_per_line = static_cast<int>(stride * 4);
  image.bits_per_pixel = kBitsPerPixel;
  image.red_mask = visual.red_mask;
  image.green_mask = visual.green_mask;
  image.blue_mask = visual.blue_mask;
  if (XInitImage(&image) == 0) throw std::runtime_error("XInitImage failed");
  return image;
}

}  // namespace

void X11Canvas::Put(const Rect& to, const uint32_t* pixels, ptrdiff_t stride) {
  if (to.Empty()) return;
  const auto width = static_cast<unsigned>(to.Width());
  const auto height = static_cast<unsigned>(to.Height());
  if (shared_) {
    PutShared(to, pixels, stride);
    return;
  }
  if (native_) {
    XImage image = NativeImage(*visual_, depth_, to.Width(), to.Height(), pixels, stride);
    XPutImage(display_, window_, gc_, &image, 0, 0, to.left, to.top, width, height);
    return;
  }
  XImage* image = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                               nullptr, width, height, kBitsPerPixel, 0);
  if (image == nullptr) throw std::runtime_error("XCreateImage failed");
  image->data =
      static_cast<char*>(std::malloc(static_cast<size_t>(image->bytes_per_line) * height));
  if (image->data == nullptr) {
    XDestroyImage(image);
    throw std::bad_alloc();
  }
  for (int y = 0; y < to.Height(); ++y) {
    const uint32_t* row = pixels + y * stride;
    for (int x = 0; x < to.Width(); ++x) XPutPixel(image, x, y, Converted(row[x]));
  }
  XPutImage(display_, window_, gc_, image, 0, 0, to.left, to.top, width, height);
  XDestroyImage(image);  // frees the pixels too
}

void X11Canvas::PutShared(const Rect& to, const uint32_t* pixels, ptrdiff_t stride) {
  // The memory is filled from the start again only once the server has read all of it:
  // a put is read when the server comes to it, not when it is made.
  const auto width = static_cast<size_t>(to.Width());
  for (int top = to.top; top < to.bottom;) {
    const size_t rows = std::min<size_t>((shared_->Size() - sharedUsed_) / width,
                                         static_cast<size_t>(to.bottom - top));
    if (rows == 0) {
      XSync(display_, False);
      sharedUsed_ = 0;
      continue;
    }
    uint32_t* into = shared_->Pixels() + sharedUsed_;
    for (size_t y = 0; y < rows; ++y) {
      std::memcpy(into + y * width, pixels + (top - to.top + static_cast<ptrdiff_t>(y)) * stride,
                  width * sizeof(uint32_t));
    }
    XImage image = NativeImage(*visual_, depth_, to.Width(), static_cast<int>(rows), into,
                               static_cast<ptrdiff_t>(width));
    image.obdata = reinterpret_cast<char*>(shared_->Segment());
    XShmPutImage(display_, window_, gc_, &image, 0, 0, to.left, top, to.Width(),
                 static_cast<unsigned>(rows), False);
    sharedUsed_ += rows * width;
    top += static_cast<int>(rows);
  }
}

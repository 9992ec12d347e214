/*
 * Sends rectangles of 32-bit pixels to an X window. The constructor reads the window's visual and
 * depth once and settles which of two paths each later Put takes: wrapping the caller's rows in an
 * image as they are, or building a converted copy pixel by pixel. The display is borrowed and must
 * stay open until the destructor has freed the graphics context, which the canvas owns.
 */
#include "platform/sdl/x11_canvas.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kBitsPerPixel = 32;

// The image byte order of this machine's own 32-bit values; Xlib reorders them for a server
// that reads the other way.
constexpr int kOwnByteOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

// An 8-bit channel at the place and width of a visual's colour mask.
unsigned long Channel(uint8_t value, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  // With mask 0xF800 (5 bits from bit 11), 200 becomes 200 >> 3 = 25, then 25 << 11 = 0xC800.
  const unsigned long scaled = bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8)
                                         : static_cast<unsigned long>(value) >> (8 - bits);
  return (scaled << shift) & mask;
}

}  // namespace

X11Canvas::X11Canvas(Display* display, Window window)
    : display_(display), window_(window), gc_(XCreateGC(display, window, 0, nullptr)) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window_, &attributes);
  visual_ = attributes.visual;
  depth_ = attributes.depth;
  if (visual_->c_class != TrueColor && visual_->c_class != DirectColor) {
    // A constructor that throws never reaches the destructor, so the context is freed here.
    XFreeGC(display_, gc_);
    throw std::runtime_error("the window's visual has no true colours");
  }
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display_, &count);
  for (int i = 0; i < count; ++i) {
    // Depth alone does not give the storage size: depth 24 may be stored in 24 or 32 bits. Without
    // a 32-bit format for this depth, native_ stays false and Put converts.
    if (formats[i].depth == depth_ && formats[i].bits_per_pixel == kBitsPerPixel) {
      native_ = visual_->red_mask == 0xFF0000 && visual_->green_mask == 0xFF00 &&
                visual_->blue_mask == 0xFF;
    }
  }
  if (formats != nullptr) XFree(formats);
}

X11Canvas::~X11Canvas() {
  XFreeGC(display_, gc_);
}

unsigned long X11Canvas::Converted(uint32_t pixel) const {
  return Channel(RedOf(pixel), visual_->red_mask) | Channel(GreenOf(pixel), visual_->green_mask) |
         Channel(BlueOf(pixel), visual_->blue_mask);
}

void X11Canvas::Put(const Rect& to, const uint32_t* pixels, ptrdiff_t stride) {
  if (to.Empty()) return;
  const auto width = static_cast<unsigned>(to.Width());
  const auto height = static_cast<unsigned>(to.Height());
  if (native_) {
    // An image over the caller's rows: nothing is copied on this side.
    XImage image{};
    image.width = to.Width();
    image.height = to.Height();
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(const_cast<uint32_t*>(pixels));
    image.byte_order = kOwnByteOrder;
    image.bitmap_unit = kBitsPerPixel;
    image.bitmap_bit_order = kOwnByteOrder;
    image.bitmap_pad = kBitsPerPixel;
    image.depth = depth_;
    // Xlib steps from row to row by this byte count, so the rows may be longer than the area is
    // wide.
    image.bytes_per_line = static_cast<int>(stride * 4);
    image.bits_per_pixel = kBitsPerPixel;
    image.red_mask = visual_->red_mask;
    image.green_mask = visual_->green_mask;
    image.blue_mask = visual_->blue_mask;
    // Derives the image's access functions from the fields above, so it comes after them all.
    if (XInitImage(&image) == 0) throw std::runtime_error("XInitImage failed");
    XPutImage(display_, window_, gc_, &image, 0, 0, to.left, to.top, width, height);
    return;
  }
  XImage* image = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                               nullptr, width, height, kBitsPerPixel, 0);
  if (image == nullptr) throw std::runtime_error("XCreateImage failed");
  // Xlib worked out bytes_per_line from the width and padding. The buffer comes from malloc
  // because XDestroyImage releases it with free.
  image->data =
      static_cast<char*>(std::malloc(static_cast<size_t>(image->bytes_per_line) * height));
  if (image->data == nullptr) {
    XDestroyImage(image);
    throw std::bad_alloc();
  }
  for (int y = 0; y < to.Height(); ++y) {
    const uint32_t* row = pixels + y * stride;
    // XPutPixel stores each value in the image's own pixel size and byte order.
    for (int x = 0; x < to.Width(); ++x) XPutPixel(image, x, y, Converted(row[x]));
  }
  XPutImage(display_, window_, gc_, image, 0, 0, to.left, to.top, width, height);
  XDestroyImage(image);  // frees the pixels too
}

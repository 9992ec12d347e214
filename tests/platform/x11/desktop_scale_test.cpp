/*
 * Checks the scale X11DeclaredScale reads from X resource text and an optional GDK scale string.
 */
#include "platform/x11/desktop_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopScale, ReadFromGdkScaleOrXftDpi) {
  struct Case {
    const char* resources;
    const char* gdkScale;
    double scale;
  };
  // The dpi is measured against 96, so 144 gives 1.5. A usable GDK scale wins over it; "two" falls
  // back to the dpi, and "0" without a dpi to 1.0.
  const Case cases[] = {
      {"", nullptr, 1.0},
      {"Xft.dpi:\t144\n", nullptr, 1.5},
      {"Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", nullptr, 2.0},
      {"Xft.dpi: 120", nullptr, 1.25},
      {"Xft.dpi:\tlarge\n", nullptr, 1.0},
      {"Xft.dpix:\t144\n", nullptr, 1.0},
      {"Xft.dpi:\t144\n", "2", 2.0},
      {"Xft.dpi:\t144\n", "two", 1.5},
      {"", "0", 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(X11DeclaredScale(c.resources, c.gdkScale), c.scale)
        << c.resources << " / " << (c.gdkScale != nullptr ? c.gdkScale : "unset");
  }
}

}  // namespace

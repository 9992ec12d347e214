// The scale an X11 desktop declares for its programs.
#pragma once

#include <string_view>

// GDK_SCALE, a whole factor, where it is set; otherwise the resource Xft.dpi over 96.
// 1 where neither says anything usable.
double X11DeclaredScale(std::string_view resources, const char* gdkScale);

// A message in a small window of the program's own, drawn with the embedded font: for
// when the system's message box cannot be shown (no dialog helper, no X core fonts).
#pragma once

#include <string>

class SdlFonts;

// Shows the text with an OK button under the caption and returns once the window is
// closed: by Return, Escape, a click on the button or the window's close. Throws when the
// window cannot be opened.
void ShowMessageWindow(SdlFonts& fonts, const std::string& text, const std::string& caption);

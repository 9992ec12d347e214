// A modal message box. Given an owner, which may be another program's window, the box is
// that window's: centred over it (on its monitor's work area), and the owner takes no
// input until the box is closed.
#pragma once

#include <string>

struct HWND__;

void ShowMessageBox(HWND__* owner, const std::wstring& text, const std::wstring& caption);

// The window that asks a Windows screensaver for its settings: Windows names its Screen
// Saver Settings dialog on the command line as /c:HWND or /c HWND, in decimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The dialog's handle; nothing when the mode is not configuration or the handle is missing,
// zero or not a decimal number.
std::optional<uint64_t> SettingsDialogFromArguments(const std::vector<std::string>& arguments);

/*
 * Extracts the settings dialog's window handle from the command line, accepting it either attached
 * to the mode argument or as the next one.
 */
#include "app/settings_dialog.h"

#include <charconv>
#include <string_view>

#include "app/main_form.h"

std::optional<uint64_t> SettingsDialogFromArguments(const std::vector<std::string>& arguments) {
  if (ModeFromArguments(arguments) != SaverMode::Configure) return std::nullopt;
  const std::string_view mode = arguments.front();
  std::string_view handle;
  if (mode.size() > 2 && mode[2] == ':') {
    handle = mode.substr(3);
  } else if (mode.size() == 2 && arguments.size() > 1) {
    handle = arguments[1];
  }
  uint64_t value = 0;
  const char* end = handle.data() + handle.size();
  const auto [stop, error] = std::from_chars(handle.data(), end, value);
  // The number must fill the whole text: "12a" stops early and is refused, as is a value too large
  // for 64 bits.
  if (handle.empty() || error != std::errc() || stop != end || value == 0) return std::nullopt;
  return value;
}

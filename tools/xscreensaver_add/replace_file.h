// Replacing a file's contents all at once, so a reader never sees half of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The file's text, or nothing when it does not exist; throws on other read errors.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes text to a new file beside path and renames it over path, keeping the old file's
// permissions (a new file gets the usual ones under the umask). A symbolic link at path is
// followed, so the link stays and the file it names is replaced. Throws on failure.
void ReplaceFile(const std::filesystem::path& path, const std::string& text);

// Reading a file found through its symbolic links and replacing its contents all at once,
// so a reader never sees half of it. Only a regular file is read or replaced: a device,
// FIFO, socket or directory at that place is refused and left as it is.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

struct FoundFile {
  std::filesystem::path path;       // the given path with its links followed
  std::optional<std::string> text;  // nothing when there is no file there yet
  mode_t mode = 0;                  // its permissions, or those a new file gets
  uid_t owner = 0;
  gid_t group = 0;
};

// Follows the links from path and reads the regular file they lead to, or finds that there
// is none yet (also at the end of a dangling link). Opens nothing else: what is not a
// regular file is refused without being opened, so a FIFO cannot block and a device is not
// touched. Throws with one line that names the path.
FoundFile ReadFoundFile(const std::filesystem::path& path);

// Writes text to a new file in the folder of file.path and renames it over that path,
// keeping the old file's permissions (and, for root, its owner). The new file has no name
// until it is complete, so that however this process ends, even killed, it leaves nothing
// behind (where the system makes such files). Refuses a read-only file, and a path where
// something other than a regular file has appeared since it was read. Throws on failure.
void ReplaceFoundFile(const FoundFile& file, const std::string& text);

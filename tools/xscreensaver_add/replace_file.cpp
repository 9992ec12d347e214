#include "tools/xscreensaver_add/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code error;
  if (fs::status(path, error).type() == fs::file_type::not_found) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read", path);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) Fail("cannot read", path);
  return text.str();
}

void ReplaceFile(const fs::path& path, const std::string& text) {
  std::error_code error;
  const fs::path target = fs::is_symlink(path) ? fs::canonical(path, error) : path;
  if (error) throw std::system_error(error, "cannot follow the link " + path.string());

  struct stat old {};
  const mode_t mode = stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : NewFileMode();

  std::string temporary = target.string() + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) Fail("cannot create a file beside", target);
  const auto abandon = [&](const char* what) {
    const int saved = errno;
    close(fd);
    unlink(temporary.c_str());
    errno = saved;
    Fail(what, temporary);
  };
  for (size_t written = 0; written < text.size();) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      abandon("cannot write");
    }
    written += static_cast<size_t>(n);
  }
  if (fchmod(fd, mode) != 0) abandon("cannot set the permissions of");
  if (fsync(fd) != 0) abandon("cannot write");
  if (close(fd) != 0) {
    unlink(temporary.c_str());
    Fail("cannot write", temporary);
  }
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    const int saved = errno;
    unlink(temporary.c_str());
    errno = saved;
    Fail("cannot replace", target);
  }
}

#include "tools/xscreensaver_add/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Links are followed by hand, so that the last one is known and its target opened without
// following anything further. The kernel's own limit on a chain of links.
constexpr int kMaxLinks = 40;

[[noreturn]] void Fail(const std::string& what, const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "an unknown kind of file";
}

[[noreturn]] void Refuse(const fs::path& path, mode_t mode) {
  throw std::runtime_error(path.string() + " is " + KindOf(mode) +
                           ", not a regular file: left as it is");
}

fs::path FollowLinks(fs::path path) {
  for (int links = 0; links <= kMaxLinks; ++links) {
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    // Not a link, or nothing there: this is the place of the file.
    if (error == std::errc::invalid_argument || error == std::errc::no_such_file_or_directory) {
      return path;
    }
    if (error) throw std::system_error(error, "cannot follow the link " + path.string());
    path = path.parent_path() / target;  // an absolute target replaces the whole path
  }
  errno = ELOOP;
  Fail("cannot follow the links from", path);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

std::string ReadAll(int fd, const fs::path& path) {
  std::string text;
  char buffer[8192];
  while (true) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) return text;
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read", path);
    }
    text.append(buffer, static_cast<size_t>(n));
  }
}

// A name beside the target that no file had a moment ago.
std::string NameBeside(const fs::path& target) {
  static constexpr std::string_view Letters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string name = target.string() + ".";
  for (int i = 0; i < 6; ++i) name += Letters[random() % Letters.size()];
  return name;
}

// The new contents on their way to the target's place: a file without a name in its folder,
// which nothing can leave behind, not even a kill. Where the kernel or the file system makes
// no such file (O_TMPFILE), or /proc is missing to name it through, a named file beside the
// target, removed on every failure but left behind by a kill.
class NewFile {
 public:
  explicit NewFile(const fs::path& target) : target_(target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    if (access("/proc/self/fd", F_OK) == 0) {
      fd_ = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    }
    if (fd_ >= 0) return;
    name_ = target.string() + ".XXXXXX";
    fd_ = mkostemp(name_.data(), O_CLOEXEC);
    if (fd_ < 0) {
      name_.clear();
      Fail("cannot create a file beside", target);
    }
  }
  ~NewFile() {
    if (fd_ >= 0) close(fd_);
    if (!name_.empty()) unlink(name_.c_str());
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  int Get() const { return fd_; }

  // Puts the file in the target's place, over whatever is there.
  void Place() {
    if (name_.empty()) {
      // Linux names a file only where no other is: the file has a name of its own beside
      // the target for the two system calls until the rename.
      const std::string self = "/proc/self/fd/" + std::to_string(fd_);
      std::string name = NameBeside(target_);
      for (int tries = 1;
           linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0;
           ++tries) {
        if (errno != EEXIST || tries == kMaxNameTries) Fail("cannot replace", target_);
        name = NameBeside(target_);
      }
      name_ = name;
    }
    const int fd = std::exchange(fd_, -1);
    if (close(fd) != 0) Fail("cannot write", target_);
    if (rename(name_.c_str(), target_.c_str()) != 0) Fail("cannot replace", target_);
    name_.clear();
  }

 private:
  static constexpr int kMaxNameTries = 100;
  fs::path target_;
  int fd_ = -1;
  std::string name_;  // the file's name until it is in place; "" while it has none
};

}  // namespace

FoundFile ReadFoundFile(const fs::path& path) {
  FoundFile file{FollowLinks(path), std::nullopt, NewFileMode(), geteuid(), getegid()};
  // A path-only descriptor looks at what is there without opening it: opening a FIFO
  // could block and opening a device can act on it.
  const Descriptor place(open(file.path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (place.Get() < 0) {
    if (errno == ENOENT) return file;
    Fail("cannot read", file.path);
  }
  struct stat seen {};
  if (fstat(place.Get(), &seen) != 0) Fail("cannot read", file.path);
  if (!S_ISREG(seen.st_mode)) Refuse(file.path, seen.st_mode);

  const Descriptor in(
      open(file.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (in.Get() < 0) Fail("cannot read", file.path);
  struct stat opened {};
  if (fstat(in.Get(), &opened) != 0) Fail("cannot read", file.path);
  // Replaced by something else between the look and the opening.
  if (opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino) {
    if (!S_ISREG(opened.st_mode)) Refuse(file.path, opened.st_mode);
    throw std::runtime_error(file.path.string() + " changed while it was read");
  }
  file.text = ReadAll(in.Get(), file.path);
  file.mode = opened.st_mode & 07777;
  file.owner = opened.st_uid;
  file.group = opened.st_gid;
  return file;
}

void ReplaceFoundFile(const FoundFile& file, const std::string& text) {
  const fs::path& target = file.path;
  if (file.text) {
    // Root may write anything: the file's own permissions say whether the user wants it kept.
    if ((file.mode & 0222) == 0) {
      throw std::runtime_error(target.string() + " is read-only: left as it is");
    }
    if (access(target.c_str(), W_OK) != 0) Fail("cannot write", target);
  }

  NewFile written(target);
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(written.Get(), text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", target);
    }
    done += static_cast<size_t>(n);
  }
  // Root editing a user's file leaves it the user's.
  if (file.text && geteuid() == 0 && fchown(written.Get(), file.owner, file.group) != 0) {
    Fail("cannot set the owner of", target);
  }
  if (fchmod(written.Get(), file.mode) != 0) Fail("cannot set the permissions of", target);
  if (fsync(written.Get()) != 0) Fail("cannot write", target);
  // A rename replaces whatever is at the path: it must still be a file, or nothing.
  struct stat now {};
  if (lstat(target.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) Refuse(target, now.st_mode);
  written.Place();
}

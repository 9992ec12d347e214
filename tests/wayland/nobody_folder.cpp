/*
 * Makes a temporary folder with a home and a runtime folder owned by nobody, and builds the
 * command lines that run programs there as that user. AsNobody starts nothing itself: it returns
 * arguments for the caller to run.
 */
#include "tests/wayland/nobody_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

// AsNobody spells the same number out in its setpriv options; the two must agree, or programs
// could not enter their own home.
constexpr uid_t kNobody = 65534;

void OwnedByNobody(const std::string& path) {
  std::filesystem::create_directories(path);
  // Giving a folder to another user needs root, so without it the constructor throws here.
  if (chown(path.c_str(), kNobody, kNobody) != 0 || chmod(path.c_str(), 0700) != 0) {
    throw std::runtime_error("cannot hand " + path + " to nobody: " + std::strerror(errno));
  }
}

}  // namespace

NobodyFolder::NobodyFolder(const std::string& prefix) {
  std::string folder = "/tmp/qg-" + prefix + "-XXXXXX";
  // mkdtemp writes the final name over the X's in place, hence the mutable string copied to path_
  // afterwards.
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = folder;
  chmod(path_.c_str(), 0755);  // nobody runs what is installed here
  OwnedByNobody(Home());
  OwnedByNobody(RuntimeFolder());
}

NobodyFolder::~NobodyFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string NobodyFolder::Install(const std::string& file) const {
  // Only the file name is kept, so a second file of the same name replaces the first.
  std::string copy = path_ + "/" + std::filesystem::path(file).filename().string();
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
  chmod(copy.c_str(), 0755);
  return copy;
}

std::vector<std::string> NobodyFolder::AsNobody(const std::vector<std::string>& argv,
                                                const std::vector<std::string>& session,
                                                const std::vector<std::string>& env) const {
  // setpriv changes the user first, then env -i drops the inherited variables and sets those that
  // follow.
  std::vector<std::string> line{"setpriv",
                                "--reuid=65534",
                                "--regid=65534",
                                "--clear-groups",
                                "env",
                                "-i",
                                "HOME=" + Home(),
                                "PATH=/usr/bin:/bin",
                                "LANG=C.UTF-8",
                                "XDG_RUNTIME_DIR=" + RuntimeFolder()};
  line.insert(line.end(), session.begin(), session.end());
  // A sanitizer build's options reach the saver, which runs under this clean environment.
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    // Read from the tests' own environment, since env -i would drop them.
    if (const char* value = std::getenv(name)) line.push_back(std::string(name) + "=" + value);
  }
  line.insert(line.end(), env.begin(), env.end());
  // The command must come last: env takes the first word without an equals sign as the program to
  // run.
  line.insert(line.end(), argv.begin(), argv.end());
  return line;
}

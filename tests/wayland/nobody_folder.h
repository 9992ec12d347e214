// A folder of a test compositor's session, with a home and a runtime folder that belong to
// the user nobody, and the command lines that run programs there as nobody: sway and
// mutter refuse to run as root, as CI runs, so they and every client of them run so.
#pragma once

#include <string>
#include <vector>

class NobodyFolder {
 public:
  // A new folder /tmp/qg-PREFIX-XXXXXX; removed with everything in it on destruction.
  explicit NobodyFolder(const std::string& prefix);
  ~NobodyFolder();
  NobodyFolder(const NobodyFolder&) = delete;
  NobodyFolder& operator=(const NobodyFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string Home() const { return path_ + "/home"; }
  std::string RuntimeFolder() const { return path_ + "/runtime"; }
  // A copy of the file in the folder, which the user nobody may read and run.
  std::string Install(const std::string& file) const;
  // The command line that runs argv as nobody in a clean environment: the home, the runtime
  // folder, the session's variables, a sanitizer build's options, then env (env takes the
  // last of a name given twice).
  std::vector<std::string> AsNobody(const std::vector<std::string>& argv,
                                    const std::vector<std::string>& session,
                                    const std::vector<std::string>& env) const;

 private:
  std::string path_;
};

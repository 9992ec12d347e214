// quenbrygate-add-to-xscreensaver: puts Quenbry Gate on the user's xscreensaver list.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/system/program_run.h"
#include "tools/xscreensaver_add/programs_list.h"
#include "tools/xscreensaver_add/replace_file.h"

namespace {

constexpr const char* Self = "quenbrygate-add-to-xscreensaver";
// Compared with the command's first word after its folder is removed, so an entry such as
// "/usr/bin/quenbrygate -root" already counts as listed, whatever its arguments.
constexpr const char* Program = "quenbrygate";
constexpr const char* Entry = "quenbrygate -root";
constexpr const char* Usage =
    "Usage: quenbrygate-add-to-xscreensaver [--help] [--version]\n"
    "Adds \"quenbrygate -root\" to the programs list in ~/.xscreensaver, unless it is there.\n";

// xscreensaver's own choice: $HOME, or the home folder of the user's account.
std::filesystem::path PreferencesFile() {
  const char* home = std::getenv("HOME");
  // An empty HOME is treated like an unset one; otherwise the path would become the relative
  // ".xscreensaver" in the current folder.
  if (home == nullptr || *home == '\0') {
    const passwd* account = getpwuid(getuid());
    if (account == nullptr || account->pw_dir == nullptr || *account->pw_dir == '\0')
      throw std::runtime_error("cannot find the home folder");
    // Points into storage owned by the account lookup, so it is copied into a path before
    // returning.
    home = account->pw_dir;
  }
  return std::filesystem::path(home) / ".xscreensaver";
}

// Adds the entry to the file and says what it did; throws on failure.
void AddToPreferences() {
  const std::filesystem::path path = PreferencesFile();
  const FoundFile file = ReadFoundFile(path);
  // The edit is worked out in memory. When no text was found it starts from an empty string, and
  // the result is just a new programs setting holding this entry.
  const ProgramsListEdit edit = AddToProgramsList(file.text.value_or(""), Program, Entry);
  switch (edit.result) {
    case ProgramsListEdit::Result::AlreadyListed:
      std::cout << "Quenbry Gate is already on the list in " << path.string() << ".\n";
      break;
    // The file is left as it is here, so an entry the user switched off stays off.
    case ProgramsListEdit::Result::ListedSwitchedOff:
      std::cout << "Quenbry Gate is on the list in " << path.string()
                << " but switched off: tick it in xscreensaver-settings.\n";
      break;
    case ProgramsListEdit::Result::Added:
      ReplaceFoundFile(file, edit.text);
      std::cout << "Added Quenbry Gate to the list in " << path.string()
                << ". xscreensaver reads the file again by itself.\n";
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram(Self, [&] {
    if (argc == 1) {
      AddToPreferences();
      return EXIT_SUCCESS;
    }
    const std::string argument = argv[1];
    // Options count only when they stand alone: "--help extra" falls through to the usage text on
    // standard error and exit code 2, with the preferences untouched.
    if (argc == 2 && (argument == "--help" || argument == "-h")) {
      std::cout << Usage;
    } else if (argc == 2 && argument == "--version") {
      std::cout << Self << " " QG_VERSION "\n";
    } else {
      std::cerr << Usage;
      return 2;
    }
    return EXIT_SUCCESS;
  });
}

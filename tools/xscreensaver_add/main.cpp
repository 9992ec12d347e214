// quenbrygate-add-to-xscreensaver: puts Quenbry Gate on the user's xscreensaver list.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/xscreensaver_add/programs_list.h"
#include "tools/xscreensaver_add/replace_file.h"

namespace {

constexpr const char* Program = "quenbrygate";
constexpr const char* Entry = "quenbrygate -root";
constexpr const char* Usage =
    "Usage: quenbrygate-add-to-xscreensaver [--help] [--version]\n"
    "Adds \"quenbrygate -root\" to the programs list in ~/.xscreensaver, unless it is there.\n";

// xscreensaver's own choice: $HOME, or the home folder of the user's account.
std::filesystem::path PreferencesFile() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    const passwd* account = getpwuid(getuid());
    if (account == nullptr || account->pw_dir == nullptr || *account->pw_dir == '\0')
      throw std::runtime_error("cannot find the home folder");
    home = account->pw_dir;
  }
  return std::filesystem::path(home) / ".xscreensaver";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string argument = argv[1];
    if (argc == 2 && (argument == "--help" || argument == "-h")) {
      std::cout << Usage;
      return EXIT_SUCCESS;
    }
    if (argc == 2 && argument == "--version") {
      std::cout << "quenbrygate-add-to-xscreensaver " QG_VERSION "\n";
      return EXIT_SUCCESS;
    }
    std::cerr << Usage;
    return 2;
  }

  try {
    const std::filesystem::path file = PreferencesFile();
    const std::string old = ReadWholeFile(file).value_or("");
    const ProgramsListEdit edit = AddToProgramsList(old, Program, Entry);
    switch (edit.result) {
      case ProgramsListEdit::Result::AlreadyListed:
        std::cout << "Quenbry Gate is already on the list in " << file.string() << ".\n";
        break;
      case ProgramsListEdit::Result::ListedSwitchedOff:
        std::cout << "Quenbry Gate is on the list in " << file.string()
                  << " but switched off: tick it in xscreensaver-settings.\n";
        break;
      case ProgramsListEdit::Result::Added:
        ReplaceFile(file, edit.text);
        std::cout << "Added Quenbry Gate to the list in " << file.string()
                  << ". xscreensaver reads the file again by itself.\n";
        break;
    }
  } catch (const std::exception& error) {
    std::cerr << "quenbrygate-add-to-xscreensaver: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

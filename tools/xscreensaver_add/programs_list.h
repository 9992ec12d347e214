// Adding a display mode to the programs list of an xscreensaver preferences file
// (~/.xscreensaver), read the way xscreensaver reads it and changed as little as possible.
#pragma once

#include <string>
#include <string_view>

struct ProgramsListEdit {
  enum class Result { Added, AlreadyListed, ListedSwitchedOff };
  Result result;
  std::string text;  // the file's new text; the old one unless Added
};

// Adds entry (e.g. "quenbrygate -root") to the last programs list of the file's text, unless
// some entry already runs program (compared by the command's base name, as xscreensaver
// matches its own list against the system one). Every other line is kept byte for byte; only
// a list whose last line ends without a continuation gets one added to that line. Text
// without a list gets one at its end, which xscreensaver completes with its own modes. Added
// lines end as the text's first line does (CRLF or LF).
ProgramsListEdit AddToProgramsList(std::string_view text, std::string_view program,
                                   std::string_view entry);

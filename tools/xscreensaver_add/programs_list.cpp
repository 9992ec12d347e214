#include "tools/xscreensaver_add/programs_list.h"

#include <cctype>
#include <vector>

namespace {

struct PhysicalLine {
  std::string_view body;    // without its line ending
  std::string_view ending;  // "\n", "\r\n", or nothing on a last line without one
};

std::vector<PhysicalLine> SplitLines(std::string_view text) {
  std::vector<PhysicalLine> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back({text, {}});
      break;
    }
    const size_t bodyEnd = end > 0 && text[end - 1] == '\r' ? end - 1 : end;
    lines.push_back({text.substr(0, bodyEnd), text.substr(bodyEnd, end + 1 - bodyEnd)});
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Lines added to a file end as its first line does: a file edited on Windows keeps CRLF.
std::string_view LineEnding(const std::vector<PhysicalLine>& lines) {
  return lines.empty() || lines.front().ending.empty() ? "\n" : lines.front().ending;
}

// A backslash at the end of a line joins the next line, as in X resource files.
bool Continues(const PhysicalLine& line) {
  return !line.body.empty() && line.body.back() == '\\';
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Strip(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool IsBlank(std::string_view s) {
  return Strip(s).empty();
}

// The logical line's text with continuations joined and \n, \r, \t and \x escapes resolved.
std::string Unescape(const std::vector<PhysicalLine>& lines, size_t first, size_t last) {
  std::string joined;
  for (size_t i = first; i <= last; ++i) {
    std::string_view body = lines[i].body;
    if (Continues(lines[i])) body.remove_suffix(1);
    joined += body;
  }
  std::string text;
  for (size_t i = 0; i < joined.size(); ++i) {
    if (joined[i] != '\\' || i + 1 == joined.size()) {
      text += joined[i];
      continue;
    }
    const char escaped = joined[++i];
    text += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
  }
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The value of a "programs:" line, or nothing for comments and other settings. The value
// keeps its trailing blanks and newlines: they tell whether the last entry is closed.
bool ProgramsValue(const std::string& logical, std::string_view& value) {
  std::string_view line = logical;
  while (!line.empty() && IsSpace(line.front())) line.remove_prefix(1);
  if (line.empty() || line.front() == '#' || line.front() == '!' || line.front() == ';')
    return false;
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || !EqualsIgnoringCase(line.substr(0, colon), "programs"))
    return false;
  value = line.substr(colon + 1);
  return true;
}

struct Entry {
  bool enabled;
  std::string_view programName;  // the command's first word without its folder
};

// One entry of the list: [-] [visual:] ["name"] command.
Entry ParseEntry(std::string_view s) {
  Entry entry{true, {}};
  s = Strip(s);
  if (!s.empty() && s.front() == '-') {
    entry.enabled = false;
    s = Strip(s.substr(1));
  }
  const size_t visualEnd = s.find_first_of(":\" \t\r\n");
  if (visualEnd != std::string_view::npos && s[visualEnd] == ':') {
    s = Strip(s.substr(visualEnd + 1));
  }
  if (!s.empty() && s.front() == '"') {
    const size_t close = s.find('"', 1);
    s = close == std::string_view::npos ? std::string_view{} : Strip(s.substr(close + 1));
  }
  std::string_view command = s.substr(0, s.find_first_of(" \t\r\n"));
  const size_t slash = command.rfind('/');
  if (slash != std::string_view::npos) command.remove_prefix(slash + 1);
  entry.programName = command;
  return entry;
}

struct ListLookup {
  bool listed = false;
  bool enabled = false;
  bool endsWithSeparator = true;  // nothing but blanks after the last entry separator
};

ListLookup LookUp(std::string_view value, std::string_view program) {
  ListLookup lookup;
  size_t start = 0;
  while (true) {
    const size_t end = value.find('\n', start);
    const std::string_view item =
        value.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!IsBlank(item)) {
      const Entry entry = ParseEntry(item);
      if (entry.programName == program) {
        lookup.listed = true;
        lookup.enabled = lookup.enabled || entry.enabled;
      }
    }
    if (end == std::string_view::npos) {
      lookup.endsWithSeparator = IsBlank(item);
      break;
    }
    start = end + 1;
  }
  return lookup;
}

std::string EntryLine(std::string_view entry) {
  return "\t\t\t\t" + std::string(entry) + " \\n\\";
}

}  // namespace

ProgramsListEdit AddToProgramsList(std::string_view text, std::string_view program,
                                   std::string_view entry) {
  const std::vector<PhysicalLine> lines = SplitLines(text);

  // The last programs line is the one xscreensaver keeps.
  bool found = false;
  size_t listFirst = 0;
  size_t listLast = 0;
  ListLookup lookup;
  for (size_t first = 0; first < lines.size();) {
    size_t last = first;
    while (last + 1 < lines.size() && Continues(lines[last])) ++last;
    const std::string logical = Unescape(lines, first, last);
    std::string_view value;
    if (ProgramsValue(logical, value)) {
      found = true;
      listFirst = first;
      listLast = last;
      lookup = LookUp(value, program);
    }
    first = last + 1;
  }

  if (found && lookup.listed) {
    return {lookup.enabled ? ProgramsListEdit::Result::AlreadyListed
                           : ProgramsListEdit::Result::ListedSwitchedOff,
            std::string(text)};
  }

  const std::string eol(LineEnding(lines));
  std::string out;
  const auto copyLines = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      out += lines[i].body;
      out += lines[i].ending;
    }
  };

  if (!found) {
    // A blank line first ends whatever the file's last line may continue into.
    out = text;
    if (!out.empty()) out += out.back() == '\n' ? eol : eol + eol;
    out += "programs:\t\t\\" + eol + EntryLine(entry) + eol + eol;
    return {ProgramsListEdit::Result::Added, out};
  }

  const std::string separator = lookup.endsWithSeparator ? "" : "\\n";
  const PhysicalLine& tail = lines[listLast];
  if (Continues(tail)) {
    // The list runs on to the end of the file: the new entry and a blank line close it.
    copyLines(0, lines.size());
    if (tail.ending.empty()) out += eol;
    out += separator + EntryLine(entry) + eol + eol;
  } else if (listLast > listFirst && IsBlank(tail.body)) {
    // The usual layout, as xscreensaver writes it: every entry ends with \n\ and a blank
    // line closes the list. The new entry goes just before that line.
    copyLines(0, listLast);
    out += separator + EntryLine(entry) + eol;
    copyLines(listLast, lines.size());
  } else {
    // The list ends on an entry's own line: that line continues into the new entry, which
    // closes the list.
    copyLines(0, listLast);
    out += std::string(tail.body) + " " + separator + "\\" + eol + "\t\t\t\t" + std::string(entry) +
           " \\n" + eol;
    copyLines(listLast + 1, lines.size());
  }
  return {ProgramsListEdit::Result::Added, out};
}

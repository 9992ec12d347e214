/*
 * Parses the command line in one pass over the arguments, driven by two tables: one of options
 * that choose the mode, one of options that take a number. Faults of a single option end the pass
 * at once, while rules that tie options to the mode wait until everything is read, so options may
 * come in any order. A new numeric option needs only a field and a row in its table, unless it
 * depends on other options.
 */
#include "tools/artgen/options.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

// Gives each mode its own bit so that a set of modes fits one unsigned: kFamilySheet, the fourth
// enumerator, has value 3 and gives 8.
constexpr unsigned Bit(ArtgenMode mode) {
  return 1U << static_cast<unsigned>(mode);
}

// The options that name the mode; each takes the folder or the file the mode writes.
struct ModeOption {
  const char* name;
  ArtgenMode mode;
};
constexpr ModeOption kModes[] = {
    {"--out", ArtgenMode::kImages},         {"--sheets", ArtgenMode::kSheets},
    {"--previews", ArtgenMode::kPreviews},  {"--family-sheet", ArtgenMode::kFamilySheet},
    {"--kill-pair", ArtgenMode::kKillPair},
};

// The options that take a whole number: where it goes, its limits and the modes
// (a set of their bits) it goes with.
struct NumberOption {
  const char* name;
  // A pointer to member, so one code path can store the number of whichever option was matched.
  int ArtgenOptions::*field;
  int least;
  int most;
  unsigned modes;
};
constexpr unsigned kDrawingModes =
    Bit(ArtgenMode::kImages) | Bit(ArtgenMode::kSheets) | Bit(ArtgenMode::kPreviews);
constexpr unsigned kSheetModes = Bit(ArtgenMode::kFamilySheet) | Bit(ArtgenMode::kKillPair);
constexpr NumberOption kNumbers[] = {
    {"--threads", &ArtgenOptions::threads, 1, 1024, kDrawingModes},
    {"--scale", &ArtgenOptions::scale, 1, 16, kSheetModes},
    {"--scene", &ArtgenOptions::scene, 1, 99, Bit(ArtgenMode::kKillPair)},
    {"--from", &ArtgenOptions::from, 1, 999, Bit(ArtgenMode::kKillPair)},
    {"--to", &ArtgenOptions::to, 1, 999, Bit(ArtgenMode::kKillPair)},
};

// The kill pair is drawn twice as large unless told otherwise: its frames are small
// beside the room-sized gaps between them.
constexpr int kKillPairScale = 2;

// Returns a pointer into the table itself, or null if no name matches. The tables are static, so
// the parser can keep these pointers and compare them for identity.
template <typename Option, size_t N>
const Option* Find(const Option (&options)[N], const std::string& name) {
  const auto* found = std::find_if(std::begin(options), std::end(options),
                                   [&](const Option& o) { return name == o.name; });
  return found == std::end(options) ? nullptr : found;
}

// Accepts only text that is a number from end to end: "8x" stops early, "+8" and " 8" do not start
// as from_chars expects, and a value too large for int sets ec. On failure out keeps its old
// value.
bool ParseWhole(const std::string& text, int least, int most, int& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < least || value > most) {
    return false;
  }
  out = value;
  return true;
}

// What is wrong with a whole command line once every option has been read.
std::string FaultOfMode(const ArtgenOptions& options, const std::string& mode,
                        const std::vector<const NumberOption*>& given) {
  for (const NumberOption* number : given) {
    if ((number->modes & Bit(options.mode)) == 0) {
      return std::string(number->name) + " does not go with " + mode;
    }
  }
  if (options.mode == ArtgenMode::kFamilySheet) {
    if (options.rows.empty()) return mode + " needs at least one row";
  } else if (!options.rows.empty()) {
    return "unexpected argument " + options.rows.front();
  }
  if (options.mode == ArtgenMode::kKillPair) {
    // The table's least value for --scene is 1, so 0 can only mean that it was not given.
    if (options.scene == 0) return mode + " needs --scene";
    // Defaults count here too: --from 90 without --to is refused, because to is still 80.
    if (options.from > options.to) return "--from is after --to";
  }
  return "";
}

}  // namespace

std::optional<ArtgenOptions> ParseArtgenOptions(const std::vector<std::string>& args,
                                                std::string& error) {
  const bool help = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    return arg == "--help" || arg == "-h";
  });
  // A default ArtgenOptions already has mode kHelp. This comes before any other check, so a faulty
  // line with --help still succeeds.
  if (help) return ArtgenOptions{};
  ArtgenOptions options;
  std::string mode;
  std::vector<const NumberOption*> given;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      // Kept without judging it, since the mode may follow later; FaultOfMode refuses rows for
      // modes other than the family sheet.
      options.rows.push_back(arg);
      continue;
    }
    const ModeOption* modeOption = Find(kModes, arg);
    const NumberOption* number = Find(kNumbers, arg);
    if (modeOption == nullptr && number == nullptr) {
      error = "unknown option " + arg;
      return std::nullopt;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    // For a mode option number is null, which given never holds, so only the first test can match;
    // for a numeric option only the second can.
    if (arg == mode || std::find(given.begin(), given.end(), number) != given.end()) {
      error = arg + " is given twice";
      return std::nullopt;
    }
    if (modeOption != nullptr) {
      if (!mode.empty()) {
        error = mode + " and " + arg + " are two modes: give one";
        return std::nullopt;
      }
      mode = arg;
      options.mode = modeOption->mode;
      options.path = value;
      continue;
    }
    if (!ParseWhole(value, number->least, number->most, options.*(number->field))) {
      error = arg + " takes a whole number from " + std::to_string(number->least) + " to " +
              std::to_string(number->most) + ", not " + value;
      return std::nullopt;
    }
    given.push_back(number);
  }
  if (mode.empty()) {
    error = "no mode given";
    return std::nullopt;
  }
  // An empty string means no fault, so error ends up empty on this path to success.
  error = FaultOfMode(options, mode, given);
  if (!error.empty()) return std::nullopt;
  // The value alone cannot tell whether --scale was given, as 1 is also the default. Looking in
  // given lets an explicit --scale 1 stand for the kill pair.
  const bool scaled = std::any_of(given.begin(), given.end(), [](const NumberOption* number) {
    return number->field == &ArtgenOptions::scale;
  });
  if (options.mode == ArtgenMode::kKillPair && !scaled) options.scale = kKillPairScale;
  return options;
}

/*
 * Parses a picture name from left to right and hands the parts to the function that poses that
 * kind of act. Helpers eat a prefix, a direction or a number off a string_view, and a name counts
 * as found once the remaining text matches exactly. For example, "abay_kill2_left_" loses "abay_",
 * fails as a move and as an idle, yields attack 2 and leaves "left_", which selects the attack
 * that is not upwards. Names that fit no pattern give an empty optional.
 */
#include "tools/artgen/figures/families.h"

#include <algorithm>
#include <charconv>

#include "tools/artgen/figures/idles/idles.h"
#include "tools/artgen/figures/kills/scenes.h"
#include "tools/artgen/figures/moves/moves.h"

namespace character_art {
namespace {

bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<double> ConsumeDirection(std::string_view& text) {
  if (Consume(text, "up")) return kFacingUp;
  if (Consume(text, "right")) return kFacingRight;
  if (Consume(text, "down")) return kFacingDown;
  if (Consume(text, "left")) return kFacingLeft;
  return std::nullopt;
}

// Leaves the text as it was on failure. Zero, negative and overflowing numbers are refused, so the
// act functions receive numbers from 1 up.
std::optional<int> ConsumeNumber(std::string_view& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || value < 1) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return value;
}

// "stay_<dir>", "walk_<dir>_", "turn_<dir>_to_<dir>_": the families both kinds share.
std::optional<Shot> FindMoveShot(Kind kind, std::string_view rest, int frame, int count) {
  Shot shot;
  shot.kind = kind;
  if (Consume(rest, "stay_")) {
    const auto yaw = ConsumeDirection(rest);
    if (!yaw || !rest.empty()) return std::nullopt;
    shot.pose = StandPose(kind, *yaw);
    return shot;
  }
  if (Consume(rest, "walk_")) {
    const auto yaw = ConsumeDirection(rest);
    // The trailing underscore marks a numbered family, so "walk_up" without it is refused, just as
    // "stay_up_" with one is.
    if (!yaw || rest != "_") return std::nullopt;
    shot.pose = WalkPose(kind, *yaw, frame);
    return shot;
  }
  if (Consume(rest, "turn_")) {
    const auto from = ConsumeDirection(rest);
    if (!from || !Consume(rest, "_to_")) return std::nullopt;
    const auto to = ConsumeDirection(rest);
    if (!to || rest != "_" || *to == *from) return std::nullopt;
    shot.pose = TurnPose(kind, *from, *to, frame, count);
    return shot;
  }
  return std::nullopt;
}

// "<word><k>_" or "<word><k>_<dir>_", e.g. "idle3_", "kill2_left_", "die4_down_".
std::optional<int> ConsumeNumbered(std::string_view& rest, std::string_view word) {
  if (!Consume(rest, word)) return std::nullopt;
  const auto number = ConsumeNumber(rest);
  if (!number || !Consume(rest, "_")) return std::nullopt;
  return number;
}

std::optional<Shot> FindAbayActShot(std::string_view rest, int frame, int count) {
  // ConsumeNumbered may eat the word before it fails on the number, so each attempt starts from a
  // fresh copy of the rest.
  std::string_view text = rest;
  if (const auto idle = ConsumeNumbered(text, "idle"); idle && text.empty()) {
    return AbayIdleShot(*idle, frame, count);
  }
  text = rest;
  if (const auto attack = ConsumeNumbered(text, "kill")) {
    if (text == "up_") return AbayAttackShot(*attack, true, frame, count);
    if (text == "left_") return AbayAttackShot(*attack, false, frame, count);
  }
  return std::nullopt;
}

std::optional<Shot> FindBankerActShot(std::string_view rest, int frame, int count) {
  std::string_view text = rest;
  if (const auto idle = ConsumeNumbered(text, "idle"); idle && text.empty()) {
    return BankerIdleShot(*idle, frame, count);
  }
  text = rest;
  if (const auto grab = ConsumeNumbered(text, "grabs_head"); grab && text.empty()) {
    return BankerGrabShot(*grab, frame, count);
  }
  text = rest;
  if (const auto teleport = ConsumeNumbered(text, "teleport"); teleport && text == "out_") {
    return BankerTeleportShot(*teleport, frame, count);
  }
  text = rest;
  if (const auto death = ConsumeNumbered(text, "die")) {
    if (text == "right_") return BankerDeathShot(*death, true, frame, count);
    if (text == "down_") return BankerDeathShot(*death, false, frame, count);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Shot> FindShot(std::string_view family, int frame, int count) {
  // The count is raised to 1 first because std::clamp needs its lower bound not to exceed the
  // upper one. Frame 5 of count 0 becomes frame 1 of 1.
  count = std::max(count, 1);
  frame = std::clamp(frame, 1, count);
  std::string_view rest = family;
  if (Consume(rest, "abay_")) {
    // FindMoveShot takes its own copy of the view, so what it consumed before failing is still
    // there for the act lookup.
    if (auto shot = FindMoveShot(Kind::kAbay, rest, frame, count)) return shot;
    return FindAbayActShot(rest, frame, count);
  }
  // The two spellings are separate name spaces: "bankir_" reaches the moves alone and "banker_"
  // the acts alone, so "banker_stay_down" finds nothing.
  if (Consume(rest, "bankir_")) return FindMoveShot(Kind::kBanker, rest, frame, count);
  if (Consume(rest, "banker_")) return FindBankerActShot(rest, frame, count);
  return std::nullopt;
}

}  // namespace character_art

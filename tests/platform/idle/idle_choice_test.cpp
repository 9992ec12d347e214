// Which idle source the watcher takes: the first in order that the session names and that
// opens, and every reason in one line when none does.
#include "platform/idle/idle_choice.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Needs = IdleSourceKind::Needs;

// A source that never has news; the choice only has to hand back something that is not null.
class NoNews : public IdleSource {
 public:
  IdleWait Wait() override { return {}; }
  std::vector<IdleNews> Take(short /*revents*/) override { return {}; }
};

// One session and the outcome expected of it. The session's flags are Wayland first, then X11. The
// tried list holds the kinds whose opener was called, in order, including those that refused, but
// not those the session ruled out.
struct ChoiceCase {
  const char* name;
  IdleSession session;
  std::vector<const char*> opening;  // the kinds that open; the others refuse
  const char* chosen;                // null: none
  std::vector<const char*> tried;
};
// Lets GoogleTest print a case by its name instead of dumping the bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
  *out << c.name;
}

class IdleChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(IdleChoice, TakesTheFirstTheSessionHasThatOpens) {
  const ChoiceCase& c = GetParam();
  std::vector<std::string> tried;
  std::vector<IdleSourceKind> kinds;
  // The order of this list is the order of preference that the cases rely on.
  for (const auto& kind : {std::pair{"ext", Needs::Wayland},
                           {"kde", Needs::Wayland},
                           {"gnome", Needs::SessionBus},
                           {"x11", Needs::X11}}) {
    const char* name = kind.first;
    const bool opens = std::find_if(c.opening.begin(), c.opening.end(), [&](const char* o) {
                         return std::string(o) == name;
                       }) != c.opening.end();
    // The name and the flag are captured by value because they end with this loop pass, while the
    // opener is called after the loop. The log is shared by reference.
    kinds.push_back({name, kind.second, [&tried, name, opens](std::chrono::milliseconds idle) {
                       EXPECT_EQ(idle.count(), 1200);
                       // Logged before the throw, so that a refused attempt also counts as tried.
                       tried.emplace_back(name);
                       if (!opens) throw std::runtime_error(std::string(name) + " refused");
                       return std::unique_ptr<IdleSource>(std::make_unique<NoNews>());
                     }});
  }
  // Turned into strings so that the comparison is by text and not by pointer.
  const std::vector<std::string> expectedTries(c.tried.begin(), c.tried.end());
  if (c.chosen == nullptr) {
    EXPECT_THROW(ChooseIdleSource(c.session, kinds, std::chrono::milliseconds(1200)),
                 std::runtime_error);
    EXPECT_EQ(tried, expectedTries);
    return;
  }
  const ChosenIdleSource chosen =
      ChooseIdleSource(c.session, kinds, std::chrono::milliseconds(1200));
  EXPECT_STREQ(chosen.name, c.chosen);
  EXPECT_NE(chosen.source, nullptr);
  EXPECT_EQ(tried, expectedTries);
}

// In "Sway17" ext is called and refuses, kde opens, and gnome and x11 are never called. In
// "WaylandWithoutAnyProtocol" x11 would open, but the session has no X11, so the choice must fail.
// "NothingNamed" still tries gnome, since neither flag governs the session bus.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdleChoice,
    ::testing::Values(
        ChoiceCase{"NewerWlroots", {true, true}, {"ext", "kde", "x11"}, "ext", {"ext"}},
        ChoiceCase{"Sway17", {true, true}, {"kde", "x11"}, "kde", {"ext", "kde"}},
        ChoiceCase{
            "GnomeWayland", {true, true}, {"gnome", "x11"}, "gnome", {"ext", "kde", "gnome"}},
        ChoiceCase{"GnomeX11", {false, true}, {"gnome", "x11"}, "gnome", {"gnome"}},
        ChoiceCase{"PlainX11", {false, true}, {"x11"}, "x11", {"gnome", "x11"}},
        // A compositor's name alone does not let the X server be asked.
        ChoiceCase{
            "WaylandWithoutAnyProtocol", {true, false}, {"x11"}, nullptr, {"ext", "kde", "gnome"}},
        ChoiceCase{"NothingNamed", {false, false}, {"ext", "kde", "x11"}, nullptr, {"gnome"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The ext and x11 kinds have no opener at all: the session must rule them out before anything is
// called. The message then mixes both sorts of reason, a variable that is not set and the text of
// the exception gnome threw, in the order of the kinds.
TEST(IdleChoice, SaysEveryReasonInOneLine) {
  std::vector<IdleSourceKind> kinds{
      {"ext", Needs::Wayland, nullptr},
      {"gnome", Needs::SessionBus,
       [](std::chrono::milliseconds) -> std::unique_ptr<IdleSource> {
         throw std::runtime_error("no session bus");
       }},
      {"x11", Needs::X11, nullptr},
  };
  try {
    ChooseIdleSource(IdleSessionFrom("", nullptr), kinds, std::chrono::milliseconds(1));
    // Reached only when nothing was thrown; without it a wrongly successful choice would pass
    // unnoticed.
    ADD_FAILURE() << "chose a source";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "nothing here tells when the user is idle (ext: WAYLAND_DISPLAY is not set; gnome: "
              "no session bus; x11: DISPLAY is not set)");
  }
}

TEST(IdleChoice, TakesAnEmptyVariableForNone) {
  const IdleSession named = IdleSessionFrom("wayland-1", ":0");
  EXPECT_TRUE(named.wayland);
  EXPECT_TRUE(named.x11);
  const IdleSession empty = IdleSessionFrom("", "");
  EXPECT_FALSE(empty.wayland);
  EXPECT_FALSE(empty.x11);
  // A variable missing from the environment arrives as a null pointer, as getenv returns it, and
  // must be accepted too.
  EXPECT_FALSE(IdleSessionFrom(nullptr, nullptr).x11);
}

}  // namespace

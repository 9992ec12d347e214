// Stand-in art for tests: every picture the program loads, at its catalogue size,
// registered into the image store as PNG. Frame pictures can carry a colour derived from
// their name in pixel (0, 0), so a test can tell which name landed in which slot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/png/image_store.h"

namespace test_art {

// A character frame family as the store holds it.
struct Family {
  std::string prefix;  // "abay_walk_up_"; a single picture has no number ("abay_stay_up")
  int members;         // 0 for a single picture
};

// Every frame family of the catalogue (with all stored members, also the unplayed ones).
const std::vector<Family>& CharacterFamilies();

// The colour that marks a frame picture of this name.
uint32_t NameColor(std::string_view name);

Picture Solid(int width, int height, uint32_t color);

// Whether each character frame is a small picture in its own name colour (to tell slots
// apart) or all frames share one sprite-sized picture (for tests that run the game).
// Sprites: every frame its own sprite-like picture (a body with soft edges), as costly to
// decode and draw as real art; for benchmarks.
enum class FrameMarks { PerName, Shared, Sprites };

// Registers every loadable name except those in `leaveOut`. Encoded once per process.
void RegisterAll(ImageStore& store, const std::vector<std::string>& leaveOut = {},
                 FrameMarks marks = FrameMarks::Shared);

// Registers one picture under a name (the bytes live until the test program ends).
void RegisterPicture(ImageStore& store, std::string_view name, const Picture& picture);

// Puts room pictures of the catalogue's sizes straight into the gImage... globals.
void InstallRoomPictures();

// Sizes the room to the screen, fixes the clock at midnight, seeds the generator and
// runs the six load steps over whatever the image store holds.
void LoadGame(uint64_t seed, int screenWidth, int screenHeight);

// From no actions or pictures, the action table and every picture load steps 2 to 5 load,
// over whatever the image store holds; no characters.
void LoadActionsAndPictures();

}  // namespace test_art

/*
 * Draws come from the scripted queue while it holds values, otherwise from a 64-bit state that
 * advances once per 32-bit word. Both are unlocked globals shared by all the functions here.
 */
#include "platform/system/random.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;

// The state before any seed, for its definition and for ResetRandom.
constexpr uint64_t kStartState = 0x853c49e6748fea9bULL;

uint64_t gRandomState = kStartState;
std::deque<uint32_t> gRandomScript{};

uint32_t NextWord() {
  const uint64_t old = gRandomState;
  gRandomState = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<uint32_t>(old >> 59U);
  // The top five bits of the old state give a rotation of 0 to 31; the mask turns a left shift by
  // 32, which is undefined, into 0.
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

}  // namespace

void RandomSeed(uint64_t seed) {
  gRandomScript.clear();
  gRandomState = 0;
  NextWord();
  gRandomState += seed;
  NextWord();
}

void RandomScript(std::initializer_list<uint32_t> draws) {
  gRandomScript.insert(gRandomScript.end(), draws.begin(), draws.end());
}

void ResetRandom() {
  gRandomState = kStartState;
  gRandomScript = {};
}

int RandomScriptPending() {
  return static_cast<int>(gRandomScript.size());
}

uint32_t Random(uint32_t n) {
  if (!gRandomScript.empty()) {
    const uint32_t value = gRandomScript.front();
    // Removed before the check, so a value that throws, or one drawn with n = 0, is still used up.
    gRandomScript.pop_front();
    if (n != 0 && value >= n) {
      throw std::out_of_range("scripted draw " + std::to_string(value) + " is not below " +
                              std::to_string(n));
    }
    return n == 0 ? 0 : value;
  }
  if (n == 0) return 0;
  // Lemire's method: multiply into 64 bits, reject the few low products that would bias.
  uint64_t product = static_cast<uint64_t>(NextWord()) * n;
  auto low = static_cast<uint32_t>(product);
  if (low < n) {
    // This is 2^32 mod n: for n = 6 it is 4, so low halves 0 to 3 are redrawn. As it is below n,
    // testing low < n first spares most draws the division.
    const uint32_t threshold = (0U - n) % n;
    while (low < threshold) {
      product = static_cast<uint64_t>(NextWord()) * n;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 32U);
}

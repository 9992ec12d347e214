// The program's one pseudo-random generator. Its algorithm is fixed here (PCG32 with
// an unbiased bounded draw), so one seed gives the same draws on every compiler and OS.
#pragma once

#include <cstdint>
#include <initializer_list>

// Uniform over 0..n-1; 0 for n = 0. A scripted draw, when one is queued, is returned
// instead (tests use this to force a branch).
uint32_t Random(uint32_t n);

// Starts the sequence anew from a seed; also drops any scripted draws.
void RandomSeed(uint64_t seed);

// Queues draws that the next calls of Random return in order before the generator
// resumes. A queued value not below the n of its call is a broken script and throws.
void RandomScript(std::initializer_list<uint32_t> draws);

// Number of scripted draws still waiting.
int RandomScriptPending();

// The generator as at program start: its first state, no scripted draws.
void ResetRandom();

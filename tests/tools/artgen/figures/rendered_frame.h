// One character frame drawn by the art generator, read back for the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kFrameSize = 88;

// The frame as premultiplied ARGB words, row by row.
std::vector<uint32_t> RenderFrame(const std::string& family, int frame, int count);

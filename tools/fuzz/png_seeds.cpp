// Writes a small seed corpus for the PNG fuzzer: libpng files of several sizes, both
// colour types, every filter, plain and interlaced, some with ancillary chunks and
// many IDAT chunks. Usage: png_seeds DIRECTORY
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/pngref/png_reference.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: png_seeds DIRECTORY\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  const int sizes[][2] = {{1, 1}, {3, 7}, {9, 8}, {17, 5}, {33, 20}};
  const int filters[] = {
      0, PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH};
  int count = 0;
  for (const auto& size : sizes) {
    for (const int filter : filters) {
      for (const bool alpha : {false, true}) {
        for (const bool interlaced : {false, true}) {
          const Picture picture = PatternPicture(size[0], size[1], uint32_t(count), alpha);
          const bool extras = count % 5 == 0;
          const auto file = WritePngWithLibpng(picture, {.alpha = alpha,
                                                         .interlaced = interlaced,
                                                         .filters = filter,
                                                         .idatSize = extras ? 64U : 0U,
                                                         .ancillary = extras});
          std::ofstream out(dir / ("seed" + std::to_string(count++) + ".png"), std::ios::binary);
          out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        }
      }
    }
  }
  std::printf("%d seeds in %s\n", count, dir.c_str());
  return 0;
}

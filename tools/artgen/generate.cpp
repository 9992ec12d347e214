/*
 * Turns the catalogue into PNG files in two passes. The first runs in parallel: for the entries
 * that are not copies it draws, checks and encodes, each job writing only the slots of its own
 * catalogue index. The second is serial and walks the catalogue in order, so file numbers and the
 * order of fault lines do not depend on thread timing.
 */
#include "tools/artgen/generate.h"

#include <map>

#include "assets/catalogue.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/figures/character_art.h"
#include "tools/artgen/parallel_jobs.h"
#include "tools/artgen/picture_check.h"
#include "tools/artgen/room/room_art.h"
#include "tools/artgen/room/title_art.h"

std::unique_ptr<Canvas> DrawCataloguePicture(int entryIndex) {
  const CatalogueEntry& named = Catalogue()[static_cast<size_t>(entryIndex)];
  const CatalogueEntry& entry =
      named.sameAs < 0 ? named : Catalogue()[static_cast<size_t>(named.sameAs)];
  auto canvas = std::make_unique<Canvas>(entry.width, entry.height);
  if (entry.kind == PictureKind::kCharacter) {
    // Frame 0 is drawn as frame 1.
    DrawCharacterFrame(canvas->Context(), entry.family, entry.frame == 0 ? 1 : entry.frame,
                       entry.frameCount);
  } else if (entry.kind == PictureKind::kTitle) {
    DrawTitlePicture(*canvas);
  } else {
    DrawRoomPicture(*canvas, entry);
  }
  return canvas;
}

GeneratedImages GenerateImages() {
  const auto catalogue = Catalogue();
  std::vector<int> originals;
  for (size_t i = 0; i < catalogue.size(); ++i) {
    if (catalogue[i].sameAs < 0) originals.push_back(static_cast<int>(i));
  }

  // Each original is drawn and encoded on its own, so the order in which the jobs run
  // cannot change a byte.
  std::vector<std::vector<uint8_t>> encoded(catalogue.size());
  std::vector<std::vector<std::string>> faults(catalogue.size());
  RunJobs(originals.size(), [&](size_t k) {
    const int index = originals[k];
    // The catalogue index, not k, addresses the result slots: with entry 1 a copy, k = 1 may stand
    // for entry 2.
    const RgbaImage image = ReadCanvas(*DrawCataloguePicture(index));
    faults[index] = CheckPicture(catalogue[index], image);
    encoded[index] = EncodePng(image.Pixels(), catalogue[index].colourType == 6, kSmallestPng);
  });

  GeneratedImages result;
  result.fileOfEntry.resize(catalogue.size());
  std::map<std::vector<uint8_t>, int> fileOfBytes;
  for (size_t i = 0; i < catalogue.size(); ++i) {
    const int original = catalogue[i].sameAs < 0 ? static_cast<int>(i) : catalogue[i].sameAs;
    if (catalogue[i].sameAs < 0) {
      // Entries with identical bytes share one file: if entries 0 and 2 encode alike, both get
      // number 0. The map copies the key, so the bytes can still be moved into files below.
      const auto [it, added] =
          fileOfBytes.try_emplace(encoded[i], static_cast<int>(result.files.size()));
      if (added) result.files.push_back(std::move(encoded[i]));
      result.fileOfEntry[i] = it->second;
      for (auto& line : faults[i]) result.faults.push_back(std::move(line));
    } else {
      // Reads a number this loop has already set, so a copy must come after its original in the
      // catalogue.
      result.fileOfEntry[i] = result.fileOfEntry[static_cast<size_t>(original)];
    }
  }
  return result;
}

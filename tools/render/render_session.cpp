/*
 * Serves one request either as an asset job or as a game run. Listing or exporting reads the image
 * store and returns before a shell or form exists, so the trace and frame options have no effect
 * there. A game run prepares its outputs first, then creates the form and activates the shell;
 * from then on a callback run after timer firings waits for the load to finish and then counts
 * ticks, writing the trace and frames as it goes.
 */
#include "tools/render/render_session.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/clock.h"
#include "app/load_steps.h"
#include "app/main_form.h"
#include "app/state/diagnostics.h"
#include "platform/headless/headless_shell.h"
#include "platform/png/image_store.h"
#include "platform/png/png_encoder.h"
#include "tools/render/trace.h"

namespace {

constexpr TimeOfDay StartTime = {12, 0, 0};

// Byte 25 follows the 8-byte signature, 8 bytes of chunk length and type, 4 each of width and
// height, and 1 of bit depth. Shorter data gives -1.
int PngColorType(std::span<const uint8_t> png) {
  return png.size() > 25 ? png[25] : -1;
}
uint32_t BigEndianAt(std::span<const uint8_t> png, size_t at) {
  if (png.size() < at + 4) return 0;
  return uint32_t{png[at]} << 24U | uint32_t{png[at + 1]} << 16U | uint32_t{png[at + 2]} << 8U |
         uint32_t{png[at + 3]};
}

// Offsets 16 and 20 are the width and height in the PNG header chunk; data too short to hold them
// is listed as 0.
void ListAssets(std::ostream& out) {
  for (const std::string& name : TheImageStore().Names()) {
    const auto value = TheImageStore().Find(name)->value;
    out << name << ' ' << BigEndianAt(value, 16) << ' ' << BigEndianAt(value, 20) << ' '
        << PngColorType(value) << '\n';
  }
}

// Makes the directory and those above it, or says why it cannot.
bool MakeDirectory(const std::string& dir, std::ostream& errors) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) errors << "cannot write " << dir << ": " << error.message() << "\n";
  return !error;
}

bool ExportAssets(const std::string& dir, std::ostream& errors) {
  if (!MakeDirectory(dir, errors)) return false;
  for (const std::string& name : TheImageStore().Names()) {
    const auto value = TheImageStore().Find(name)->value;
    const std::vector<uint8_t> bytes(value.begin(), value.end());
    if (!WriteFileBytes(dir + "/" + name + ".png", bytes)) {
      errors << "cannot write " << dir << "/" << name << ".png\n";
      return false;
    }
  }
  return true;
}

// Zero padding keeps the files in tick order when sorted by name: tick 42 gives "/000042.png".
std::string FrameFileName(const std::string& dir, int tick) {
  char name[32];
  std::snprintf(name, sizeof name, "/%06d.png", tick);
  return dir + name;
}

}  // namespace

int RunRender(const RenderOptions& options, std::ostream& out, std::ostream& errors) {
  if (options.listAssets || !options.exportAssets.empty()) {
    if (options.listAssets) ListAssets(out);
    if (!options.exportAssets.empty() && !ExportAssets(options.exportAssets, errors)) return 1;
    return 0;
  }

  std::unique_ptr<std::ofstream> traceFile;
  // Only borrowed: it points at `out` or at the file owned by traceFile, and null means no trace.
  std::ostream* trace = nullptr;
  if (options.trace == "-") {
    trace = &out;
  } else if (!options.trace.empty()) {
    // Binary: the trace has the same bytes on every system.
    traceFile = std::make_unique<std::ofstream>(options.trace, std::ios::binary);
    if (!*traceFile) {
      errors << "cannot write " << options.trace << "\n";
      return 1;
    }
    trace = traceFile.get();
  }
  if (!options.frames.empty() && !MakeDirectory(options.frames, errors)) return 1;

  // The program as it runs on screen: the main form on a window-less shell whose
  // timers fire on virtual time; the clock on the wall reads that time too.
  HeadlessShell shell({options.screenWidth, options.screenHeight}, StartTime, options.scale);
  TMainForm form(shell, {}, options.seed);
  try {
    form.FormCreate();
  } catch (const std::exception& error) {
    errors << error.what() << "\n";
    return 1;
  }
  shell.Activate();

  bool loaded = false;
  int tick = 0;
  bool written = true;
  // Called after every timer firing: load steps until the game starts, then ticks.
  const auto afterFiring = [&] {
    // The firing that completes the load writes the room line but is not counted, so tick 1 is the
    // next one. With 0 ticks the run ends here.
    if (!loaded) {
      loaded = form.Loaded();
      if (loaded && trace != nullptr) *trace << RoomTraceLine(options.seed) << '\n';
      return loaded && options.ticks == 0;
    }
    ++tick;
    if (trace != nullptr) *trace << TickTraceLine(tick) << '\n';
    // With every = 3 and ticks = 10, pictures are written for ticks 3, 6 and 9.
    if (!options.frames.empty() && tick % options.every == 0) {
      const std::string path = FrameFileName(options.frames, tick);
      if (!WriteFileBytes(path, EncodePng(shell.ShownScene(), false))) {
        errors << "cannot write " << path << "\n";
        written = false;
      }
    }
    return !written || tick >= options.ticks;
  };
  const bool finished = shell.RunUntil(afterFiring);
  if (!finished || !loaded) {
    errors << "load step " << int{gLoadStep} << " stopped" << gDiagnosticText << "\n";
    return 1;
  }
  // A failed picture also ends the run by returning true from the callback, so `finished` alone
  // cannot tell it from success.
  if (!written) return 1;
  // A trace on standard output is checked by the caller, which flushes it last.
  if (traceFile && !traceFile->flush()) {
    errors << "cannot write " << options.trace << "\n";
    return 1;
  }
  return 0;
}

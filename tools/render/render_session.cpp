#include "tools/render/render_session.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/Quenbry_Unit.h"
#include "platform/image_store.h"
#include "platform/png_encoder.h"
#include "platform/random.h"
#include "platform/raster.h"
#include "tools/render/trace.h"

namespace {

constexpr int TitleTimerMs = 5;
constexpr int GameTimerMs = 45;
constexpr TimeOfDay StartTime = {12, 0, 0};

// The visible picture: the title until the first frame is shown, then the last frame.
class VisibleScene : public TickOutput {
 public:
  VisibleScene() : picture_(gSceneWidth, gSceneHeight) {
    if (TheImageStore().Find("title_start_1") == nullptr) return;
    Picture title;
    TheImageStore().LoadPicture(title, "title_start_1");
    CopyRect(picture_, {0, 0, gSceneWidth, gSceneHeight}, title, {0, 0, 1200, 800});
  }
  void ShowFrame(const Bitmap& frameBuffer) override { picture_ = frameBuffer; }
  void ShowDiagnostic(const std::string&) override {}
  const Bitmap& Scene() const { return picture_; }

 private:
  Bitmap picture_;
};

TimeOfDay VirtualTimeOfDay(uint64_t nowMs) {
  const uint64_t seconds =
      uint64_t(StartTime.hour) * 3600 + uint64_t(StartTime.minute) * 60 + nowMs / 1000;
  return {static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60)};
}

int PngColorType(std::span<const uint8_t> png) {
  return png.size() > 25 ? png[25] : -1;
}
uint32_t BigEndianAt(std::span<const uint8_t> png, size_t at) {
  if (png.size() < at + 4) return 0;
  return uint32_t{png[at]} << 24U | uint32_t{png[at + 1]} << 16U | uint32_t{png[at + 2]} << 8U |
         uint32_t{png[at + 3]};
}

void ListAssets(std::ostream& out) {
  for (const std::string& name : TheImageStore().Names()) {
    const auto value = TheImageStore().Find(name)->value;
    out << name << ' ' << BigEndianAt(value, 16) << ' ' << BigEndianAt(value, 20) << ' '
        << PngColorType(value) << '\n';
  }
}

bool ExportAssets(const std::string& dir, std::ostream& errors) {
  std::filesystem::create_directories(dir);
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
  std::ostream* trace = nullptr;
  if (options.trace == "-") {
    trace = &out;
  } else if (!options.trace.empty()) {
    traceFile = std::make_unique<std::ofstream>(options.trace);
    if (!*traceFile) {
      errors << "cannot write " << options.trace << "\n";
      return 1;
    }
    trace = traceFile.get();
  }
  if (!options.frames.empty()) std::filesystem::create_directories(options.frames);

  ResetGameState();
  RandomSeed(options.seed);
  SizeRoomToScreen(options.screenWidth, options.screenHeight);
  CreateFrameLayers();
  uint64_t nowMs = 0;
  SetTimeOfDaySource([&nowMs] { return VirtualTimeOfDay(nowMs); });
  VisibleScene visible;

  for (LoadStepEnd end = LoadStepEnd::NextStep; end == LoadStepEnd::NextStep;) {
    nowMs += TitleTimerMs;
    try {
      end = StartLoadStep();
    } catch (const std::exception& error) {
      errors << "load step " << int{gLoadStep} << ": " << error.what() << "\n";
      return 1;
    }
  }
  if (trace != nullptr) *trace << RoomTraceLine(options.seed) << '\n';

  for (int tick = 1; tick <= options.ticks; ++tick) {
    nowMs += GameTimerMs;
    GameControlTimer(visible);
    if (trace != nullptr) *trace << TickTraceLine(tick) << '\n';
    if (!options.frames.empty() && tick % options.every == 0) {
      const std::string path = FrameFileName(options.frames, tick);
      if (!WriteFileBytes(path, EncodePng(visible.Scene(), false))) {
        errors << "cannot write " << path << "\n";
        return 1;
      }
    }
  }
  if (trace != nullptr) trace->flush();
  SetTimeOfDaySource({});
  return 0;
}

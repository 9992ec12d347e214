// The main form: mode from the command line, the borderless window with the scene
// centred in it, the title screen with its load caption, the two timers, and the
// exit on any user input. One form for every window backend.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/tick.h"
#include "platform/picture/picture.h"
#include "platform/shell/shell.h"

enum class SaverMode { Run, Configure, Preview };

// The mode letter is the second character of the first argument: c/C configures,
// p/P previews, anything else (no argument included) runs.
SaverMode ModeFromArguments(const std::vector<std::string>& arguments);

inline constexpr const char* ApplicationTitle = "Quenbrygate";
inline constexpr const char* FormCaption = "Quenbry Gate";
inline constexpr const char* NoOptionsText = "There are no configurable options";
inline constexpr const char* VersionText = "Ver. 0.8";
inline constexpr const char* WebAddressText = "www.quenbrygate.example";

class TMainForm : public TickOutput {
 public:
  // seed: the room's random seed; without one the generator is seeded from the tick count.
  // The wall clock reads the shell's local time while the form lives.
  TMainForm(Shell& shell, std::vector<std::string> arguments, std::optional<uint64_t> seed);
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;
  ~TMainForm() override;

  // Creates the form and plays it to the end: configuration and preview are answered at
  // once, run mode turns the shell's event loop until the saver closes.
  void Run();

  void FormCreate();
  void FormActivate();
  void FormClose();
  void FormKeyDown(int key);
  void FormMouseDown(int button, int x, int y);
  void FormMouseMove(int x, int y);
  // The window's size or scale changed: the scene is laid out again, its room kept.
  void FormResize();
  // The window is seen again after a dark spell: the clock catches up with the time.
  void FormResume();
  // The desk changed: the next pointer position is the one moves are measured from.
  void FormDeskChange();
  void CloseSaver();
  void TitleControlTimer();
  void AppendLoadDots();

  // The tick's results: the frame onto the visible image, diagnostics onto ErrorLabel.
  void ShowFrame(const Bitmap& frameBuffer, std::span<const Rect> changed) override;
  void ShowDiagnostic(const std::string& text) override;

  SaverMode Mode() const { return mode_; }
  int FrontScreenLeft() const { return frontLeft_; }
  int FrontScreenTop() const { return frontTop_; }
  const Label& LoadLabel() const { return loadLabel_; }
  const Label& ErrorLabel() const { return errorLabel_; }
  bool Loaded() const { return loadFinished_; }

 private:
  void ShowLabels();
  // Takes the window's scale and centres the scene in it.
  void PlaceScene();
  // Places the labels over the scene where it now lies, and sizes their type.
  void PlaceLabels();
  // The scene the window shows: the title until the first game tick, then the frame buffer.
  const Bitmap& ShownScene() const;
  // A label offset or size in the scene, in window pixels.
  int Scaled(int length) const;

  Shell& shell_;
  std::vector<std::string> arguments_;
  std::optional<uint64_t> seed_;
  SaverMode mode_ = SaverMode::Run;
  Shell::TimerId gameControl_ = 0;
  Shell::TimerId titleControl_ = 0;
  // The title is on the screen; the frame buffer holds it until the last load step builds
  // the room there, and title_ from then on until the first game tick replaces it.
  bool titleShown_ = false;
  Bitmap title_;
  double scale_ = 1.0;
  int frontLeft_ = 0;
  int frontTop_ = 0;
  Label errorLabel_;
  Label loadLabel_;
  Label versionLabel_;
  Label webLabel_;
  bool activated_ = false;
  bool loadFinished_ = false;
};

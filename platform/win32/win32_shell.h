// The Windows backend: one borderless topmost popup over the primary monitor, drawn with
// GDI from a DIB section that holds the screen as it should look, and a black one over
// every other monitor; window timers; labels in Arial.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene_scaler.h"
#include "platform/shell.h"

struct HWND__;
struct HDC__;
struct HBITMAP__;
struct HFONT__;

class Win32Shell : public Shell {
 public:
  Win32Shell();
  ~Win32Shell() override;
  Win32Shell(const Win32Shell&) = delete;
  Win32Shell& operator=(const Win32Shell&) = delete;

  ScreenSize Screen() const override;
  double PresentationScale() const override { return scale_; }
  void OpenWindow(const ShellEvents& events) override;
  void Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) override;
  void ShowLabels(const std::vector<const Label*>& labels) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  TimerId AddTimer(int intervalMs, std::function<void()> handler) override;
  void SetTimerEnabled(TimerId timer, bool enabled) override;
  void Run() override;
  void Terminate() override;
  uint64_t TickCount() const override;
  TimeOfDay LocalTime() const override;

 private:
  friend struct Win32WindowProcedure;
  friend struct Win32CoverProcedure;

  struct Timer {
    int intervalMs;
    std::function<void()> handler;
    bool enabled = false;
  };
  struct ShownLabel {
    Label label;
    Rect area;  // in window coordinates; empty when the label is hidden or has no text
  };

  // The window's answer to one message, or false to leave it to the default handling.
  bool HandleMessage(unsigned message, uintptr_t wParam, intptr_t lParam, intptr_t& result);
  // Black windows over the monitors other than the primary; input in them is the saver's.
  void OpenCovers();
  void StartTimer(TimerId timer);
  void FireTimer(TimerId timer);

  Rect LabelArea(const Label& label);
  void DrawLabel(const Label& label, const Rect& area);
  // Puts scene and labels back over the given window areas, then onto the screen.
  void Compose(std::vector<Rect> areas);
  void RestoreScene(const Rect& area);
  void CopyToWindow(const std::vector<Rect>& areas);
  HFONT__* Font(bool bold, int pixelHeight);

  HWND__* window_ = nullptr;
  HDC__* canvas_ = nullptr;       // memory DC with the DIB section selected
  HBITMAP__* surface_ = nullptr;  // the DIB section: the whole window, 32 bits, top-down
  HBITMAP__* initialBitmap_ = nullptr;
  uint32_t* surfacePixels_ = nullptr;
  ScreenSize surfaceSize_;
  ShellEvents events_;
  std::vector<Timer> timers_;
  std::vector<ShownLabel> labels_;
  std::vector<std::pair<std::pair<bool, int>, HFONT__*>> fonts_;
  std::vector<HWND__*> covers_;
  double scale_ = 1.0;
  SceneScaler scaler_;
  const Bitmap* scene_ = nullptr;  // the scene last presented, read again on redraws
  int sceneLeft_ = 0;
  int sceneTop_ = 0;
  bool terminated_ = false;
};

// The Windows backend: one borderless topmost popup over this process's monitor, drawn
// with GDI straight from the caller's scene; timers kept by the message loop itself, which
// rests while the window cannot be seen; labels in Arial.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/desk/desk_rooms.h"
#include "platform/present/presented_scene.h"
#include "platform/shell/shell.h"
#include "platform/shell/timer_schedule.h"

struct HWND__;
struct HDC__;
struct HBITMAP__;
struct HFONT__;

class SaverDesk;

class Win32Shell : public Shell {
 public:
  // messageOwner: a window, perhaps another program's, that owns the message box; 0 for none.
  // desk: where the window goes in run mode, and the saver's other processes.
  Win32Shell(uint64_t messageOwner, SaverDesk* desk);
  ~Win32Shell() override;
  Win32Shell(const Win32Shell&) = delete;
  Win32Shell& operator=(const Win32Shell&) = delete;

  ScreenSize Screen() const override;
  double PresentationScale() const override { return presented_.Scale(); }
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

  struct ShownLabel {
    Label label;
    Rect area;  // in window coordinates; empty when the label is hidden or has no text
  };

  // The window's answer to one message, or false to leave it to the default handling.
  bool HandleMessage(unsigned message, uintptr_t wParam, intptr_t lParam, intptr_t& result);
  // Starts, or starts again, watching where the activation the window has lost goes.
  void WatchForeground();
  // Ends the saver once another program's window is in the foreground.
  void CheckForeground();
  // The position a pointer message gives in the window, counted from the desk's corner.
  DeskPoint OnDesk(intptr_t lParam) const;
  // Lays the window out again on the desk as it is now.
  void FollowDesk();
  // The display is off, or the window hidden or fully covered (looked at once a second).
  bool Dark();
  // The window is seen again: the form catches up, then all of it is drawn.
  void Wake();
  // Milliseconds from a steady clock finer than the system tick.
  uint64_t PreciseMs() const;

  Rect LabelArea(const Label& label);
  void DrawLabel(const Label& label, const Rect& area);
  // Puts scene and labels over the given window areas on the screen, drawing on `paint`
  // when answering WM_PAINT and on the window's own DC otherwise.
  void Compose(std::vector<Rect> areas, HDC__* paint = nullptr);
  void CopyToWindow(HDC__* screen, const Rect& area);
  // Scene rows straight from the caller's bitmap, for an area inside the scene at scale 1.
  void CopySceneToWindow(HDC__* screen, const Bitmap& scene, const Rect& area);
  // Makes the band at least `width` pixels wide.
  void GrowBand(int width);
  HFONT__* Font(bool bold, int pixelHeight);

  HWND__* window_ = nullptr;
  HDC__* canvas_ = nullptr;  // memory DC for measuring labels, with the band selected
  // A strip of an area where scene and labels are put together before going to the
  // screen, so text never shows without its background: 32 bits, top-down.
  HBITMAP__* band_ = nullptr;
  HBITMAP__* initialBitmap_ = nullptr;
  uint32_t* bandPixels_ = nullptr;
  int bandWidth_ = 0;
  ScreenSize windowSize_;
  ShellEvents events_;
  TimerSchedule timers_;
  void* waitTimer_ = nullptr;  // ends the message loop's waits when a timer is due
  std::vector<ShownLabel> labels_;
  std::vector<std::pair<std::pair<bool, int>, HFONT__*>> fonts_;
  PresentedScene presented_;
  uint64_t messageOwner_ = 0;
  SaverDesk* desk_ = nullptr;
  Rect windowArea_;                // in desktop coordinates
  std::vector<void*> waits_;       // the wait timer, then the others' processes
  void* displayNotice_ = nullptr;  // the registration for the display's power state
  bool displayOff_ = false;
  bool displayStateKnown_ = false;  // the system has told the display's state
  bool hidden_ = false;             // as last looked at
  uint64_t hiddenCheckDue_ = 0;     // PreciseMs when to look again
  bool resting_ = false;            // no timer fires and nothing is drawn
  uint64_t foregroundLostAt_ = 0;   // GetTickCount64 when the activation was last lost
  bool terminated_ = false;
};

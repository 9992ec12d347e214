/*
 * A modal message box built on SDL alone. The constructor renders the text and the button's
 * caption once and sizes the window around them; Run then blocks in its own event loop, and each
 * paint only copies the kept surfaces. The text's measured size decides the layout, so rendering
 * has to come before the window is created.
 */
#include "platform/x11/message_window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/labels/sdl_fonts.h"
#include "platform/system/fail.h"

namespace {

constexpr int kTextHeight = 16;
constexpr int kMargin = 24;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 30;
constexpr int kMinimumWidth = 280;

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The caller owns the surface. The text is rendered as one line without wrapping, so a long
// message widens the window.
SurfacePtr RenderText(TTF_Font* font, const std::string& text) {
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{0, 0, 0, 255}));
  if (!surface) Fail("TTF_RenderUTF8_Blended", SDL_GetError());
  return surface;
}

class MessageWindow {
 public:
  MessageWindow(SdlFonts& fonts, const std::string& text, const std::string& caption)
      : text_(RenderText(fonts.Get(false, kTextHeight), text)),
        ok_(RenderText(fonts.Get(false, kTextHeight), "OK")) {
    // Text 400 wide gives 448; text 100 wide would give 148 and is raised to the minimum of 280.
    const int width = std::max(text_->w + 2 * kMargin, kMinimumWidth);
    const int height = kMargin + text_->h + kMargin + kButtonHeight + kMargin / 2;
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, 0);
    // A throw from here skips the destructor, but text_ and ok_ are already complete members and
    // still free their surfaces.
    if (window_ == nullptr) Fail("SDL_CreateWindow", SDL_GetError());
    // For text 19 high the window is 109 high and the button's top is 109 - 12 - 30 = 67, one
    // margin below the text.
    button_ = {(width - kButtonWidth) / 2, height - kMargin / 2 - kButtonHeight, kButtonWidth,
               kButtonHeight};
  }
  ~MessageWindow() { SDL_DestroyWindow(window_); }
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  void Run() {
    Paint();
    bool pressedOnButton = false;
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0) {
      switch (event.type) {
        case SDL_QUIT:
          return;
        case SDL_KEYDOWN:
          if (IsClosingKey(event.key.keysym.sym)) return;
          break;
        case SDL_MOUSEBUTTONDOWN:
          // Set anew by every press, so one with another button or beside the OK button cancels an
          // earlier one.
          pressedOnButton = event.button.button == SDL_BUTTON_LEFT && OnButton(event.button);
          break;
        case SDL_MOUSEBUTTONUP:
          // A click: pressed and released on the button.
          if (pressedOnButton && OnButton(event.button)) return;
          pressedOnButton = false;
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Paint();
          break;
        default:
          break;
      }
    }
    // SDL_WaitEvent returns 0 only on an error, so the loop ends here on failure alone; every
    // normal close returns from inside it.
    Fail("SDL_WaitEvent", SDL_GetError());
  }

 private:
  static bool IsClosingKey(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE;
  }
  bool OnButton(const SDL_MouseButtonEvent& button) const {
    const SDL_Point point{button.x, button.y};
    return SDL_PointInRect(&point, &button_) == SDL_TRUE;
  }

  void Paint() {
    // The surface belongs to the window and may be replaced by SDL, so it is asked for at each
    // paint and not freed.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) Fail("SDL_GetWindowSurface", SDL_GetError());
    const auto colour = [&](Uint8 r, Uint8 g, Uint8 b) {
      return SDL_MapRGB(surface->format, r, g, b);
    };
    SDL_FillRect(surface, nullptr, colour(240, 240, 240));
    SDL_Rect textAt{kMargin, kMargin, text_->w, text_->h};
    SDL_BlitSurface(text_.get(), nullptr, surface, &textAt);
    SDL_FillRect(surface, &button_, colour(120, 120, 120));  // the button's frame
    // One pixel smaller on every side, which leaves the darker fill showing as the frame.
    SDL_Rect face{button_.x + 1, button_.y + 1, button_.w - 2, button_.h - 2};
    SDL_FillRect(surface, &face, colour(225, 225, 225));
    SDL_Rect okAt{button_.x + (button_.w - ok_->w) / 2, button_.y + (button_.h - ok_->h) / 2,
                  ok_->w, ok_->h};
    SDL_BlitSurface(ok_.get(), nullptr, surface, &okAt);
    SDL_UpdateWindowSurface(window_);
  }

  SurfacePtr text_;
  SurfacePtr ok_;
  SDL_Window* window_ = nullptr;
  SDL_Rect button_{};
};

}  // namespace

void ShowMessageWindow(SdlFonts& fonts, const std::string& text, const std::string& caption) {
  MessageWindow window(fonts, text, caption);
  window.Run();
}

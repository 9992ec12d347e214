// The label fonts a backend has opened, one per weight and character height, each opened
// when first asked for and closed with the cache.
#pragma once

#include <functional>
#include <map>
#include <utility>

template <typename Font>
class FontCache {
 public:
  FontCache(std::function<Font(bool bold, int pixelHeight)> open, std::function<void(Font)> close)
      : open_(std::move(open)), close_(std::move(close)) {}
  ~FontCache() {
    for (const auto& [key, font] : fonts_) close_(font);
  }
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  Font Get(bool bold, int pixelHeight) {
    const auto key = std::make_pair(bold, pixelHeight);
    if (auto known = fonts_.find(key); known != fonts_.end()) return known->second;
    return fonts_.emplace(key, open_(bold, pixelHeight)).first->second;
  }

 private:
  std::function<Font(bool, int)> open_;
  std::function<void(Font)> close_;
  std::map<std::pair<bool, int>, Font> fonts_;
};

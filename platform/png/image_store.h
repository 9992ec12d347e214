// The named store of embedded PNG files. Names are registered once at start-up;
// a picture is later loaded by its whole name and decoded on the spot.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/picture/picture.h"

// The error a failed load raises; its message is the one shown to the user.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The class name the store's type error names: the PNG picture class.
inline constexpr std::string_view kPngPictureClassName = "TPortableNetworkGraphic";

class ImageStore {
 public:
  struct Entry {
    std::string type;
    std::span<const uint8_t> value;
  };

  // Adds an entry whose value is the pieces joined in order. A single piece is kept
  // by reference (it must outlive the store, as embedded data does); several pieces
  // are joined into storage owned by the store. Identical joined values share storage.
  void Register(std::string_view name, std::string_view type,
                std::span<const std::span<const uint8_t>> pieces);
  void Register(std::string_view name, std::string_view type,
                std::initializer_list<std::span<const uint8_t>> pieces) {
    Register(name, type, std::span<const std::span<const uint8_t>>(pieces.begin(), pieces.size()));
  }

  // Exact whole-name lookup; nullptr when absent.
  const Entry* Find(std::string_view name) const;
  size_t Size() const { return entries_.size(); }
  const std::vector<std::string>& Names() const { return order_; }

  // Decodes the named entry into the picture. Throws ResourceError with
  // "Resource "NAME" not found" or "<class>: Unsupported Resourcetype: T Resource Name: N";
  // an undecodable value throws the decoder's error. On failure the picture is empty.
  void LoadPicture(Picture& picture, std::string_view name) const;

  void Clear();

  // Registered bytes that are read-only data of the program file (the embedded pictures):
  // once decoded, their pages can be dropped and are read again only if touched.
  void SetFileBacked(std::span<const uint8_t> bytes) { fileBacked_ = bytes; }
  void DropFileBackedPages() const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::span<const uint8_t> Join(std::span<const std::span<const uint8_t>> pieces);

  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
  std::vector<std::string> order_;
  // Joined values, each stored once; the map's keys view the owned bytes.
  std::vector<std::unique_ptr<std::vector<uint8_t>>> owned_;
  std::unordered_map<std::string_view, std::span<const uint8_t>> joined_;
  std::span<const uint8_t> fileBacked_;
};

// The program's one store, filled by RegisterImages before the main form exists.
ImageStore& TheImageStore();

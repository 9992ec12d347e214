/*
 * Keeps named PNG files as byte spans and decodes one into a picture on request. Registration
 * joins the pieces into one run of bytes; loading looks the name up, checks the type and hands the
 * bytes to the PNG decoder. The entries and the table of joined values only view bytes that the
 * owned list or the caller holds.
 */
#include "platform/png/image_store.h"

#include <string>

#include "platform/png/png_decoder.h"
#include "platform/system/page_release.h"

std::span<const uint8_t> ImageStore::Join(std::span<const std::span<const uint8_t>> pieces) {
  if (pieces.size() == 1) return pieces.front();
  auto bytes = std::make_unique<std::vector<uint8_t>>();
  for (const auto& piece : pieces) bytes->insert(bytes->end(), piece.begin(), piece.end());
  // The key views the heap vector's own bytes, which stay put when the unique_ptr moves into
  // owned_; for a duplicate value the new copy is freed on return.
  const std::string_view key(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (auto found = joined_.find(key); found != joined_.end()) return found->second;
  const std::span<const uint8_t> value(bytes->data(), bytes->size());
  owned_.push_back(std::move(bytes));
  joined_.emplace(key, value);
  return value;
}

void ImageStore::Register(std::string_view name, std::string_view type,
                          std::span<const std::span<const uint8_t>> pieces) {
  const auto [it, inserted] = entries_.try_emplace(std::string(name));
  if (inserted) order_.emplace_back(name);
  // Registering a name again replaces its value but keeps its first place in order_.
  it->second = Entry{std::string(type), Join(pieces)};
}

const ImageStore::Entry* ImageStore::Find(std::string_view name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

void ImageStore::LoadPicture(Picture& picture, std::string_view name) const {
  picture.Resize(0, 0);
  const Entry* entry = Find(name);
  if (entry == nullptr) {
    throw ResourceError("Resource \"" + std::string(name) + "\" not found");
  }
  if (entry->type != "PNG") {
    throw ResourceError(std::string(kPngPictureClassName) + ": Unsupported Resourcetype: " +
                        entry->type + " Resource Name: " + std::string(name));
  }
  DecodePng(entry->value, picture);
}

void ImageStore::DropFileBackedPages() const {
  DropFilePages(fileBacked_);
}

void ImageStore::Clear() {
  fileBacked_ = {};
  entries_.clear();
  order_.clear();
  joined_.clear();
  owned_.clear();
}

ImageStore& TheImageStore() {
  static ImageStore store;
  return store;
}

/*
 * Maps a memfd into the program and hands the same memory to the compositor as a wl_buffer, so
 * pixels written through Row need no copying across. SetBusy marks the buffer as handed over, and
 * the release event clears that mark.
 */
#include "platform/wayland/shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void FailErrno(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// The data is the address of busy_ itself, which holds because a ShmBuffer cannot be copied or
// moved.
const wl_buffer_listener kBufferListener{
    .release = [](void* data, wl_buffer* /*buffer*/) { *static_cast<bool*>(data) = false; },
};

}  // namespace

ShmBuffer::ShmBuffer(wl_shm* shm, ScreenSize size)
    : size_(size), bytes_(static_cast<size_t>(size.width) * size.height * sizeof(uint32_t)) {
  const int fd = memfd_create("quenbrygate-buffer", MFD_CLOEXEC);
  if (fd < 0) FailErrno("memfd_create");
  // The destructor does not run when a constructor throws, so each failure closes the descriptor
  // itself.
  if (ftruncate(fd, static_cast<off_t>(bytes_)) != 0) {
    close(fd);
    FailErrno("ftruncate");
  }
  void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    FailErrno("mmap");
  }
  pixels_ = static_cast<uint32_t*>(memory);
  // The pool is needed only to make the buffer, which keeps the memory shared.
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(bytes_));
  buffer_ = wl_shm_pool_create_buffer(pool, 0, size.width, size.height,
                                      size.width * static_cast<int32_t>(sizeof(uint32_t)),
                                      WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  // The mapping outlives its descriptor.
  close(fd);
  wl_buffer_add_listener(buffer_, &kBufferListener, &busy_);
}

ShmBuffer::~ShmBuffer() {
  wl_buffer_destroy(buffer_);
  munmap(pixels_, bytes_);
}

#include "platform/x11/x11_shared_memory.h"

#include <X11/Xlib-xcb.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>

#include <cstdlib>

namespace {

// A descriptor passes only over a socket of this machine's.
bool LocalConnection(Display* display) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  return getsockname(ConnectionNumber(display), reinterpret_cast<sockaddr*>(&address), &length) ==
             0 &&
         address.ss_family == AF_UNIX;
}

// The server takes memory passed as a descriptor from MIT-SHM 1.2 on.
bool TakesDescriptors(xcb_connection_t* connection) {
  xcb_shm_query_version_reply_t* version =
      xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
  const bool takes =
      version != nullptr &&
      (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 2));
  std::free(version);
  return takes;
}

}  // namespace

std::unique_ptr<X11SharedMemory> X11SharedMemory::Attach(Display* display, size_t pixels) {
  if (XShmQueryExtension(display) == False || !LocalConnection(display)) return nullptr;
  xcb_connection_t* connection = XGetXCBConnection(display);
  if (!TakesDescriptors(connection)) return nullptr;
  // Memory of no name, passed to the server as a descriptor: nothing of it stays in the
  // system once both have let go, however the program ends.
  const size_t bytes = pixels * sizeof(uint32_t);
  const int memory = memfd_create("quenbrygate-pixels", MFD_CLOEXEC);
  if (memory < 0) return nullptr;
  void* address = ftruncate(memory, static_cast<off_t>(bytes)) == 0
                      ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0)
                      : MAP_FAILED;
  if (address == MAP_FAILED) {
    close(memory);
    return nullptr;
  }
  const xcb_shm_seg_t id = xcb_generate_id(connection);
  XShmSegmentInfo segment{};
  segment.shmseg = id;
  segment.shmid = -1;
  segment.shmaddr = static_cast<char*>(address);
  segment.readOnly = True;
  // The request takes the descriptor and closes it once sent. A server that cannot map the
  // memory answers with an error, expected here rather than fatal.
  xcb_generic_error_t* error =
      xcb_request_check(connection, xcb_shm_attach_fd_checked(connection, id, memory, 1));
  if (error != nullptr) {
    std::free(error);
    munmap(address, bytes);
    return nullptr;
  }
  return std::unique_ptr<X11SharedMemory>(new X11SharedMemory(display, segment, pixels));
}

X11SharedMemory::~X11SharedMemory() {
  // The server keeps its own mapping until it reads the detach, after every put before it.
  XShmDetach(display_, &segment_);
  XFlush(display_);
  munmap(segment_.shmaddr, pixels_ * sizeof(uint32_t));
}

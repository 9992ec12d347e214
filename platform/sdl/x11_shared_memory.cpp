#include "platform/sdl/x11_shared_memory.h"

#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

bool attachFailed = false;

int NoteAttachError(Display* /*display*/, XErrorEvent* /*error*/) {
  attachFailed = true;
  return 0;
}

}  // namespace

std::unique_ptr<X11SharedMemory> X11SharedMemory::Attach(Display* display, size_t pixels) {
  if (XShmQueryExtension(display) == False) return nullptr;
  XShmSegmentInfo segment{};
  segment.shmid = shmget(IPC_PRIVATE, pixels * sizeof(uint32_t), IPC_CREAT | 0600);
  if (segment.shmid < 0) return nullptr;
  void* address = shmat(segment.shmid, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(segment.shmid, IPC_RMID, nullptr);
    return nullptr;
  }
  segment.shmaddr = static_cast<char*>(address);
  segment.readOnly = True;
  // A server that cannot reach the segment answers the attach with an error, expected
  // here rather than fatal.
  XSync(display, False);
  attachFailed = false;
  XErrorHandler previous = XSetErrorHandler(NoteAttachError);
  const Bool sent = XShmAttach(display, &segment);
  XSync(display, False);
  XSetErrorHandler(previous);
  // Both sides have it attached now: marked for removal, the segment goes with the last
  // detach, even when the program is killed.
  shmctl(segment.shmid, IPC_RMID, nullptr);
  if (sent == False || attachFailed) {
    shmdt(address);
    return nullptr;
  }
  return std::unique_ptr<X11SharedMemory>(new X11SharedMemory(display, segment, pixels));
}

X11SharedMemory::~X11SharedMemory() {
  // The server keeps its own mapping until it reads the detach, after every put before it.
  XShmDetach(display_, &segment_);
  XFlush(display_);
  shmdt(segment_.shmaddr);
}

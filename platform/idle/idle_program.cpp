#include "platform/idle/idle_program.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/idle/ext_idle_source.h"
#include "platform/idle/gnome_idle_source.h"
#include "platform/idle/idle_choice.h"
#include "platform/idle/idle_watch.h"
#include "platform/idle/kde_idle_source.h"
#include "platform/idle/x11_idle_source.h"

namespace {

template <typename Source>
std::unique_ptr<IdleSource> Open(std::chrono::milliseconds idle) {
  return std::make_unique<Source>(idle);
}

// The sources in the order they are tried: a compositor's own protocols first, GNOME's
// monitor where there is none (mutter offers neither), the X server last.
const std::vector<IdleSourceKind>& Kinds() {
  using Needs = IdleSourceKind::Needs;
  static const std::vector<IdleSourceKind> kinds{
      {"ext-idle-notify-v1", Needs::Wayland, Open<ExtIdleSource>},
      {"org_kde_kwin_idle", Needs::Wayland, Open<KdeIdleSource>},
      {"org.gnome.Mutter.IdleMonitor", Needs::SessionBus, Open<GnomeIdleSource>},
      {"MIT-SCREEN-SAVER", Needs::X11, Open<X11IdleSource>},
  };
  return kinds;
}

// The stop signals, held for a descriptor that the watch waits on.
class StopSignals {
 public:
  StopSignals() {
    sigemptyset(&signals_);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals_, signal);
    sigprocmask(SIG_BLOCK, &signals_, nullptr);
    descriptor_ = signalfd(-1, &signals_, SFD_CLOEXEC | SFD_NONBLOCK);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "signalfd");
  }
  ~StopSignals() { close(descriptor_); }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  int Descriptor() const { return descriptor_; }
  // The signal that came, or 0.
  int Received() const {
    signalfd_siginfo info{};
    return read(descriptor_, &info, sizeof info) == sizeof info ? static_cast<int>(info.ssi_signo)
                                                                : 0;
  }
  // Ends this process by the signal, as it would have without being held.
  [[noreturn]] void EndBy(int signal) const {
    std::signal(signal, SIG_DFL);
    sigprocmask(SIG_UNBLOCK, &signals_, nullptr);
    raise(signal);
    std::_Exit(EXIT_FAILURE);
  }

 private:
  sigset_t signals_{};
  int descriptor_ = -1;
};

}  // namespace

int RunIdleWatch(const char* self, std::chrono::milliseconds idle) {
  const StopSignals stop;
  const ChosenIdleSource chosen = ChooseIdleSource(
      IdleSessionFrom(std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY")), Kinds(), idle);
  const double minutes = static_cast<double>(idle.count()) / 60000.0;
  std::fprintf(stderr, "%s: idle after %g minute%s, as %s tells\n", self, minutes,
               minutes == 1.0 ? "" : "s", chosen.name);
  SaverProcess saver("/proc/self/exe", {self});
  IdleWatch watch(*chosen.source, saver, stop.Descriptor());
  while (watch.Next()) {
  }
  saver.Stop();
  if (const int signal = stop.Received(); signal != 0) stop.EndBy(signal);
  return EXIT_SUCCESS;
}

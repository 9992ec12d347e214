// A compositor of the tests' own with nothing but a seat and the two idle protocols, for
// the ext-idle-notify source, which no compositor in Debian that the tests can run offers.
// It listens on the socket named by its argument, in XDG_RUNTIME_DIR, and prints
// "notification MS" for each idle notification a client asks for; SIGUSR1 tells every
// notification idled, SIGUSR2 resumed.
#include <ext-idle-notify-v1-server-protocol.h>
#include <kde-idle-server-protocol.h>
#include <signal.h>
#include <wayland-server.h>

#include <cstdio>
#include <vector>

namespace {

std::vector<wl_resource*> notifications;

void Forget(wl_resource* resource) {
  std::erase(notifications, resource);
}

const struct ext_idle_notification_v1_interface kNotification {
  .destroy = [](wl_client* /*client*/, wl_resource* resource) { wl_resource_destroy(resource); },
};

const struct ext_idle_notifier_v1_interface kNotifier {
  .destroy = [](wl_client* /*client*/, wl_resource* resource) { wl_resource_destroy(resource); },
  .get_idle_notification = [](wl_client* client, wl_resource* resource, uint32_t id,
                              uint32_t timeout, wl_resource* /*seat*/) {
    wl_resource* notification = wl_resource_create(client, &ext_idle_notification_v1_interface,
                                                   wl_resource_get_version(resource), id);
    wl_resource_set_implementation(notification, &kNotification, nullptr, Forget);
    notifications.push_back(notification);
    std::printf("notification %u\n", timeout);
    std::fflush(stdout);
  },
};

// A global and what its objects do; nothing for those whose requests no client here makes.
struct Offered {
  const wl_interface* interface;
  const void* implementation;
};

void Bind(wl_client* client, void* data, uint32_t version, uint32_t id) {
  const auto& offered = *static_cast<const Offered*>(data);
  wl_resource* resource =
      wl_resource_create(client, offered.interface, static_cast<int>(version), id);
  wl_resource_set_implementation(resource, offered.implementation, nullptr, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  wl_display* display = wl_display_create();
  wl_event_loop* loop = wl_display_get_event_loop(display);
  for (const int signal : {SIGUSR1, SIGUSR2}) {
    wl_event_loop_add_signal(
        loop, signal,
        [](int received, void* /*data*/) {
          for (wl_resource* notification : notifications) {
            if (received == SIGUSR1) {
              ext_idle_notification_v1_send_idled(notification);
            } else {
              ext_idle_notification_v1_send_resumed(notification);
            }
          }
          return 0;
        },
        nullptr);
  }
  // The seat is only named in requests, and KDE's protocol is there to be passed over.
  static const Offered kOffers[] = {{&wl_seat_interface, nullptr},
                                    {&ext_idle_notifier_v1_interface, &kNotifier},
                                    {&org_kde_kwin_idle_interface, nullptr}};
  for (const Offered& offered : kOffers) {
    wl_global_create(display, offered.interface, 1, const_cast<Offered*>(&offered), Bind);
  }
  if (wl_display_add_socket(display, argv[1]) != 0) return 1;
  wl_display_run(display);
  wl_display_destroy(display);
  return 0;
}

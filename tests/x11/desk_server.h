// A real X server whose screen is split into RandR monitors laid out as on a desk, started
// by tests/x11/monitors_x.sh (Xorg with the dummy video driver) on a free display number.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class DeskServer {
 public:
  // Monitors as WIDTHxHEIGHT+X+Y, a trailing * on the primary; throws when the server
  // cannot start.
  explicit DeskServer(const std::vector<std::string>& monitors);
  // Stops the server.
  ~DeskServer();
  DeskServer(const DeskServer&) = delete;
  DeskServer& operator=(const DeskServer&) = delete;

  const std::string& DisplayName() const { return displayName_; }
  // Lays the monitors out anew, as a user does with xrandr; throws when that fails.
  void LayOut(const std::vector<std::string>& monitors) const;

 private:
  pid_t pid_ = -1;  // the script, the server's parent
  std::string displayName_;
};

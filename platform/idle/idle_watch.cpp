/*
 * Runs one round at a time: wait on source, stop and saver together, take the news, then act on
 * it. An idle spell starts at most one saver, because idle_ stays set until Active arrives.
 */
#include "platform/idle/idle_watch.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

IdleWatch::IdleWatch(IdleSource& source, SaverProcess& saver, int stop)
    : source_(source), saver_(saver), stop_(stop) {}

bool IdleWatch::Next() {
  const IdleWait wait = source_.Wait();
  // Without a saver its descriptor is -1, which poll skips, leaving revents 0.
  pollfd fds[] = {
      {wait.descriptor, wait.events, 0}, {stop_, POLLIN, 0}, {saver_.Descriptor(), POLLIN, 0}};
  if (poll(fds, 3, wait.timeoutMs) < 0 && errno != EINTR) {
    throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
  }
  // Taken first in any case: a source that began reading must finish.
  const std::vector<IdleNews> news = source_.Take(fds[0].revents);
  if (fds[1].revents != 0) return false;
  // Reaped before the news is heard, so that an Idle in the same round finds no saver running and
  // can start one.
  if (fds[2].revents != 0) saver_.Reap();
  if (std::find(news.begin(), news.end(), IdleNews::SessionEnded) != news.end()) return false;
  for (const IdleNews item : news) Hear(item);
  return true;
}

void IdleWatch::Hear(IdleNews news) {
  if (news == IdleNews::Active) {
    idle_ = false;
    return;
  }
  if (idle_) return;
  idle_ = true;
  if (!saver_.Running()) saver_.Start();
}

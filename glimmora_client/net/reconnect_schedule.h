// When an online game tries to reach its server again after the connection dropped: the first
// attempt half a second after the drop, each later wait twice the one before up to 8 s, and no
// attempt that would start more than a minute after the drop.
#pragma once

#include <chrono>
#include <optional>

namespace glimmora {

struct ReconnectPolicy {
  std::chrono::milliseconds firstDelay{500};
  std::chrono::milliseconds longestDelay{8000};
  // From the drop to the moment the player is told the connection is lost for good.
  std::chrono::milliseconds giveUpAfter{60000};
  // One attempt that hangs (a server that takes the connection and never answers) is dropped
  // after this long, so it cannot use up the whole minute.
  std::chrono::milliseconds attemptTimeout{10000};
};

// The wait before the next attempt, when `attemptsMade` have failed and `sinceDrop` has passed
// since the drop; none when that attempt would start after the give-up time.
std::optional<std::chrono::milliseconds> reconnectDelay(const ReconnectPolicy& policy,
                                                        int attemptsMade,
                                                        std::chrono::milliseconds sinceDrop);

}  // namespace glimmora

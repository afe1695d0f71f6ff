// The back-off, as a pure function of the attempts made and the time gone.
#include "glimmora_client/net/reconnect_schedule.h"

#include <algorithm>

namespace glimmora {

std::optional<std::chrono::milliseconds> reconnectDelay(const ReconnectPolicy& policy,
                                                        int attemptsMade,
                                                        std::chrono::milliseconds sinceDrop) {
  std::chrono::milliseconds delay = policy.firstDelay;
  for (int i = 0; i < attemptsMade && delay < policy.longestDelay; ++i) {
    delay *= 2;
  }
  delay = std::min(delay, policy.longestDelay);
  if (sinceDrop + delay > policy.giveUpAfter) {
    return std::nullopt;
  }
  return delay;
}

}  // namespace glimmora

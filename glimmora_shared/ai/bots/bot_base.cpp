// The pass action, the random source and the default log of the bots.
#include "glimmora_shared/ai/bots/bot_base.h"

#include <iostream>

namespace glimmora {

void writeBotLogToStderr(const std::string& line) {
  // One write per line keeps lines whole when several bots log at once.
  std::cerr << (line + '\n') << std::flush;
}

std::mt19937_64 makeBotRandom(std::optional<std::uint64_t> seed) {
  if (seed) {
    return std::mt19937_64(*seed);
  }
  std::random_device device;
  std::seed_seq sequence{device(), device(), device(), device()};
  return std::mt19937_64(sequence);
}

Action BotBase::passAction() const {
  return Pass{playerId_};
}

}  // namespace glimmora

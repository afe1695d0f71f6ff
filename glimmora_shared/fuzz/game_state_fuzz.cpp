// Arbitrary bytes into the game-state reader: it may refuse, never crash.
#include <cstddef>
#include <cstdint>

#include "glimmora_shared/models/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glimmora::Json json = glimmora::Json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) {
    return 0;
  }
  try {
    glimmora::GameState state = glimmora::GameState::fromJson(json);
    // What was read must write back and read again to an equal state.
    if (!(glimmora::GameState::fromJson(state.toJson()) == state)) {
      __builtin_trap();
    }
  } catch (const std::exception&) {
  }
  return 0;
}

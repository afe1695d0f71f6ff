// Arbitrary bytes into the game-state reader: it may refuse, never crash. A state that reads is
// also shown to each seat and to a watcher: what is hidden from them is gone from what they see.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "glimmora_shared/logic/utils/hidden_cards.h"
#include "glimmora_shared/models/game_state.h"

namespace {

using glimmora::GameState;

void checkSeen(const GameState& state, glimmora::Recipient recipient) {
  GameState seen = glimmora::stateSeenBy(state, recipient);
  if (!glimmora::hidesCardsFrom(state, recipient)) {
    if (!seen.playerStates().sharesStorageWith(state.playerStates())) {
      __builtin_trap();
    }
    return;
  }
  if (glimmora::hidesCardsFrom(seen, recipient) || !(GameState::fromJson(seen.toJson()) == seen)) {
    __builtin_trap();
  }
}

}  // namespace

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
    checkSeen(state, std::nullopt);
    // A table seats four; more seats only repeat the same work.
    for (std::size_t seat = 0; seat < std::min<std::size_t>(state.playerStates().size(), 4);
         ++seat) {
      checkSeen(state, seat);
    }
  } catch (const std::exception&) {
  }
  return 0;
}

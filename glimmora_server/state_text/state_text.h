// A game state's JSON text, byte for byte GameState::toJson().dump(), written straight into a
// string without building a JSON tree.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// A state's text inside a larger text that owns it (the frame the players were sent), so that
// what keeps the state shares that one text instead of a copy.
struct SharedStateText {
  std::shared_ptr<const std::string> owner;
  // Inside *owner; empty when there is no text.
  std::string_view text;
};

// Writes the states of one game. The game's seats hardly ever change, so the text of its list
// of players is kept for as long as successive states share that list.
class StateWriter {
 public:
  void append(std::string& out, const GameState& state);

 private:
  SharedList<PlayerIdentity> players_;
  std::string playersText_;
};

// The text of a list of players: "[{...},{...}]".
std::string playersText(const std::vector<PlayerIdentity>& players);

}  // namespace glimmora

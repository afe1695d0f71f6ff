// A game state's JSON text, byte for byte GameState::toJson().dump(), written straight into a
// string without building a JSON tree.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// A state's text inside a larger text that owns it (the frame the players were sent), so that
// what keeps the state shares that one text instead of a copy.
struct SharedStateText {
  std::shared_ptr<const std::string> owner;
  // Inside *owner; empty when there is no text.
  std::string_view text;
};

// Writes the states of one game. A successor state shares every list it did not change, so
// the text of the card and noble lists of the last state written is kept by the list's storage
// and reused for a list that is the same storage; kept lists are held, so that storage is never
// another list's. The seats' list, which hardly ever changes, is kept the same way.
class StateWriter {
 public:
  void append(std::string& out, const GameState& state);

 private:
  void appendPlayerState(std::string& out, const PlayerState& player);

  template <class T>
  class KeptLists {
   public:
    // The list's text, kept or written with `appendItem` and kept.
    template <class AppendItem>
    void append(std::string& out, const SharedList<T>& list, AppendItem appendItem);
    // Forgets the lists that the state just written did not hold.
    void endState();

   private:
    struct Kept {
      SharedList<T> list;
      std::string text;
      bool used = true;
    };
    std::vector<Kept> kept_;
  };

  KeptLists<PlayerIdentity> players_;
  KeptLists<GlimmoraCard> cards_;
  KeptLists<Noble> nobles_;
};

// The text of a list of players: "[{...},{...}]".
std::string playersText(const std::vector<PlayerIdentity>& players);

}  // namespace glimmora

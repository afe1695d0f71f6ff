// A game state's JSON text, byte for byte GameState::toJson().dump(), written straight into a
// string without building a JSON tree.
#pragma once

#include <memory>
#include <optional>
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

// Writes the states of one game. Each place a list has in a state (a tier's row, a player's
// hand, the seats) keeps the text of the list it held in the last state written. A successor
// state shares every list it did not change, so a list that is the same storage as its place's
// is the same text; kept lists are held, so their storage is never another list's. A list that
// differs from its place's by an item or two (a card taken out of a row and the one drawn put at
// its end, one added to a hand or taken out of it) is written by editing the kept text: only the
// new item is written.
class StateWriter {
 public:
  void append(std::string& out, const GameState& state);

 private:
  void appendPlayerState(std::string& out, std::size_t seat, const PlayerState& player);

  template <class T>
  class KeptLists {
   public:
    // The list's text at `place`: kept, edited from the kept one, or written with
    // `appendItem`; then kept for the place.
    template <class AppendItem>
    void append(std::string& out, std::size_t place, const SharedList<T>& list,
                AppendItem appendItem);

   private:
    struct Kept {
      SharedList<T> list;
      std::string text = "[]";
      // Where each item's text ends in `text`: "[" item ("," item)* "]".
      std::vector<std::size_t> ends;
    };
    // `made.text` from `from`'s, which it takes, when `made.list` is `from.list` with one item
    // replaced, added at the end, or taken out (and perhaps another added at the end); false,
    // and both left alone, otherwise.
    template <class AppendItem>
    static bool edit(Kept& from, Kept& made, AppendItem appendItem);
    template <class AppendItem>
    static void appendAtEnd(Kept& kept, const T& item, AppendItem appendItem);
    template <class AppendItem>
    static void replaceItem(Kept& kept, std::size_t at, const T& item, AppendItem appendItem);
    static void eraseItem(Kept& kept, std::size_t at);
    std::vector<Kept> places_;
  };

  // The text of the gem counts at each place (the bank, then each seat's tokens and bonuses),
  // kept while the counts stay the same.
  class KeptCounts {
   public:
    void append(std::string& out, std::size_t place, const GemCounts& counts);

   private:
    struct Kept {
      GemCounts counts;
      std::string text = "{}";
    };
    std::vector<Kept> places_;
  };

  // A seat's player state text, kept while the seat's player would be written the same: the
  // same id, score and counts, and lists that are the same storage. Only the player who moved
  // changes in most states.
  struct KeptPlayer {
    std::optional<PlayerState> player;
    std::string text;
  };

  KeptCounts counts_;
  std::vector<KeptPlayer> seats_;
  KeptLists<PlayerIdentity> players_;
  // Tiers 1 to 3, then each seat's reserved and purchased cards.
  KeptLists<GlimmoraCard> cards_;
  // The board's, then each seat's.
  KeptLists<Noble> nobles_;
};

// The text of a list of players: "[{...},{...}]".
std::string playersText(const std::vector<PlayerIdentity>& players);

}  // namespace glimmora

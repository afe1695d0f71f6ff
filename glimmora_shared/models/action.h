// A seat's move as a typed value, from the screen or a bot through the validator to the engine,
// and the one JSON form it takes where it crosses a wire or a file. The card a pile gives a move
// is never part of the move: whoever holds the piles passes it beside the move.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "glimmora_shared/models/gem_counts.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

// Tokens from the bank, in the order they were chosen. Counts are kept as given (a stored 0, a
// 2 among others) so the validator can name what is wrong with them.
struct TakeGems {
  std::string playerId;
  GemCounts gems;
  bool operator==(const TakeGems&) const = default;
};

// A face-up card bought; its pile refills the row.
struct BuyCard {
  std::string playerId;
  std::string cardId;
  bool operator==(const BuyCard&) const = default;
};

// A card bought from the player's own reserved hand.
struct BuyReserved {
  std::string playerId;
  std::string cardId;
  bool operator==(const BuyReserved&) const = default;
};

// A face-up card reserved; its pile refills the row.
struct ReserveCard {
  std::string playerId;
  std::string cardId;
  bool operator==(const ReserveCard&) const = default;
};

// The top card of a pile reserved unseen. Any integer is kept: only 1, 2 and 3 name a pile.
struct ReserveFromPile {
  std::string playerId;
  int tier = 0;
  bool operator==(const ReserveFromPile&) const = default;
};

struct Pass {
  std::string playerId;
  bool operator==(const Pass&) const = default;
};

using Action = std::variant<TakeGems, BuyCard, BuyReserved, ReserveCard, ReserveFromPile, Pass>;

// The seat that plays the move.
const std::string& actorOf(const Action& action);

// The JSON form: "type" first, then "cardId", "tier" or "gems", then "playerId", for example
// {"type": "reserve_deck", "tier": 1, "playerId": "a"}.
Json actionToJson(const Action& action);

// The JSON form as text, for logs and test messages.
std::string toString(const Action& action);
std::ostream& operator<<(std::ostream& out, const Action& action);

// Reads the JSON form; members it does not know are ignored. Throws JsonTypeError for a missing or
// ill-typed member, std::invalid_argument for a type that names no move, NoSuchElementError for
// an unknown gem name.
Action actionFromJson(const Json& json);

// Whether a "type" value names a move (the engine's draft controls do not).
bool isActionTypeName(std::string_view type);

// A move as the engine protocol and a staged draft write it: the card its pile gave it rides
// along as "replacementCard" (a bought or reserved face-up card) or "drawnCard" (a pile
// reservation).
struct MoveWithCard {
  Action action;
  std::optional<GlimmoraCard> drawn;
};

// Reads the move and its card; a pile reservation without its "drawnCard" is refused with a
// GameException, a card member that is not an object too.
MoveWithCard moveWithCardFromJson(const Json& json);

}  // namespace glimmora

// One thing that happened at the table between two states: the record behind the game log and
// the engine protocol's "describe" answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glimmora_shared/models/gem_counts.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/noble.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

enum class MoveEventKind { take, buy, reserve, pass, noble, finished, resumed };

// "take", "buy", ... as the protocol writes them.
std::string_view moveEventKindName(MoveEventKind kind);

struct MoveEvent {
  MoveEventKind kind = MoveEventKind::resumed;
  // The acting seat's id; empty for finished and resumed.
  std::string playerId = {};
  // take: the tokens taken. buy: the tokens paid, gold included. Only gems that moved, in gem
  // order (white, blue, green, red, black, gold).
  GemCounts gems = {};
  // buy and reserve: the card (whole, so a log can show its tier, points and bonus).
  std::optional<GlimmoraCard> card = std::nullopt;
  // reserve: the pile a blind reserve came from; nothing for a face-up card.
  std::optional<int> fromTier = std::nullopt;
  // reserve: whether a gold token came with it.
  bool gold = false;
  // noble: the noble that visited.
  std::optional<Noble> noble = std::nullopt;
  // finished: the game ended because no seat could do more than pass.
  bool locked = false;

  // The protocol's shape for this kind, keys in the documented order.
  Json toJson() const;

  bool operator==(const MoveEvent& other) const = default;
};

// What the log and the protocol say of a game that ended with no seat able to move.
inline constexpr std::string_view kNoOneCanMove = "No one can move: the game ends";

// An array of toJson() forms.
Json toJson(const std::vector<MoveEvent>& events);

}  // namespace glimmora

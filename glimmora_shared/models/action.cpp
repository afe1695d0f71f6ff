// The move's JSON form. The only place that knows the moves' names.
#include "glimmora_shared/models/action.h"

#include <array>
#include <stdexcept>
#include <type_traits>

#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

// Converts moves to JSON and back, using one name per kind of move. Writing visits the variant and
// picks the members for its kind; reading takes the player and the type, then whatever that type
// requires. Only form is judged here: counts, tiers and card ids pass through as given, and their
// legality is left to the validator. moveWithCardFromJson builds on actionFromJson and adds the
// card that travels beside the move.
constexpr std::string_view kTakeGems = "take_gems";
constexpr std::string_view kBuyCard = "buy_card";
constexpr std::string_view kBuyReserved = "buy_reserved";
constexpr std::string_view kReserveCard = "reserve_card";
constexpr std::string_view kReserveDeck = "reserve_deck";
constexpr std::string_view kPass = "pass";

// isActionTypeName searches this array, while actionFromJson compares with the constants one by
// one. A new kind of move has to be added to both, and to actionToJson.
constexpr std::array<std::string_view, 6> kTypeNames = {kTakeGems,    kBuyCard,     kBuyReserved,
                                                        kReserveCard, kReserveDeck, kPass};

Json withCard(std::string_view type, const std::string& cardId, const std::string& playerId) {
  Json json = objectWithRoom(3);
  json["type"] = type;
  json["cardId"] = cardId;
  json["playerId"] = playerId;
  return json;
}

GemCounts gemsFromJson(const Json& json) {
  const Json& gems = asObject(requireMember(json, "gems"), "gems");
  GemCounts counts;
  for (const auto& [name, count] : gems.items()) {
    // The count is read before the name is looked up, so a count of the wrong type is reported
    // even when the gem name is unknown too.
    int amount = asInt(count, name);
    counts.set(gemFromActionName(name), amount);
  }
  return counts;
}

std::optional<GlimmoraCard> cardMember(const Json& json, const char* key) {
  auto it = json.find(key);
  // A missing member and an explicit null both mean that no card came with the move.
  if (it == json.end() || it->is_null()) {
    return std::nullopt;
  }
  if (!it->is_object()) {
    throw GameException("Invalid card payload type: " + jsonKindName(*it));
  }
  return GlimmoraCard::fromJson(*it);
}

}  // namespace

const std::string& actorOf(const Action& action) {
  // The return type is spelled out so that the lambda yields a reference to the id inside the move
  // instead of a copy. That reference is good only as long as the action is. Every kind of move
  // needs a playerId member for this to compile.
  return std::visit([](const auto& move) -> const std::string& { return move.playerId; }, action);
}

Json actionToJson(const Action& action) {
  return std::visit(
      [](const auto& move) -> Json {
        using Move = std::decay_t<decltype(move)>;
        if constexpr (std::is_same_v<Move, TakeGems>) {
          Json gems = objectWithRoom(move.gems.size());
          for (GemCounts::Entry entry : move.gems) {
            gems[std::string(gemName(entry.gem))] = entry.count;
          }
          Json json = objectWithRoom(3);
          json["type"] = kTakeGems;
          json["gems"] = std::move(gems);
          json["playerId"] = move.playerId;
          return json;
        } else if constexpr (std::is_same_v<Move, BuyCard>) {
          return withCard(kBuyCard, move.cardId, move.playerId);
        } else if constexpr (std::is_same_v<Move, BuyReserved>) {
          return withCard(kBuyReserved, move.cardId, move.playerId);
        } else if constexpr (std::is_same_v<Move, ReserveCard>) {
          return withCard(kReserveCard, move.cardId, move.playerId);
        } else if constexpr (std::is_same_v<Move, ReserveFromPile>) {
          Json json = objectWithRoom(3);
          json["type"] = kReserveDeck;
          json["tier"] = move.tier;
          json["playerId"] = move.playerId;
          return json;
        } else {
          // This branch takes whatever the tests above did not, which today is Pass alone. A kind
          // added to Action without its own branch would be written as a pass, without a compile
          // error.
          Json json = objectWithRoom(2);
          json["type"] = kPass;
          json["playerId"] = move.playerId;
          return json;
        }
      },
      action);
}

std::string toString(const Action& action) {
  return actionToJson(action).dump();
}

std::ostream& operator<<(std::ostream& out, const Action& action) {
  return out << toString(action);
}

Action actionFromJson(const Json& json) {
  // The actor first: a move without one is nobody's, whatever else is wrong with it.
  std::string playerId = readString(json, "playerId");
  const std::string& type = readString(json, "type");
  if (type == kTakeGems) {
    return TakeGems{std::move(playerId), gemsFromJson(json)};
  }
  if (type == kBuyCard) {
    return BuyCard{std::move(playerId), readString(json, "cardId")};
  }
  if (type == kBuyReserved) {
    return BuyReserved{std::move(playerId), readString(json, "cardId")};
  }
  if (type == kReserveCard) {
    return ReserveCard{std::move(playerId), readString(json, "cardId")};
  }
  if (type == kReserveDeck) {
    return ReserveFromPile{std::move(playerId), readInt(json, "tier")};
  }
  if (type == kPass) {
    return Pass{std::move(playerId)};
  }
  // The names are matched exactly, so a different spelling or letter case ends here too.
  throw std::invalid_argument("no move is called \"" + type + "\"");
}

bool isActionTypeName(std::string_view type) {
  for (std::string_view name : kTypeNames) {
    if (name == type) {
      return true;
    }
  }
  return false;
}

MoveWithCard moveWithCardFromJson(const Json& json) {
  // The move is read first, so a fault in it is reported before any fault in its card.
  MoveWithCard read{actionFromJson(json), std::nullopt};
  // A face-up card may be taken without a replacement, in which case drawn stays empty. For gem
  // takes, passes and purchases from the hand, neither card member is looked at.
  if (std::holds_alternative<BuyCard>(read.action) ||
      std::holds_alternative<ReserveCard>(read.action)) {
    read.drawn = cardMember(json, "replacementCard");
  } else if (std::holds_alternative<ReserveFromPile>(read.action)) {
    read.drawn = cardMember(json, "drawnCard");
    // The reserved card is known only from this member, as the move itself names just a tier, so
    // here its absence is an error.
    if (!read.drawn) {
      throw GameException(std::string(kReserveDeck) + " requires 'drawnCard' in action payload");
    }
  }
  return read;
}

}  // namespace glimmora

// GameState construction, copyWith, JSON and text forms, equality and hash.
#include "glimmora_shared/models/game_state.h"

#include "glimmora_shared/util/hash.h"

namespace glimmora {

// Keeps a whole game in one Fields record and provides lookups, changed copies, JSON and text
// forms, equality and hashing over it. copyWith and fromJson each fill a Fields of their own and
// construct a new state from it, while the lookups return references and pointers into this
// state's lists, which should not be kept beyond it. The members are listed by hand in copyWith,
// toJson, fromJson, toString, operator== and the hash, so a new one has to be added to each.
const SharedList<GlimmoraCard>& GameState::tierCards(int tier) const {
  switch (tier) {
    case 1:
      return f_.tier1Cards;
    case 2:
      return f_.tier2Cards;
    default:
      return f_.tier3Cards;
  }
}

int GameState::deckCount(int tier) const {
  switch (tier) {
    case 1:
      return f_.tier1DeckCount;
    case 2:
      return f_.tier2DeckCount;
    case 3:
      return f_.tier3DeckCount;
    default:
      // An unknown tier counts as an empty pile, whereas tierCards answers any number other than 1
      // and 2 with the row of tier 3.
      return 0;
  }
}

const PlayerIdentity* GameState::seatAtTurn() const {
  // fromJson accepts any integer as turnIndex, so the range is checked at each use. With 3
  // players, 0 to 2 name a seat, and -1 or 3 gives null.
  return f_.turnIndex >= 0 && static_cast<std::size_t>(f_.turnIndex) < f_.players.size()
             ? &f_.players[static_cast<std::size_t>(f_.turnIndex)]
             : nullptr;
}

std::optional<std::size_t> GameState::playerIndex(std::string_view playerId) const {
  // The index is a position in playerStates, not in players; setupGame fills both lists in the
  // same order.
  return f_.playerStates.findIndex(
      [&](const PlayerState& player) { return player.playerId() == playerId; });
}

const PlayerState* GameState::playerState(std::string_view playerId) const {
  std::optional<std::size_t> index = playerIndex(playerId);
  return index ? &f_.playerStates[*index] : nullptr;
}

GameState GameState::copyWith(Changes c) const {
  // Starting from a full copy makes an absent change mean that the old value stays.
  Fields f = f_;
  if (c.id)
    f.id = std::move(*c.id);
  if (c.players)
    f.players = std::move(*c.players);
  // Presence is tested here, not the value, so a change to seat 0 takes effect; canMove relies on
  // that when it asks about the first seat.
  if (c.turnIndex)
    f.turnIndex = *c.turnIndex;
  if (c.status)
    f.status = *c.status;
  if (c.availableGems)
    f.availableGems = *c.availableGems;
  if (c.tier1Cards)
    f.tier1Cards = std::move(*c.tier1Cards);
  if (c.tier2Cards)
    f.tier2Cards = std::move(*c.tier2Cards);
  if (c.tier3Cards)
    f.tier3Cards = std::move(*c.tier3Cards);
  if (c.nobles)
    f.nobles = std::move(*c.nobles);
  if (c.tier1DeckCount)
    f.tier1DeckCount = *c.tier1DeckCount;
  if (c.tier2DeckCount)
    f.tier2DeckCount = *c.tier2DeckCount;
  if (c.tier3DeckCount)
    f.tier3DeckCount = *c.tier3DeckCount;
  if (c.playerStates)
    f.playerStates = std::move(*c.playerStates);
  if (c.draftAction)
    f.draftAction = std::move(*c.draftAction);
  // The draft and its validity are changed independently. Replacing the draft alone leaves the old
  // flag standing, so a caller for whom both change passes both.
  if (c.isDraftValid)
    f.isDraftValid = *c.isDraftValid;
  return GameState(std::move(f));
}

Json GameState::toJson() const {
  Json json = Json::object();
  json["id"] = f_.id;
  json["players"] = listToJson(f_.players);
  json["turnIndex"] = f_.turnIndex;
  json["status"] = std::string(gameStatusName(f_.status));
  json["availableGems"] = f_.availableGems.toJson();
  json["tier1Cards"] = listToJson(f_.tier1Cards);
  json["tier2Cards"] = listToJson(f_.tier2Cards);
  json["tier3Cards"] = listToJson(f_.tier3Cards);
  json["nobles"] = listToJson(f_.nobles);
  json["tier1DeckCount"] = f_.tier1DeckCount;
  json["tier2DeckCount"] = f_.tier2DeckCount;
  json["tier3DeckCount"] = f_.tier3DeckCount;
  json["playerStates"] = listToJson(f_.playerStates);
  // A state without a draft still writes the member, as null.
  json["draftAction"] = f_.draftAction ? *f_.draftAction : Json(nullptr);
  json["isDraftValid"] = f_.isDraftValid;
  return json;
}

namespace {

int optionalInt(const Json& json, std::string_view key) {
  const Json* member = optionalMember(json, key);
  // An absent count reads as 0, that is, as an empty pile, while a count of the wrong type still
  // fails in asInt.
  return member == nullptr ? 0 : asInt(*member, key);
}

GameStatus readStatus(const Json& json) {
  const Json* member = optionalMember(json, "status");
  if (member == nullptr) {
    // A missing status is looked up under the text "null", which leaves the outcome to
    // gameStatusFromName, as with any other name.
    return gameStatusFromName("null");
  }
  // A status that is not text is looked up by its JSON text, so the number 5 is treated as the
  // name "5" and does not fail as a type error.
  return gameStatusFromName(member->is_string() ? member->get<std::string>() : member->dump());
}

}  // namespace

GameState GameState::fromJson(const Json& json) {
  // Checking the whole value first makes a non-object fail as a game state and not over its first
  // member.
  asObject(json, "game state");
  Fields f;
  f.id = readString(json, "id");
  f.players = listFromJson<PlayerIdentity>(requireMember(json, "players"), "players");
  f.turnIndex = readInt(json, "turnIndex");
  f.status = readStatus(json);
  f.availableGems = GemCounts::fromJson(requireMember(json, "availableGems"));
  f.tier1Cards = listFromJson<GlimmoraCard>(requireMember(json, "tier1Cards"), "tier1Cards");
  f.tier2Cards = listFromJson<GlimmoraCard>(requireMember(json, "tier2Cards"), "tier2Cards");
  f.tier3Cards = listFromJson<GlimmoraCard>(requireMember(json, "tier3Cards"), "tier3Cards");
  f.nobles = listFromJson<Noble>(requireMember(json, "nobles"), "nobles");
  // The three deck counts may be missing, unlike the rows above them, which are required.
  f.tier1DeckCount = optionalInt(json, "tier1DeckCount");
  f.tier2DeckCount = optionalInt(json, "tier2DeckCount");
  f.tier3DeckCount = optionalInt(json, "tier3DeckCount");
  f.playerStates = listFromJson<PlayerState>(requireMember(json, "playerStates"), "playerStates");
  // The draft stays raw JSON: it has to be an object, but it is not read as a move here.
  if (const Json* draft = optionalMember(json, "draftAction")) {
    f.draftAction = makeDraft(asObject(*draft, "draftAction"));
  }
  const Json* valid = optionalMember(json, "isDraftValid");
  // An absent flag means false, and the null test has to stand first because the right side
  // dereferences the pointer.
  f.isDraftValid = valid != nullptr && asBool(*valid, "isDraftValid");
  return GameState(std::move(f));
}

std::string GameState::toString() const {
  // The status conversion below is written with its namespace because the member toString, which
  // takes no arguments, hides the free function inside this class.
  return "GameState(id: " + f_.id + ", players: " + f_.players.toString() +
         ", turnIndex: " + std::to_string(f_.turnIndex) +
         ", status: " + glimmora::toString(f_.status) +
         ", availableGems: " + f_.availableGems.toString() +
         ", tier1Cards: " + f_.tier1Cards.toString() + ", tier2Cards: " + f_.tier2Cards.toString() +
         ", tier3Cards: " + f_.tier3Cards.toString() + ", nobles: " + f_.nobles.toString() +
         ", tier1DeckCount: " + std::to_string(f_.tier1DeckCount) +
         ", tier2DeckCount: " + std::to_string(f_.tier2DeckCount) +
         ", tier3DeckCount: " + std::to_string(f_.tier3DeckCount) +
         ", playerStates: " + f_.playerStates.toString() +
         ", draftAction: " + (f_.draftAction ? f_.draftAction->dump() : std::string("null")) +
         ", isDraftValid: " + (f_.isDraftValid ? "true" : "false") + ")";
}

bool GameState::operator==(const GameState& other) const {
  const Fields& o = other.f_;
  // The first comparison settles the case of two states without drafts, and the second compares
  // contents only when both have one. If just one state has a draft, both fail and the states
  // differ.
  bool draftsEqual =
      f_.draftAction == o.draftAction ||
      (f_.draftAction && o.draftAction && jsonEquals(*f_.draftAction, *o.draftAction));
  return draftsEqual && f_.id == o.id && f_.players == o.players && f_.turnIndex == o.turnIndex &&
         f_.status == o.status && f_.availableGems == o.availableGems &&
         f_.tier1Cards == o.tier1Cards && f_.tier2Cards == o.tier2Cards &&
         f_.tier3Cards == o.tier3Cards && f_.nobles == o.nobles &&
         f_.tier1DeckCount == o.tier1DeckCount && f_.tier2DeckCount == o.tier2DeckCount &&
         f_.tier3DeckCount == o.tier3DeckCount && f_.playerStates == o.playerStates &&
         f_.isDraftValid == o.isDraftValid;
}

std::ostream& operator<<(std::ostream& out, const GameState& state) {
  return out << state.toString();
}

}  // namespace glimmora

std::size_t std::hash<glimmora::GameState>::operator()(const glimmora::GameState& s) const {
  using glimmora::hashCombine;
  std::size_t seed = 0x6A3E;  // the kind of record
  // The members mixed in are the same ones operator== compares. One that was hashed but not
  // compared would let equal states get different hashes and go missing in unordered containers.
  seed = hashCombine(seed, std::hash<std::string>{}(s.id()));
  seed = hashCombine(seed, s.players().hash());
  seed = hashCombine(seed, std::hash<int>{}(s.turnIndex()));
  seed = hashCombine(seed, static_cast<std::size_t>(s.status()));
  seed = hashCombine(seed, s.availableGems().hash());
  seed = hashCombine(seed, s.tier1Cards().hash());
  seed = hashCombine(seed, s.tier2Cards().hash());
  seed = hashCombine(seed, s.tier3Cards().hash());
  seed = hashCombine(seed, s.nobles().hash());
  seed = hashCombine(seed, std::hash<int>{}(s.tier1DeckCount()));
  seed = hashCombine(seed, std::hash<int>{}(s.tier2DeckCount()));
  seed = hashCombine(seed, std::hash<int>{}(s.tier3DeckCount()));
  seed = hashCombine(seed, s.playerStates().hash());
  // The draft is hashed by content because equality also goes by content, so jsonHash has to give
  // the same number for any two drafts that jsonEquals calls equal. A state without a draft
  // contributes 0.
  seed = hashCombine(seed, s.draftAction() ? glimmora::jsonHash(*s.draftAction()) : 0);
  return hashCombine(seed, std::hash<bool>{}(s.isDraftValid()));
}

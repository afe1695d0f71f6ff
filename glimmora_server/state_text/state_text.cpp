// Members in the order GameState::toJson() and PlayerState::toJson() set them.
#include "glimmora_server/state_text/state_text.h"

#include "glimmora_server/state_text/deck_text.h"
#include "glimmora_server/state_text/json_text.h"
#include "glimmora_server/state_text/model_text.h"

namespace glimmora {

namespace {

using namespace json_text;

void appendCards(std::string& out, const SharedList<GlimmoraCard>& cards) {
  appendList(out, cards, appendDeckCard);
}

void appendNobles(std::string& out, const SharedList<Noble>& nobles) {
  appendList(out, nobles, appendDeckNoble);
}

void appendPlayerState(std::string& out, const PlayerState& player) {
  out += "{\"playerId\":";
  appendString(out, player.playerId());
  out += ",\"gems\":";
  appendGemCounts(out, player.gems());
  out += ",\"bonuses\":";
  appendGemCounts(out, player.bonuses());
  out += ",\"reservedCards\":";
  appendCards(out, player.reservedCards());
  out += ",\"purchasedCards\":";
  appendCards(out, player.purchasedCards());
  out += ",\"nobles\":";
  appendNobles(out, player.nobles());
  out += ",\"score\":";
  appendInt(out, player.score());
  out += '}';
}

}  // namespace

std::string playersText(const std::vector<PlayerIdentity>& players) {
  std::string text;
  appendList(text, players, appendIdentity);
  return text;
}

void StateWriter::append(std::string& out, const GameState& state) {
  if (!state.players().sharesStorageWith(players_) || playersText_.empty()) {
    players_ = state.players();
    playersText_ = playersText(players_.items());
  }
  out += "{\"id\":";
  appendString(out, state.id());
  out += ",\"players\":";
  out += playersText_;
  out += ",\"turnIndex\":";
  appendInt(out, state.turnIndex());
  out += ",\"status\":\"";
  out += gameStatusName(state.status());
  out += "\",\"availableGems\":";
  appendGemCounts(out, state.availableGems());
  for (int tier = 1; tier <= 3; ++tier) {
    out += ",\"tier";
    appendInt(out, tier);
    out += "Cards\":";
    appendCards(out, state.tierCards(tier));
  }
  out += ",\"nobles\":";
  appendNobles(out, state.nobles());
  for (int tier = 1; tier <= 3; ++tier) {
    out += ",\"tier";
    appendInt(out, tier);
    out += "DeckCount\":";
    appendInt(out, state.deckCount(tier));
  }
  out += ",\"playerStates\":";
  appendList(out, state.playerStates(), appendPlayerState);
  out += ",\"draftAction\":";
  // A draft is a client's own action map, never on the server's hot path: the library writes it.
  out += state.draftAction() == nullptr
             ? std::string("null")
             : state.draftAction()->dump(-1, ' ', false, Json::error_handler_t::replace);
  out += ",\"isDraftValid\":";
  appendBool(out, state.isDraftValid());
  out += '}';
}

}  // namespace glimmora

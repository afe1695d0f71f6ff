// Members in the order GameState::toJson() and PlayerState::toJson() set them.
#include "glimmora_server/state_text/state_text.h"

#include "glimmora_server/state_text/deck_text.h"
#include "glimmora_server/state_text/json_text.h"
#include "glimmora_server/state_text/model_text.h"

namespace glimmora {

using namespace json_text;

template <class T>
template <class AppendItem>
void StateWriter::KeptLists<T>::append(std::string& out, const SharedList<T>& list,
                                       AppendItem appendItem) {
  for (Kept& kept : kept_) {
    if (kept.list.sharesStorageWith(list)) {
      kept.used = true;
      out += kept.text;
      return;
    }
  }
  Kept& kept = kept_.emplace_back(Kept{list, {}});
  appendList(kept.text, list, appendItem);
  out += kept.text;
}

template <class T>
void StateWriter::KeptLists<T>::endState() {
  std::erase_if(kept_, [](const Kept& kept) { return !kept.used; });
  for (Kept& kept : kept_) {
    kept.used = false;
  }
}

void StateWriter::appendPlayerState(std::string& out, const PlayerState& player) {
  out += "{\"playerId\":";
  appendString(out, player.playerId());
  out += ",\"gems\":";
  appendGemCounts(out, player.gems());
  out += ",\"bonuses\":";
  appendGemCounts(out, player.bonuses());
  out += ",\"reservedCards\":";
  cards_.append(out, player.reservedCards(), appendDeckCard);
  out += ",\"purchasedCards\":";
  cards_.append(out, player.purchasedCards(), appendDeckCard);
  out += ",\"nobles\":";
  nobles_.append(out, player.nobles(), appendDeckNoble);
  out += ",\"score\":";
  appendInt(out, player.score());
  out += '}';
}

std::string playersText(const std::vector<PlayerIdentity>& players) {
  std::string text;
  appendList(text, players, appendIdentity);
  return text;
}

void StateWriter::append(std::string& out, const GameState& state) {
  out += "{\"id\":";
  appendString(out, state.id());
  out += ",\"players\":";
  players_.append(out, state.players(), appendIdentity);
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
    cards_.append(out, state.tierCards(tier), appendDeckCard);
  }
  out += ",\"nobles\":";
  nobles_.append(out, state.nobles(), appendDeckNoble);
  for (int tier = 1; tier <= 3; ++tier) {
    out += ",\"tier";
    appendInt(out, tier);
    out += "DeckCount\":";
    appendInt(out, state.deckCount(tier));
  }
  out += ",\"playerStates\":";
  appendList(out, state.playerStates(), [this](std::string& text, const PlayerState& player) {
    appendPlayerState(text, player);
  });
  out += ",\"draftAction\":";
  // A draft is a client's own action map, never on the server's hot path: the library writes it.
  out += state.draftAction() == nullptr
             ? std::string("null")
             : state.draftAction()->dump(-1, ' ', false, Json::error_handler_t::replace);
  out += ",\"isDraftValid\":";
  appendBool(out, state.isDraftValid());
  out += '}';
  players_.endState();
  cards_.endState();
  nobles_.endState();
}

}  // namespace glimmora

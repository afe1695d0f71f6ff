// Members in the order GameState::toJson() and PlayerState::toJson() set them.
#include "glimmora_server/state_text/state_text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "glimmora_server/state_text/deck_text.h"
#include "glimmora_server/state_text/json_text.h"
#include "glimmora_server/state_text/model_text.h"

namespace glimmora {

using namespace json_text;
using namespace std::string_view_literals;

namespace {

// Whole, so that a state's keys are copied and not counted or put together.
constexpr std::array<std::string_view, 3> kRowKeys = {R"(,"tier1Cards":)", R"(,"tier2Cards":)",
                                                      R"(,"tier3Cards":)"};
constexpr std::array<std::string_view, 3> kDeckCountKeys = {
    R"(,"tier1DeckCount":)", R"(,"tier2DeckCount":)", R"(,"tier3DeckCount":)"};

// Where item `index` of a kept list's text begins: after the "[" or after its comma.
std::size_t startOf(const std::vector<std::size_t>& ends, std::size_t index) {
  // In "[a,b]" the ends are {2, 4}, so item 1 begins at 3, just past the comma at 2.
  return index == 0 ? 1 : ends[index - 1] + 1;
}

}  // namespace

// Tries the cheapest way first: the kept text for the same storage, then an edit of the kept text,
// then every item afresh. In each case the text for `list` ends up in `out`.
template <class T>
template <class AppendItem>
void StateWriter::KeptLists<T>::append(std::string& out, std::size_t place,
                                       const SharedList<T>& list, AppendItem appendItem) {
  if (place >= places_.size()) {
    places_.resize(place + 1);
  }
  Kept& kept = places_[place];
  if (kept.list.sharesStorageWith(list)) {
    out += kept.text;
    return;
  }
  // Starts as an empty list's text with no ends, which is what the loop below needs when `edit`
  // declines, as `appendAtEnd` builds on a closed list.
  Kept made{list, "[]", {}};
  if (!edit(kept, made, appendItem)) {
    for (const T& item : list) {
      appendAtEnd(made, item, appendItem);
    }
  }
  out += made.text;
  // Replaced only now, because `edit` still compares against the old list.
  kept = std::move(made);
}

// Decides which change was made before it moves anything out of `from`, so that a false return
// leaves `made` ready to be written from nothing.
template <class T>
template <class AppendItem>
bool StateWriter::KeptLists<T>::edit(Kept& from, Kept& made, AppendItem appendItem) {
  const SharedList<T>& was = from.list;
  const SharedList<T>& now = made.list;
  const std::size_t before = was.size();
  const std::size_t after = now.size();
  // The 1 is added rather than subtracted because the sizes are unsigned: with an empty list,
  // `before - 1` would wrap round to a huge number.
  if (after + 1 < before || after > before + 1) {
    return false;
  }
  // The first item that differs.
  std::size_t at = 0;
  while (at < std::min(before, after) && sameText(was[at], now[at])) {
    ++at;
  }
  auto alike = [&](std::size_t wasFrom, std::size_t nowFrom, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!sameText(was[wasFrom + i], now[nowFrom + i])) {
        return false;
      }
    }
    return true;
  };
  // What the rules do to a list: add one item at the end; replace one; take one out, and in a
  // row put the one drawn at the end.
  const bool same = after == before && at == before;
  // From [a,b] to [a,b,c], `at` stops at 2, the old length, and item 2 is the new one.
  const bool added = after == before + 1 && at == before;
  // From [a,b,c] to [a,x,c], `at` is 1 and the one item after it must match at the same index.
  const bool replaced = after == before && at < before && alike(at + 1, at + 1, before - at - 1);
  const bool takenOut =
      !replaced && at < before && after + 1 >= before && alike(at + 1, at, before - at - 1);
  if (!same && !added && !replaced && !takenOut) {
    return false;
  }
  // A list with equal items in other storage takes the text unchanged; `made.list` already holds
  // the new storage, so the next state can match by storage alone.
  made.text = std::move(from.text);
  made.ends = std::move(from.ends);
  if (replaced) {
    replaceItem(made, at, now[at], appendItem);
  } else if (takenOut) {
    eraseItem(made, at);
    if (after == before) {
      appendAtEnd(made, now[after - 1], appendItem);
    }
  } else if (added) {
    appendAtEnd(made, now[at], appendItem);
  }
  return true;
}

// Opens the list by dropping its "]" and closes it again after the item. The end is recorded
// before the "]" goes back: adding b to "[a]" with ends {2} gives "[a,b]" with ends {2, 4}.
template <class T>
template <class AppendItem>
void StateWriter::KeptLists<T>::appendAtEnd(Kept& kept, const T& item, AppendItem appendItem) {
  kept.text.pop_back();
  if (!kept.ends.empty()) {
    kept.text += ',';
  }
  appendItem(kept.text, item);
  kept.ends.push_back(kept.text.size());
  kept.text += ']';
}

// Swaps one item's text and moves its end and all later ends by the change in length. Putting x
// for aa in "[aa,b]", ends {3, 5}, gives "[x,b]", ends {2, 4}.
template <class T>
template <class AppendItem>
void StateWriter::KeptLists<T>::replaceItem(Kept& kept, std::size_t at, const T& item,
                                            AppendItem appendItem) {
  std::string text;
  appendItem(text, item);
  const std::size_t begin = startOf(kept.ends, at);
  // Copied out because the loop below overwrites `ends[at]` on its first pass and still needs the
  // old value.
  const std::size_t end = kept.ends[at];
  kept.text.replace(begin, end - begin, text);
  for (std::size_t i = at; i < kept.ends.size(); ++i) {
    kept.ends[i] = kept.ends[i] - end + begin + text.size();
  }
}

// Taking b out of "[a,b,c]", ends {2, 4, 6}, cuts "b," from 3 to 5 and leaves ends {2, 4}; taking
// out c cuts ",c" from 4 to 6 instead.
template <class T>
void StateWriter::KeptLists<T>::eraseItem(Kept& kept, std::size_t at) {
  // The item with the comma after it, or before it when it is the last; an only item leaves
  // "[]".
  const std::size_t count = kept.ends.size();
  const bool last = at + 1 == count;
  const std::size_t begin = !last ? startOf(kept.ends, at) : at > 0 ? kept.ends[at - 1] : 1;
  const std::size_t end = !last ? startOf(kept.ends, at + 1) : kept.ends[at];
  kept.text.erase(begin, end - begin);
  kept.ends.erase(kept.ends.begin() + static_cast<std::ptrdiff_t>(at));
  // With its own end gone, index `at` now belongs to the item that followed, so the shift starts
  // there.
  for (std::size_t i = at; i < kept.ends.size(); ++i) {
    kept.ends[i] -= end - begin;
  }
}

void StateWriter::KeptCounts::append(std::string& out, std::size_t place, const GemCounts& counts) {
  if (place >= places_.size()) {
    places_.resize(place + 1);
  }
  Kept& kept = places_[place];
  // The comparison minds the order of the gems too, so equal counts in another order are written
  // again.
  if (!sameText(kept.counts, counts)) {
    kept.counts = counts;
    kept.text.clear();
    appendGemCounts(kept.text, counts);
  }
  out += kept.text;
}

void StateWriter::appendPlayerState(std::string& out, std::size_t seat, const PlayerState& player) {
  if (seat >= seats_.size()) {
    seats_.resize(seat + 1);
  }
  KeptPlayer& kept = seats_[seat];
  // `kept.player` is empty until the seat is first written. Equal lists in different storage fail
  // this test, which costs a rewrite but never gives wrong text.
  if (kept.player && kept.player->playerId() == player.playerId() &&
      kept.player->score() == player.score() && sameText(kept.player->gems(), player.gems()) &&
      sameText(kept.player->bonuses(), player.bonuses()) &&
      kept.player->reservedCards().sharesStorageWith(player.reservedCards()) &&
      kept.player->reservedFromPile().sharesStorageWith(player.reservedFromPile()) &&
      kept.player->purchasedCards().sharesStorageWith(player.purchasedCards()) &&
      kept.player->nobles().sharesStorageWith(player.nobles())) {
    out += kept.text;
    return;
  }
  // `out` already holds the state's earlier members, so this marks where the seat's own text
  // begins for the copy kept at the end.
  const std::size_t start = out.size();
  out += "{\"playerId\":"sv;
  appendString(out, player.playerId());
  out += ",\"gems\":"sv;
  // Place 0 is the bank's, so seat 0 has places 1 and 2, and seat 1 has 3 and 4. Two lists sharing
  // a place would keep displacing each other's text.
  counts_.append(out, 1 + 2 * seat, player.gems());
  out += ",\"bonuses\":"sv;
  counts_.append(out, 2 + 2 * seat, player.bonuses());
  out += ",\"reservedCards\":"sv;
  // Places 0 to 2 are the tier rows: seat 0 uses 3 and 4, seat 1 uses 5 and 6.
  cards_.append(out, 3 + 2 * seat, player.reservedCards(), appendDeckCard);
  // The member is left out altogether when the list is empty, not written as "[]".
  if (!player.reservedFromPile().empty()) {
    out += ",\"reservedFromPile\":"sv;
    appendList(out, player.reservedFromPile(),
               [](std::string& text, const std::string& id) { appendString(text, id); });
  }
  out += ",\"purchasedCards\":"sv;
  cards_.append(out, 4 + 2 * seat, player.purchasedCards(), appendDeckCard);
  out += ",\"nobles\":"sv;
  nobles_.append(out, 1 + seat, player.nobles(), appendDeckNoble);
  out += ",\"score\":"sv;
  appendInt(out, player.score());
  out += '}';
  // Holding the player also holds its lists, which the storage comparison for the next state
  // relies on.
  kept.player = player;
  kept.text.assign(out, start);
}

std::string playersText(const std::vector<PlayerIdentity>& players) {
  std::string text;
  appendList(text, players, appendIdentity);
  return text;
}

void StateWriter::append(std::string& out, const GameState& state) {
  out += "{\"id\":"sv;
  appendString(out, state.id());
  out += ",\"players\":"sv;
  players_.append(out, 0, state.players(), appendIdentity);
  out += ",\"turnIndex\":"sv;
  appendInt(out, state.turnIndex());
  out += ",\"status\":\""sv;
  out += gameStatusName(state.status());
  out += "\",\"availableGems\":"sv;
  counts_.append(out, 0, state.availableGems());
  for (int tier = 1; tier <= 3; ++tier) {
    out += kRowKeys[tier - 1];
    cards_.append(out, static_cast<std::size_t>(tier - 1), state.tierCards(tier), appendDeckCard);
  }
  out += ",\"nobles\":"sv;
  nobles_.append(out, 0, state.nobles(), appendDeckNoble);
  for (int tier = 1; tier <= 3; ++tier) {
    out += kDeckCountKeys[tier - 1];
    appendInt(out, state.deckCount(tier));
  }
  out += ",\"playerStates\":"sv;
  std::size_t seat = 0;
  // `appendList` visits the players in order, so the counter gives each one its seat, and with it
  // the same places from state to state.
  appendList(out, state.playerStates(), [&](std::string& text, const PlayerState& player) {
    appendPlayerState(text, seat++, player);
  });
  out += ",\"draftAction\":"sv;
  // A draft is a client's own action map, never on the server's hot path: the library writes it.
  out += state.draftAction() == nullptr
             ? std::string("null")
             : state.draftAction()->dump(-1, ' ', false, Json::error_handler_t::replace);
  out += ",\"isDraftValid\":"sv;
  appendBool(out, state.isDraftValid());
  out += '}';
}

}  // namespace glimmora

// Every list is rebuilt as plain rows and merged into its model: the merge, not this file,
// decides what the views see change.
#include "glimmora_client/ui/game/game_view_models.h"

#include <algorithm>
#include <span>

#include "glimmora_client/ui/game/board_slots.h"
#include "glimmora_client/ui/game/seat_names.h"

namespace glimmora {

namespace {

// Rows in the list's own order with no slot assigned, as used for the reserved cards; board cards
// go through slottedRows.
std::vector<CardRow> cardRows(const SharedList<GlimmoraCard>& cards,
                              const GameViewModels::Affordable& affordable) {
  std::vector<CardRow> rows;
  for (const GlimmoraCard& card : cards) {
    rows.push_back(CardRow::of(card, affordable(card)));
  }
  return rows;
}

// The tier's rows in the order of its slots, each with its slot; `placed` (the slots drawn
// before) becomes the new slots.
std::vector<CardRow> slottedRows(const SharedList<GlimmoraCard>& cards,
                                 std::vector<std::string>& placed,
                                 const GameViewModels::Affordable& affordable) {
  // ids[i] belongs to cards[i], which lets a position found in ids index cards below.
  std::vector<std::string> ids;
  for (const GlimmoraCard& card : cards) {
    ids.push_back(card.id());
  }
  placed = boardSlots(placed, ids);
  std::vector<CardRow> rows;
  for (std::size_t slot = 0; slot < placed.size(); ++slot) {
    auto at = std::find(ids.begin(), ids.end(), placed[slot]);
    // A slot whose id is not among the cards gives no row, and the later slots keep their numbers:
    // slots a, x, c with only a and c on the board give rows with slots 0 and 2.
    if (at != ids.end()) {
      const GlimmoraCard& card = cards[static_cast<std::size_t>(at - ids.begin())];
      CardRow row = CardRow::of(card, affordable(card));
      row.slot = static_cast<int>(slot);
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::vector<GemCountRow> gemRows(const GemCounts& counts, std::span<const Gem> gems) {
  std::vector<GemCountRow> rows;
  for (Gem gem : gems) {
    rows.push_back(GemCountRow::of(gem, counts[gem]));
  }
  return rows;
}

}  // namespace

// Works in three stages: it builds all rows and values in locals, compares them with the members
// and stores them, and emits its own signals last, so that a listener reading any property finds
// the new values. A null state leaves the locals empty, and storing them clears the lists, the
// counts and the local player.
GameViewModels::Changes GameViewModels::update(const GameState* state,
                                               const std::vector<PlayerIdentity>& seats,
                                               const std::optional<PlayerIdentity>& me, bool canAct,
                                               const Affordable& affordable) {
  QString name;
  bool myTurn = false;
  std::vector<CardRow> tiers[3];
  std::vector<NobleRow> nobles;
  std::vector<GemCountRow> bank;
  std::vector<OpponentRow> opponents;
  const PlayerState* mine = nullptr;
  const int serialBefore = turnSerial_;
  // Taken before slots_ is replaced, for the comparison that decides on tiersChanged.
  const QList<int> slotCountsBefore = tierSlotCounts();
  QList<int> piles{0, 0, 0};
  // A board without a state has no slots; the next state starts them afresh.
  std::vector<std::string> placed[3];
  if (state != nullptr) {
    for (int i = 0; i < 3; ++i) {
      // Working copies: slottedRows overwrites them with the new slots, while slots_ keeps the
      // drawn ones until the results are stored.
      placed[i] = slots_[i];
    }
  }

  if (state != nullptr) {
    if (const PlayerIdentity* atTurn = state->seatAtTurn()) {
      for (const PlayerIdentity& seat : seats) {
        // The name is looked up in `seats`; if the seat at turn is not listed there, it stays
        // empty.
        if (seat.uuid() == atTurn->uuid()) {
          name = seatDisplayName(seat);
          break;
        }
      }
      myTurn =
          canAct && me && state->status() == GameStatus::playing && atTurn->uuid() == me->uuid();
    }
    std::pair<int, GameStatus> turn{state->turnIndex(), state->status()};
    // The serial tells turns apart even when name and myTurn stay the same, as between two seats
    // with the same display name. Going from index 4 to 5 raises it by one, and so does a new
    // status at the same index; a repeated update within one turn leaves it alone.
    if (lastTurn_ != turn) {
      lastTurn_ = turn;
      ++turnSerial_;
    }
    for (int tier = 1; tier <= 3; ++tier) {
      // Tiers count from 1 and the arrays from 0, so tier 3 lands at index 2.
      tiers[tier - 1] = slottedRows(state->tierCards(tier), placed[tier - 1], affordable);
      piles[tier - 1] = state->deckCount(tier);
    }
    for (const Noble& noble : state->nobles()) {
      nobles.push_back(NobleRow::of(noble));
    }
    for (GemCounts::Entry entry : state->availableGems()) {
      bank.push_back(GemCountRow::of(entry.gem, entry.count));
    }
    mine = me ? state->playerState(me->uuid()) : nullptr;
    for (const PlayerIdentity& seat : seats) {
      // Without a local player, as for a watcher, every seat becomes an opponent row.
      if (!me || seat.uuid() != me->uuid()) {
        opponents.push_back(OpponentRow::of(seat, state->playerState(seat.uuid())));
      }
    }
  }

  Changes changes;
  // Must run before the next two lines overwrite the old name and flag it compares with.
  changes.turn = name != currentPlayerName_ || myTurn != isMyTurn_ || turnSerial_ != serialBefore;
  currentPlayerName_ = name;
  isMyTurn_ = myTurn;
  for (int i = 0; i < 3; ++i) {
    slots_[i] = std::move(placed[i]);
    tiers_[i].update(std::move(tiers[i]));
  }
  nobles_.update(std::move(nobles));
  bank_.update(std::move(bank));
  opponents_.update(std::move(opponents));

  // The old values are saved first, because the members are overwritten before the comparison.
  bool hadLocal = hasLocalPlayer_;
  int score = localScore_;
  int nobleCount = localNobleCount_;
  hasLocalPlayer_ = mine != nullptr;
  localScore_ = mine != nullptr ? mine->score() : 0;
  localNobleCount_ = mine != nullptr ? static_cast<int>(mine->nobles().size()) : 0;
  changes.localPlayer =
      hadLocal != hasLocalPlayer_ || score != localScore_ || nobleCount != localNobleCount_;
  // Without a local player the three lists become empty, where a player holding nothing would
  // still have gem rows of zeros.
  localReserved_.update(mine != nullptr ? cardRows(mine->reservedCards(), affordable)
                                        : std::vector<CardRow>());
  localGems_.update(mine != nullptr ? gemRows(mine->gems(), kAllGems) : std::vector<GemCountRow>());
  localBonuses_.update(mine != nullptr ? gemRows(mine->bonuses(), kColourGems)
                                       : std::vector<GemCountRow>());
  const bool pilesMoved = piles != pileCounts_;
  pileCounts_ = piles;
  // slots_ already holds the new slots here, so a tier going from 4 slots to 3 with its pile
  // unchanged still emits. A card replaced within the same slots and piles does not; that change
  // reaches the views through tiers_.
  if (pilesMoved || tierSlotCounts() != slotCountsBefore) {
    emit tiersChanged();
  }
  if (changes.turn) {
    emit turnChanged();
  }
  if (changes.localPlayer) {
    emit localPlayerChanged();
  }
  return changes;
}

QList<int> GameViewModels::tierSlotCounts() const {
  // Counts slots, not rows: a slot left without a card is included.
  return {static_cast<int>(slots_[0].size()), static_cast<int>(slots_[1].size()),
          static_cast<int>(slots_[2].size())};
}

}  // namespace glimmora

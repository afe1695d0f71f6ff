// The game engine. Each operation computes the successor from the current state and replaces the
// state once at the end, so a failure anywhere leaves the state as it was. Only the collections an
// action touches are copied; everything else is shared with the previous state.
#include "glimmora_shared/logic/engine/game_engine.h"

#include "glimmora_shared/logic/validators/action_validator.h"
#include "glimmora_shared/logic/validators/move_availability.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

// A tier from 1 to 3 and a zero-based index in that tier's row. The index holds only for the row
// as it was searched, before a card is removed.
struct BoardHit {
  int tier;
  std::size_t index;
};

std::optional<BoardHit> findOnBoard(const GameState& state, const std::string& cardId) {
  for (int tier = 1; tier <= 3; ++tier) {
    auto index =
        state.tierCards(tier).findIndex([&](const GlimmoraCard& c) { return c.id() == cardId; });
    if (index) {
      return BoardHit{tier, *index};
    }
  }
  return std::nullopt;
}

// The parts of a successor an action may change; the rest stays shared.
struct Successor {
  PlayerState actor;
  GemCounts bank;
  // Rows and deck counts are indexed by tier - 1. A row shares storage with the old state until a
  // card is taken out or added, and executeAction uses that to tell which rows changed.
  SharedList<GlimmoraCard> rows[3];
  int deckCounts[3];
};

// Sets only the named tier's field; a tier left unset keeps its old row when the state is copied.
// Anything but 1 or 2 goes to tier 3, so callers must pass 1 to 3.
void setRow(GameState::Changes& changes, int tier, SharedList<GlimmoraCard> row) {
  (tier == 1   ? changes.tier1Cards
   : tier == 2 ? changes.tier2Cards
               : changes.tier3Cards) = std::move(row);
}

// Moves the price from the player to the bank, then adds the card with its bonus and points. The
// payment is worked out first, so a card never discounts itself, and an unaffordable one throws
// before next changes.
void pay(Successor& next, const GlimmoraCard& card) {
  PaymentResult result = GlimmoraGameEngine::calculatePayment(next.actor, card);
  GemCounts gems = next.actor.gems();
  for (auto [gem, amount] : result.payment) {
    gems.add(gem, -amount);
    next.bank.add(gem, amount);
  }
  GemCounts bonuses = next.actor.bonuses();
  bonuses.add(card.bonusGem(), 1);
  next.actor = next.actor.copyWith({.gems = gems,
                                    .bonuses = bonuses,
                                    .purchasedCards = next.actor.purchasedCards().append(card),
                                    .score = next.actor.score() + card.points()});
}

// With no gold in the bank the reservation still goes ahead, just without the token.
void gainGoldIfAny(Successor& next) {
  if (next.bank[Gem::gold] >= 1) {
    next.bank.add(Gem::gold, -1);
    GemCounts gems = next.actor.gems();
    gems.add(Gem::gold, 1);
    next.actor = next.actor.copyWith({.gems = gems});
  }
}

// Takes the card out of its row and places the replacement, if any.
void takeFromRow(Successor& next, const BoardHit& hit, std::optional<GlimmoraCard> replacement) {
  next.rows[hit.tier - 1] = next.rows[hit.tier - 1].removeAt(hit.index);
  if (!replacement) {
    return;
  }
  // The replacement goes to the end of the row of its own tier, not into the gap, and that tier's
  // deck count drops. A card with any other tier number is ignored, as it would index outside the
  // arrays.
  int tier = replacement->tier();
  if (tier < 1 || tier > 3) {
    return;
  }
  next.rows[tier - 1] = next.rows[tier - 1].append(std::move(*replacement));
  next.deckCounts[tier - 1] -= 1;
}

void takeGems(Successor& next, const GemCounts& gems) {
  GemCounts held = next.actor.gems();
  for (auto [gem, amount] : gems) {
    held.add(gem, amount);
    next.bank.add(gem, -amount);
  }
  next.actor = next.actor.copyWith({.gems = held});
}

}  // namespace

void GlimmoraGameEngine::applyAction(const Action& action,
                                     const std::optional<GlimmoraCard>& drawn) {
  state_ = nextTurn(executeAction(state_, action, drawn));
}

void GlimmoraGameEngine::stageDraft(const Json& action) {
  // validate returns the refusal, so an empty result means the move is legal. A refused draft is
  // still stored, flagged invalid, and confirmDraft then does nothing with it.
  bool valid = !ActionValidator::validate(state_, actionFromJson(action)).has_value();
  state_ = state_.copyWith({.draftAction = makeDraft(action), .isDraftValid = valid});
}

void GlimmoraGameEngine::dropDraft() {
  state_ = state_.copyWith({.draftAction = DraftAction{}, .isDraftValid = false});
}

void GlimmoraGameEngine::confirmDraft() {
  if (state_.draftAction() == nullptr || !state_.isDraftValid()) {
    return;
  }
  MoveWithCard draft = moveWithCardFromJson(*state_.draftAction());
  GameState executed = executeAction(state_, draft.action, draft.drawn);
  // The draft is cleared in the same step that ends the turn, so the next seat does not start with
  // the move just played.
  state_ = nextTurn(executed.copyWith({.draftAction = DraftAction{}, .isDraftValid = false}));
}

void GlimmoraGameEngine::resolveTimeout() {
  // Time running out plays a valid draft. Otherwise the turn ends with no move made, though
  // nextTurn can still award a noble or finish the game.
  if (state_.draftAction() != nullptr && state_.isDraftValid()) {
    confirmDraft();
  } else {
    state_ = nextTurn(state_);
  }
}

GameState GlimmoraGameEngine::executeAction(const GameState& from, const Action& action,
                                            const std::optional<GlimmoraCard>& drawn) {
  const std::string& playerId = actorOf(action);
  std::optional<std::size_t> actorIndex = from.playerIndex(playerId);
  if (!actorIndex) {
    throw GameException("Player " + playerId + " not found");
  }

  Successor next{from.playerStates()[*actorIndex],
                 from.availableGems(),
                 {from.tier1Cards(), from.tier2Cards(), from.tier3Cards()},
                 {from.tier1DeckCount(), from.tier2DeckCount(), from.tier3DeckCount()}};

  if (const auto* buy = std::get_if<BuyCard>(&action)) {
    auto hit = findOnBoard(from, buy->cardId);
    if (!hit) {
      throw GameException("Card " + buy->cardId + " not found on board");
    }
    // The card is read from the old state, so the reference and index stay good while next
    // changes.
    pay(next, from.tierCards(hit->tier)[hit->index]);
    takeFromRow(next, *hit, drawn);
  } else if (const auto* buyReserved = std::get_if<BuyReserved>(&action)) {
    const PlayerState& actor = next.actor;
    auto index = actor.reservedCards().findIndex(
        [&](const GlimmoraCard& c) { return c.id() == buyReserved->cardId; });
    if (!index) {
      throw GameException("Card not reserved");
    }
    // A copy, not a reference: actor aliases next.actor, which is replaced below before pay uses
    // the card.
    GlimmoraCard card = actor.reservedCards()[*index];
    if (card.isHidden()) {
      throw GameException("A hidden card cannot be bought");
    }
    std::vector<GlimmoraCard> kept;
    for (const GlimmoraCard& reserved : actor.reservedCards()) {
      if (reserved.id() != card.id()) {
        kept.push_back(reserved);
      }
    }
    PlayerState::Changes changes{.reservedCards = SharedList<GlimmoraCard>(std::move(kept))};
    // Bought, the card is seen by all: it leaves the list of unseen reservations.
    if (actor.reservedFromPile(card.id())) {
      std::vector<std::string> unseen;
      for (const std::string& id : actor.reservedFromPile()) {
        if (id != card.id()) {
          unseen.push_back(id);
        }
      }
      changes.reservedFromPile = SharedList<std::string>(std::move(unseen));
    }
    // The card leaves the reservations before pay, which builds on next.actor and so keeps this
    // change. If pay throws, next is dropped and the engine's state is untouched.
    next.actor = next.actor.copyWith(std::move(changes));
    pay(next, card);
  } else if (const auto* reserve = std::get_if<ReserveCard>(&action)) {
    auto hit = findOnBoard(from, reserve->cardId);
    if (!hit) {
      throw GameException("Card " + reserve->cardId + " to reserve not found");
    }
    gainGoldIfAny(next);
    next.actor = next.actor.copyWith({.reservedCards = next.actor.reservedCards().append(
                                          from.tierCards(hit->tier)[hit->index])});
    takeFromRow(next, *hit, drawn);
  } else if (const auto* reservePile = std::get_if<ReserveFromPile>(&action)) {
    if (!drawn) {
      throw GameException("A pile reservation needs the card its pile gave");
    }
    gainGoldIfAny(next);
    PlayerState::Changes changes{.reservedCards = next.actor.reservedCards().append(*drawn)};
    // The hand gets the card either way, but only a card that is not hidden has its id listed as
    // reserved from the pile.
    if (!drawn->isHidden()) {
      changes.reservedFromPile = next.actor.reservedFromPile().append(drawn->id());
    }
    next.actor = next.actor.copyWith(std::move(changes));
    int tier = reservePile->tier;
    if (tier >= 1 && tier <= 3) {
      next.deckCounts[tier - 1] -= 1;
    }
  } else if (const auto* take = std::get_if<TakeGems>(&action)) {
    takeGems(next, take->gems);
  } else {
    return from;  // a pass changes nothing
  }

  GameState::Changes changes{
      .availableGems = next.bank,
      .tier1DeckCount = next.deckCounts[0],
      .tier2DeckCount = next.deckCounts[1],
      .tier3DeckCount = next.deckCounts[2],
      .playerStates = from.playerStates().replaceAt(*actorIndex, std::move(next.actor)),
  };
  // Only rows with new storage go into the changes. After a token take no row is set, and all
  // three stay shared with the old state.
  for (int tier = 1; tier <= 3; ++tier) {
    if (!next.rows[tier - 1].sharesStorageWith(from.tierCards(tier))) {
      setRow(changes, tier, std::move(next.rows[tier - 1]));
    }
  }
  return from.copyWith(std::move(changes));
}

GameState GlimmoraGameEngine::nextTurn(const GameState& from) const {
  GameState::Changes changes;
  const PlayerState* ending = from.currentPlayer();
  if (ending != nullptr) {
    // Finds the first noble, in list order, whose every requirement the ending player's bonuses
    // meet. At most one visits per turn; another that also qualifies stays in the list for a later
    // turn.
    auto visiting = from.nobles().findIndex([&](const Noble& noble) {
      for (auto [gem, count] : noble.requirements()) {
        if (ending->bonuses()[gem] < count) {
          return false;
        }
      }
      return true;
    });
    if (visiting) {
      const Noble& noble = from.nobles()[*visiting];
      changes.nobles = from.nobles().removeAt(*visiting);
      changes.playerStates = from.playerStates().replaceAt(
          static_cast<std::size_t>(from.turnIndex()),
          ending->copyWith({.nobles = ending->nobles().append(noble),
                            .score = ending->score() + noble.points()}));
    }
  }

  // A state from outside may have no seats; its turn cannot move.
  int seats = static_cast<int>(from.players().size());
  // With two seats the index runs 0, 1, 0. The seat check also avoids a remainder by zero.
  int turnIndex = seats > 0 ? (from.turnIndex() + 1) % seats : from.turnIndex();
  changes.turnIndex = turnIndex;
  GameState next = from.copyWith(std::move(changes));
  // A round ends at the first seat. A game that nobody can move in any more would pass for ever,
  // so it ends there too, and its winner is found as at any other end.
  if (seats > 0 && turnIndex == 0 && (winStrategy_->isWon(next) || !someoneCanMove(next))) {
    next = next.copyWith({.status = GameStatus::finished});
  }
  return next;
}

PaymentResult GlimmoraGameEngine::calculatePayment(const PlayerState& player,
                                                   const GlimmoraCard& card) {
  PaymentResult result;
  int goldNeed = 0;
  for (auto [gem, price] : card.cost()) {
    // Bonuses lower the price first, then tokens of the colour are spent, then gold fills the gap.
    // A price of 4 with 1 bonus and 2 tokens held gives net 3: 2 tokens are paid and goldNeed
    // grows by 1.
    int net = price - player.bonuses()[gem];
    if (net <= 0) {
      continue;
    }
    int held = player.gems()[gem];
    if (held >= net) {
      result.payment.set(gem, net);
    } else {
      if (held > 0) {
        result.payment.set(gem, held);
      }
      goldNeed += net - held;
    }
  }
  // Gold is checked once against the sum over all colours, since one token cannot fill two gaps:
  // gaps of 1 and 2 need 3 gold, so a player holding 2 gets the exception.
  if (goldNeed > 0) {
    int gold = player.gems()[Gem::gold];
    if (gold < goldNeed) {
      throw GameException("Cannot afford card: Need " + std::to_string(goldNeed) + " gold, have " +
                          std::to_string(gold));
    }
    result.payment.add(Gem::gold, goldNeed);
  }
  return result;
}

}  // namespace glimmora

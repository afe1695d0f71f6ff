// Reading a move off two states: guess the one action the acting seat's records point to, then
// let the engine replay it on the earlier state. Only a replay that gives the later state exactly
// counts, so a description is never a guess.
#include "glimmora_shared/logic/history/move_description.h"

#include <memory>
#include <optional>

#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"
#include "glimmora_shared/logic/utils/hidden_cards.h"
#include "glimmora_shared/logic/validators/move_availability.h"
#include "glimmora_shared/models/state_limits.h"

namespace glimmora {

namespace {

// The describer does not know the game's points target; whether the move ended the game is read
// off the later state, and the replay still checks that the turn had come round for it.
class EndsAs final : public WinStrategy {
 public:
  explicit EndsAs(bool finished) : finished_(finished) {}
  bool isWon(const GameState&) const override { return finished_; }

 private:
  bool finished_;
};

bool replaysTo(const GameState& before, const Action& action,
               const std::optional<GlimmoraCard>& drawn, const GameState& after) {
  GlimmoraGameEngine engine(before,
                            std::make_shared<EndsAs>(after.status() == GameStatus::finished));
  try {
    engine.applyAction(action, drawn);
  } catch (const std::exception&) {
    return false;
  }
  // Drafts aside: a direct move leaves a staged draft in place, a confirmed one clears it.
  return noTurnEnded(engine.state(), after);
}

// The tier of the face-up row holding a card with this id.
std::optional<int> rowHolding(const GameState& state, const std::string& cardId) {
  for (int tier = 1; tier <= 3; ++tier) {
    if (state.tierCards(tier).findIndex([&](const GlimmoraCard& c) { return c.id() == cardId; })) {
      return tier;
    }
  }
  return std::nullopt;
}

// A card taken from a row is replaced at the row's end when its pile still had one.
std::optional<GlimmoraCard> replacement(const GameState& before, const GameState& after, int tier) {
  const SharedList<GlimmoraCard>& row = after.tierCards(tier);
  if (!row.empty() && row.size() == before.tierCards(tier).size()) {
    return row.back();
  }
  return std::nullopt;
}

// The pile a blind reserve drew from: the one whose count went down.
std::optional<int> pileDrawnFrom(const GameState& before, const GameState& after) {
  for (int tier = 1; tier <= 3; ++tier) {
    if (after.deckCount(tier) == before.deckCount(tier) - 1) {
      return tier;
    }
  }
  return std::nullopt;
}

// The gems whose count went from `from` to more in `to`, by how much, in gem order.
GemCounts gained(const GemCounts& from, const GemCounts& to) {
  GemCounts difference;
  for (Gem gem : kAllGems) {
    if (to[gem] > from[gem]) {
      difference.set(gem, to[gem] - from[gem]);
    }
  }
  return difference;
}

struct Guess {
  Action action;
  std::optional<GlimmoraCard> drawn;
  MoveEvent event;
  // The earlier state as the mover saw it, when the move showed a card it hid from the reader.
  std::optional<GameState> revealed = std::nullopt;
};

Guess buy(const GameState& before, const GameState& after, const PlayerState& was,
          const PlayerState& now) {
  const GlimmoraCard& card = now.purchasedCards().back();
  const SharedList<GlimmoraCard>& hand = was.reservedCards();
  bool fromHand =
      hand.findIndex([&](const GlimmoraCard& c) { return c.id() == card.id(); }).has_value();
  Guess guess{fromHand ? Action(BuyReserved{was.playerId(), card.id()})
                       : Action(BuyCard{was.playerId(), card.id()}),
              std::nullopt,
              MoveEvent{.kind = MoveEventKind::buy,
                        .playerId = was.playerId(),
                        .gems = gained(now.gems(), was.gems()),
                        .card = card}};
  if (auto tier = rowHolding(before, card.id()); tier && !fromHand) {
    guess.drawn = replacement(before, after, *tier);
    return guess;
  }
  // A card bought from the hand is shown to all: one the reader saw as a hidden card of its tier
  // (which of them does not matter, they all look alike) was this one.
  auto hidden = hand.findIndex(
      [&](const GlimmoraCard& c) { return c.isHidden() && c.tier() == card.tier(); });
  if (!fromHand && hidden && !card.isHidden()) {
    guess.action = BuyReserved{was.playerId(), card.id()};
    guess.revealed =
        before.copyWith({.playerStates = before.playerStates().replaceAt(
                             static_cast<std::size_t>(before.turnIndex()),
                             was.copyWith({.reservedCards = hand.replaceAt(*hidden, card)}))});
  }
  return guess;
}

// At the end of a game every card is shown: the later state read as the earlier one's reader
// saw the table, with the hands hidden from it hidden again.
GameState hiddenAsBefore(const GameState& before, const GameState& after) {
  if (after.status() != GameStatus::finished) {
    return after;
  }
  SharedList<PlayerState> players = after.playerStates();
  for (std::size_t seat = 0; seat < players.size(); ++seat) {
    const PlayerState* was = before.playerAt(static_cast<int>(seat));
    bool wasHidden =
        was != nullptr && was->reservedCards()
                              .findIndex([](const GlimmoraCard& c) { return c.isHidden(); })
                              .has_value();
    if (wasHidden && !players[seat].reservedFromPile().empty()) {
      players = players.replaceAt(seat, withPileReservationsHidden(players[seat]));
    }
  }
  return players.sharesStorageWith(after.playerStates())
             ? after
             : after.copyWith({.playerStates = std::move(players)});
}

std::optional<Guess> reserve(const GameState& before, const GameState& after,
                             const PlayerState& was, const PlayerState& now) {
  const GlimmoraCard& card = now.reservedCards().back();
  MoveEvent event{.kind = MoveEventKind::reserve,
                  .playerId = was.playerId(),
                  .card = card,
                  .gold = now.gems()[Gem::gold] > was.gems()[Gem::gold]};
  if (auto tier = rowHolding(before, card.id())) {
    return Guess{ReserveCard{was.playerId(), card.id()}, replacement(before, after, *tier),
                 std::move(event)};
  }
  if (auto pile = pileDrawnFrom(before, after)) {
    event.fromTier = pile;
    return Guess{ReserveFromPile{was.playerId(), *pile}, card, std::move(event)};
  }
  return std::nullopt;
}

std::optional<Guess> takeOrPass(const PlayerState& was, const PlayerState& now) {
  if (!gained(now.gems(), was.gems()).empty()) {
    return std::nullopt;  // tokens went back without a purchase
  }
  GemCounts taken = gained(was.gems(), now.gems());
  if (taken.empty()) {
    return Guess{Pass{was.playerId()}, std::nullopt,
                 MoveEvent{.kind = MoveEventKind::pass, .playerId = was.playerId()}};
  }
  return Guess{TakeGems{was.playerId(), taken}, std::nullopt,
               MoveEvent{.kind = MoveEventKind::take, .playerId = was.playerId(), .gems = taken}};
}

// The one action the seat's records point to; the replay decides whether it was the move.
std::optional<Guess> guessMove(const GameState& before, const GameState& after,
                               const PlayerState& was, const PlayerState& now) {
  if (now.purchasedCards().size() == was.purchasedCards().size() + 1) {
    return buy(before, after, was, now);
  }
  if (now.reservedCards().size() == was.reservedCards().size() + 1) {
    return reserve(before, after, was, now);
  }
  return takeOrPass(was, now);
}

}  // namespace

std::vector<MoveEvent> describeMove(const GameState& before, const GameState& after) {
  if (noTurnEnded(before, after)) {
    return {};
  }
  const std::vector<MoveEvent> resumed{MoveEvent{.kind = MoveEventKind::resumed}};
  if (before.status() != GameStatus::playing || !withinStateLimits(before) ||
      !withinStateLimits(after)) {
    return resumed;
  }
  const GameState seen = hiddenAsBefore(before, after);
  const PlayerState* was = before.currentPlayer();
  const PlayerState* now = seen.playerAt(before.turnIndex());
  if (was == nullptr || now == nullptr) {
    return resumed;
  }
  std::optional<Guess> move = guessMove(before, seen, *was, *now);
  if (!move || !replaysTo(move->revealed.value_or(before), move->action, move->drawn, seen)) {
    return resumed;
  }

  std::vector<MoveEvent> events{std::move(move->event)};
  // The visit goes to the seat whose turn ended, which is the seat that moved.
  if (now->nobles().size() == was->nobles().size() + 1) {
    events.push_back(MoveEvent{
        .kind = MoveEventKind::noble, .playerId = was->playerId(), .noble = now->nobles().back()});
  }
  if (after.status() == GameStatus::finished) {
    // The points target is not known here; a game that ended short of the usual one with nobody
    // able to move ended for that.
    bool won = false;
    for (const PlayerState& player : after.playerStates()) {
      won = won || player.score() >= kWinningPoints;
    }
    events.push_back(
        MoveEvent{.kind = MoveEventKind::finished, .locked = !won && !someoneCanMove(after)});
  }
  return events;
}

bool noTurnEnded(const GameState& before, const GameState& after) {
  return before.copyWith({.draftAction = after.sharedDraftAction(),
                          .isDraftValid = after.isDraftValid()}) == after;
}

}  // namespace glimmora

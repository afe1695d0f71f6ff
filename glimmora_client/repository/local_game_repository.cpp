// The offline game. Every move is judged by the rules before anything is drawn, as the server
// judges an online one: the engine itself plays what it is given. The piles are drawn before the
// engine runs, so an action the engine still rejects puts its card back: the state's pile counts
// and the piles held here never disagree.
#include "glimmora_client/repository/local_game_repository.h"

#include <algorithm>

#include "glimmora_shared/logic/history/round_count.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/logic/validators/action_validator.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

LocalGameRepository::LocalGameRepository(int turnDuration, QObject* parent)
    : LocalGameRepository(turnDuration, std::chrono::seconds(turnDuration), parent) {}

// The interval is what the clock runs for, while turnDuration_ is the number of seconds reported
// and saved; a turnDuration_ of 0 means no clock at all, whatever the interval. The shorter
// constructor makes them agree: 30 gives an interval of 30000 ms.
LocalGameRepository::LocalGameRepository(int turnDuration,
                                         std::chrono::milliseconds turnTimerInterval,
                                         QObject* parent)
    : IGameRepository(parent),
      turnDuration_(turnDuration),
      turnInterval_(turnTimerInterval),
      piles_({}, {}, {}) {
  turnTimer_.setObjectName(QStringLiteral("turnTimer"));
  turnTimer_.setSingleShot(true);
  // A coarse timer may end a turn up to a twentieth of it late.
  turnTimer_.setTimerType(Qt::PreciseTimer);
  connect(&turnTimer_, &QTimer::timeout, this, &LocalGameRepository::onTimeout);
}

LocalGameRepository::~LocalGameRepository() = default;

GameState LocalGameRepository::currentState() const {
  if (!engine_) {
    throw GameException("Game not initialized");
  }
  return engine_->state();
}

void LocalGameRepository::initialize(const std::vector<PlayerIdentity>& players) {
  if (isDisposed()) {
    return;
  }
  GameSetupResult setup = dealRandom_ ? GameSetupHelper::setupGame(players, *dealRandom_)
                                      : GameSetupHelper::setupGame(players);
  engine_ = std::make_unique<GlimmoraGameEngine>(
      std::move(setup.state), std::make_shared<const PointsWinStrategy>(kWinningPoints));
  piles_ = CardPiles(std::move(setup.deck1), std::move(setup.deck2), std::move(setup.deck3));
  round_ = 1;
  takeBacks_ = 0;
  hintsUsed_ = 0;
  history_.clear();
  // The engine, piles and round must all be in place by now, because publishing also records them
  // as the first history entry. The clock starts before the save is kept, since the save includes
  // the time left.
  publishCurrentState();
  startTimer();
  keepSave();
}

// Puts a saved game in place of the current one. The history starts afresh with the saved state,
// so no turn from before the save can be taken back, and the clock gets the saved remainder rather
// than a full turn.
void LocalGameRepository::continueFrom(const LocalGameSave& save) {
  if (isDisposed()) {
    return;
  }
  engine_ = std::make_unique<GlimmoraGameEngine>(
      save.state, std::make_shared<const PointsWinStrategy>(kWinningPoints));
  piles_ = CardPiles(save.piles[0], save.piles[1], save.piles[2]);
  round_ = save.round;
  takeBacks_ = save.takeBacks;
  hintsUsed_ = save.hintsUsed;
  history_.clear();
  publishCurrentState();
  runClock(std::chrono::milliseconds(save.turnMillisLeft));
  keepSave();
}

std::optional<LocalGameSave> LocalGameRepository::save() const {
  if (!engine_) {
    return std::nullopt;
  }
  return LocalGameSave{.state = engine_->state(),
                       .piles = {piles_.pile(1), piles_.pile(2), piles_.pile(3)},
                       .turnSeconds = turnDuration_,
                       .turnMillisLeft = timeLeft().count(),
                       .round = round_,
                       .takeBacks = takeBacks_,
                       .hintsUsed = hintsUsed_};
}

// The last history entry is the current state, so the search begins one before it and goes back to
// the first. With four entries it looks at indexes 2, 1 and 0; with none or one it looks at
// nothing. The newest match wins, and only the earlier entries need to be in play, so a finished
// game can still be taken back.
std::optional<std::size_t> LocalGameRepository::earlierTurnOf(const std::string& seat) const {
  for (std::size_t i = history_.size(); i-- > 1;) {
    const GameState& state = history_[i - 1].state;
    const PlayerState* atTurn = state.currentPlayer();
    if (state.status() == GameStatus::playing && atTurn != nullptr && atTurn->playerId() == seat) {
      return i - 1;
    }
  }
  return std::nullopt;
}

bool LocalGameRepository::canTakeBack(const std::string& seat) const {
  return engine_ && !isDisposed() && earlierTurnOf(seat).has_value();
}

bool LocalGameRepository::takeBack(const std::string& seat) {
  if (!canTakeBack(seat)) {
    return false;
  }
  const std::size_t index = *earlierTurnOf(seat);
  // A copy: the history is cut back to it below.
  const Snapshot snapshot = history_[index];
  engine_ = std::make_unique<GlimmoraGameEngine>(
      snapshot.state, std::make_shared<const PointsWinStrategy>(kWinningPoints));
  piles_ = CardPiles(snapshot.piles[0], snapshot.piles[1], snapshot.piles[2]);
  round_ = snapshot.round;
  // The restored snapshot stays as the last entry, standing for the current state again. That is
  // why publishState is used below: publishCurrentState would record it a second time.
  history_.resize(index + 1);
  // Take-backs and hints are not part of a snapshot, so going back never lowers their counts.
  ++takeBacks_;
  // Queued ahead of the state, so listeners learn of the take-back before stateReceived brings the
  // older position.
  publishSignal(
      [this, state = snapshot.state, round = snapshot.round] { emit tookBack(state, round); });
  publishState(snapshot.state);
  startTimer();
  keepSave();
  return true;
}

void LocalGameRepository::countHint() {
  if (!engine_ || isDisposed()) {
    return;
  }
  ++hintsUsed_;
  keepSave();
}

void LocalGameRepository::setPaused(bool paused) {
  if (paused == paused_) {
    return;
  }
  paused_ = paused;
  if (paused) {
    heldTimeLeft_ = timeLeft();
    turnTimer_.stop();
    keepSave();
  } else {
    runClock(heldTimeLeft_);
  }
}

// Zero means no clock is running: an untimed game, no game in play, or a timer that has already
// fired. The cap at heldTimeLeft_ keeps a turn started with 30000 ms from ever showing 30001.
std::chrono::milliseconds LocalGameRepository::timeLeft() const {
  if (turnDuration_ == 0 || !engine_ || engine_->state().status() != GameStatus::playing) {
    return std::chrono::milliseconds(0);
  }
  if (paused_) {
    return heldTimeLeft_;
  }
  if (!turnTimer_.isActive()) {
    return std::chrono::milliseconds(0);
  }
  // A timer may report a little more than it was started with.
  return std::min(std::chrono::milliseconds(turnTimer_.remainingTime()), heldTimeLeft_);
}

void LocalGameRepository::applyAction(const Action& action) {
  if (!engine_ || isDisposed()) {
    return;
  }
  // Kept from before the move because the engine changes its own state, and the round count needs
  // both sides of the move.
  GameState before = engine_->state();
  if (std::optional<std::string> refusal = ActionValidator::validate(before, action)) {
    throw GameException(*refusal);
  }
  // Validation comes first so that a refused move leaves the piles untouched; from here on, a
  // failure has to return the drawn card.
  std::optional<PileDraw> drawn = piles_.drawFor(before, action);
  try {
    engine_->applyAction(action, drawn ? std::optional(drawn->card) : std::nullopt);
  } catch (...) {
    if (drawn) {
      piles_.putBack(*drawn);
    }
    throw;
  }
  // The round is brought up to date before publishing, as the history entry stores it with the new
  // state.
  round_ = nextRound(round_, before, engine_->state());
  publishCurrentState();
  startTimer();
  keepSave();
}

// Stopping the timer matters as well as the flag: onTimeout does not ask whether the repository is
// disposed. The autosave is left alone, so the last save kept stays available.
void LocalGameRepository::dispose() {
  markDisposed();
  turnTimer_.stop();
}

std::optional<GlimmoraCard> LocalGameRepository::drawReplacement(int tier) {
  return piles_.draw(tier);
}

// Records a snapshot for take-backs along with publishing, so it must run exactly once for each
// new position. A second call for the same position would give earlierTurnOf a duplicate to return
// to.
void LocalGameRepository::publishCurrentState() {
  if (engine_) {
    history_.push_back(
        {engine_->state(), {piles_.pile(1), piles_.pile(2), piles_.pile(3)}, round_});
    publishState(engine_->state());
  }
}

void LocalGameRepository::startTimer() {
  runClock(turnInterval_);
}

void LocalGameRepository::runClock(std::chrono::milliseconds left) {
  turnTimer_.stop();
  // Noted even when the timer does not start: a turn that begins while the game is paused gets its
  // time from here once setPaused(false) runs the clock.
  heldTimeLeft_ = left;
  if (turnDuration_ == 0 || paused_ || !engine_ || isDisposed() ||
      engine_->state().status() != GameStatus::playing) {
    return;
  }
  turnTimer_.start(left);
}

// Runs after every change worth keeping. A game no longer in play clears the save, so a finished
// game is not left to be continued; taking back its last move stores it again.
void LocalGameRepository::keepSave() {
  if (autosave_ == nullptr || !engine_ || isDisposed()) {
    return;
  }
  if (engine_->state().status() == GameStatus::playing) {
    autosave_->store(*save());
  } else {
    autosave_->clear();
  }
}

void LocalGameRepository::onTimeout() {
  if (!engine_) {
    return;
  }
  // Nothing stages a draft here, so the time-out only passes the turn.
  GameState before = engine_->state();
  // The engine passes the turn without validation or a draw, so the piles stay as they are. The
  // timer is single-shot, and the next turn has a clock only because startTimer is called again
  // below.
  engine_->resolveTimeout();
  round_ = nextRound(round_, before, engine_->state());
  publishCurrentState();
  startTimer();
  keepSave();
}

}  // namespace glimmora

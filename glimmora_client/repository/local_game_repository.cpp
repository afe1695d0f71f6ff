// The offline game. The piles are drawn before the engine runs, so a rejected action puts its card
// back: the state's pile counts and the piles held here never disagree.
#include "glimmora_client/repository/local_game_repository.h"

#include "glimmora_shared/logic/strategies/win_strategy.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

LocalGameRepository::LocalGameRepository(int turnDuration, QObject* parent)
    : LocalGameRepository(turnDuration, std::chrono::seconds(turnDuration), parent) {}

LocalGameRepository::LocalGameRepository(int turnDuration,
                                         std::chrono::milliseconds turnTimerInterval,
                                         QObject* parent)
    : IGameRepository(parent), turnDuration_(turnDuration), piles_({}, {}, {}) {
  turnTimer_.setObjectName(QStringLiteral("turnTimer"));
  turnTimer_.setSingleShot(true);
  turnTimer_.setInterval(turnTimerInterval);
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
  publishCurrentState();
  startTimer();
}

void LocalGameRepository::applyAction(const Action& action) {
  if (!engine_ || isDisposed()) {
    return;
  }
  std::optional<PileDraw> drawn = piles_.drawFor(engine_->state(), action);
  try {
    engine_->applyAction(action, drawn ? std::optional(drawn->card) : std::nullopt);
  } catch (...) {
    if (drawn) {
      piles_.putBack(*drawn);
    }
    throw;
  }
  publishCurrentState();
  startTimer();
}

void LocalGameRepository::dispose() {
  markDisposed();
  turnTimer_.stop();
}

std::optional<GlimmoraCard> LocalGameRepository::drawReplacement(int tier) {
  return piles_.draw(tier);
}

void LocalGameRepository::publishCurrentState() {
  if (engine_) {
    publishState(engine_->state());
  }
}

void LocalGameRepository::startTimer() {
  turnTimer_.stop();
  if (!engine_ || isDisposed() || engine_->state().status() != GameStatus::playing) {
    return;
  }
  turnTimer_.start();
}

void LocalGameRepository::onTimeout() {
  if (!engine_) {
    return;
  }
  // Nothing stages a draft here, so the time-out only passes the turn.
  engine_->resolveTimeout();
  publishCurrentState();
  startTimer();
}

}  // namespace glimmora

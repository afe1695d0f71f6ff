// Everything runs on the user-interface thread except the bot's search, which gets its own copy of
// the state on the thread pool; its result comes back through a watcher owned by the driver, so a
// stopped or destroyed driver never sees it.
#include "glimmora_client/ui/game/turn_driver.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <optional>

#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

struct BotOutcome {
  std::optional<Action> action;
  std::string error;
};

}  // namespace

void logGameError(const std::string& text) {
  qWarning().noquote() << QStringLiteral("Game Error: %1").arg(QString::fromStdString(text));
}

TurnDriver::TurnDriver(QObject* parent)
    : QObject(parent), botMover_(computeBotMove), pause_([this](std::function<void()> resume) {
        QTimer::singleShot(pauseMs_, this, std::move(resume));
      }) {}

TurnDriver::~TurnDriver() {
  searches_.request_stop();
}

void TurnDriver::start(IGameRepository* repository, std::vector<PlayerIdentity> seats,
                       bool playsBots) {
  repository_ = repository;
  seats_ = std::move(seats);
  playsBots_ = playsBots;
  running_ = true;
}

void TurnDriver::stop() {
  running_ = false;
  searches_.request_stop();
}

void TurnDriver::checkTurn() {
  if (!running_ || repository_ == nullptr) {
    return;
  }
  try {
    GameState state = repository_->currentState();
    if (state.status() == GameStatus::finished) {
      if (!endReported_) {
        endReported_ = true;
        emit gameEnded(state);
      }
      return;
    }
    const PlayerIdentity* atTurn = state.seatAtTurn();
    if (atTurn == nullptr) {
      throw GameException("No seat at turn index " + std::to_string(state.turnIndex()));
    }
    if (!playsBots_ || botPlaying_) {
      return;
    }
    auto seat = std::find_if(seats_.begin(), seats_.end(), [&](const PlayerIdentity& identity) {
      return identity.uuid() == atTurn->uuid();
    });
    if (seat == seats_.end()) {
      throw GameException("No seat for player " + atTurn->uuid());
    }
    if (seat->isBot()) {
      playBotTurn(state, *seat);
    }
  } catch (const std::exception& error) {
    logGameError(errorText(error));
  }
}

void TurnDriver::playBotTurn(const GameState& state, const PlayerIdentity& seat) {
  setBotPlaying(true);
  // The bot plays the state from before the pause, as the player saw it when the turn began.
  pause_([this, state, uuid = seat.uuid(), difficulty = difficultyFromName(seat.name())] {
    if (!running_) {
      return;
    }
    QFuture<BotOutcome> future = QtConcurrent::run(
        [mover = botMover_, difficulty, uuid, state, stop = searches_.get_token()]() -> BotOutcome {
          try {
            return {mover(difficulty, uuid, state, stop), {}};
          } catch (const std::exception& error) {
            return {std::nullopt, errorText(error)};
          }
        });
    auto* watcher = new QFutureWatcher<BotOutcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
      BotOutcome outcome = watcher->result();
      watcher->deleteLater();
      finishBotTurn(outcome.action ? &*outcome.action : nullptr, outcome.error);
    });
    watcher->setFuture(future);
  });
}

void TurnDriver::finishBotTurn(const Action* action, const std::string& error) {
  if (!running_) {
    return;
  }
  // After a failed move the turn is not checked again, or the bot would only fail once more: the
  // repository's turn timer passes the turn, and its new state checks the turn anew.
  bool checkAgain = false;
  if (action == nullptr) {
    logGameError(error);
  } else {
    try {
      const std::string& mover = actorOf(*action);
      GameState now = repository_->currentState();
      const PlayerState* current = now.currentPlayer();
      if (now.status() != GameStatus::playing || current == nullptr ||
          current->playerId() != mover) {
        // The turn timer passed the bot's turn while it was thinking. The engine would still
        // carry the move out, out of turn, so it is dropped and the seat now to move plays.
        logGameError(errorText(GameException("The turn of " + mover + " passed before its move")));
      } else {
        repository_->applyAction(*action);
      }
      checkAgain = true;
    } catch (const std::exception& failure) {
      logGameError(errorText(failure));
    }
  }
  setBotPlaying(false);
  if (checkAgain) {
    checkTurn();
  }
}

void TurnDriver::setBotPlaying(bool playing) {
  if (playing == botPlaying_) {
    return;
  }
  botPlaying_ = playing;
  emit botPlayingChanged();
}

}  // namespace glimmora

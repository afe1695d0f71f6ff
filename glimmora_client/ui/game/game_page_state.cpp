// Everything here runs on the user-interface thread; the turn driver keeps the one piece that
// does not (the bot's search) to itself.
#include "glimmora_client/ui/game/game_page_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <utility>

#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/game/game_winner.h"
#include "glimmora_client/ui/game/selection_rules.h"
#include "glimmora_shared/logic/utils/hidden_cards.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

GamePageState::GamePageState(QObject* parent)
    : QObject(parent),
      repositoryFactory_([](int turnDuration) -> std::unique_ptr<IGameRepository> {
        return std::make_unique<LocalGameRepository>(turnDuration);
      }),
      connection_(source_),
      selection_(source_, connection_, turns_),
      pointer_(source_) {
  connect(&turns_, &TurnDriver::botPlayingChanged, this, &GamePageState::processingChanged);
  connect(&turns_, &TurnDriver::gameEnded, this, &GamePageState::onGameEnded);
  connect(&selection_, &GameSelection::sendingChanged, this, &GamePageState::processingChanged);
  connect(&selection_, &GameSelection::message, this, &GamePageState::message);
  connect(&selection_, &GameSelection::soundRequested, this, &GamePageState::soundRequested);
  // The dialog takes the pointer: no card stays enlarged under it.
  connect(&selection_, &GameSelection::cardDialogRequested, &pointer_,
          [this] { pointer_.clearHover(); });
  connect(&connection_, &GameConnection::message, this, &GamePageState::message);
  connect(this, &GamePageState::processingChanged, this, &GamePageState::updateAssists);
  connect(&takeBack_, &GameTakeBack::takingBack, &selection_, &GameSelection::undo);
  connect(&hint_, &GameHint::message, this, &GamePageState::message);
  connect(&connection_, &GameConnection::dropped, &selection_, &GameSelection::stopSending);
  connect(&connection_, &GameConnection::reconnected, this, &GamePageState::onReconnected);
  // Moves are allowed or not with the connection: the board shows which.
  connect(&connection_, &GameConnection::changed, this, &GamePageState::refresh);
  connect(&handOver_, &SeatHandOver::changed, this, &GamePageState::onHandOverChanged);
  // A new language renames the bots wherever the screen shows them.
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->installEventFilter(this);
  }
}

bool GamePageState::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
    log_.rename(source_.seats(source_.state()));
    refresh();
  }
  return QObject::eventFilter(watched, event);
}

GamePageState::~GamePageState() {
  close();
}

void GamePageState::setPlayers(std::vector<PlayerIdentity> players) {
  source_.setPlayers(std::move(players));
  emit inputsChanged();
  refresh();
}

QVariantList GamePageState::playersData() const {
  return seatsData(source_.players());
}

void GamePageState::setPlayersData(const QVariantList& players) {
  setPlayers(seatsFromData(players));
}

void GamePageState::setRepository(IGameRepository* repository) {
  if (opened_ || repository == source_.repository()) {
    return;
  }
  source_.setRepository(repository);
  givenRepository_ = repository != nullptr;
  emit inputsChanged();
}

void GamePageState::setIdentity(IdentityCell* identity) {
  if (identity == source_.identity()) {
    return;
  }
  if (source_.identity() != nullptr) {
    disconnect(source_.identity(), nullptr, this, nullptr);
  }
  source_.setIdentity(identity);
  if (identity != nullptr) {
    connect(identity, &IdentityCell::identityChanged, this, &GamePageState::refresh);
  }
  emit inputsChanged();
  refresh();
}

void GamePageState::setBotPauseMs(int milliseconds) {
  if (milliseconds == turns_.pauseMs()) {
    return;
  }
  turns_.setPauseMs(milliseconds);
  emit inputsChanged();
}

void GamePageState::setSavedGames(SavedGameCell* savedGames) {
  if (opened_ || savedGames == savedGames_) {
    return;
  }
  savedGames_ = savedGames;
  emit inputsChanged();
}

void GamePageState::setContinuesSave(bool continuesSave) {
  if (opened_ || continuesSave == continuesSave_) {
    return;
  }
  continuesSave_ = continuesSave;
  emit inputsChanged();
}

std::optional<PlayerState> GamePageState::localPlayerState() const {
  const std::optional<GameState>& state = source_.state();
  const PlayerState* mine = state ? source_.localPlayer(*state) : nullptr;
  return mine != nullptr ? std::optional<PlayerState>(*mine) : std::nullopt;
}

int GamePageState::turnDuration() const {
  IGameRepository* repository = source_.repository();
  return repository != nullptr ? repository->turnDuration() : 0;
}

void GamePageState::open(int turnDuration) {
  if (opened_ || closed_) {
    return;
  }
  opened_ = true;
  if (source_.repository() == nullptr) {
    ownedRepository_ = repositoryFactory_(turnDuration);
    source_.setRepository(ownedRepository_.get());
  }
  IGameRepository* repository = source_.repository();
  source_.setSharedScreen(!givenRepository_ && humanSeatCount() >= 2);
  subscribe(repository);
  try {
    startGame(*repository);
  } catch (const std::exception& error) {
    logGameError(errorText(error));
  }
  controlLocalGame(repository);
  // An online game's bots, if any, are played by the server; its seats come from each state.
  turns_.start(repository, source_.players(), !givenRepository_);
  // A game handed in under way starts its log from the state it shows first, and the header
  // its round from the log.
  source_.update();
  if (const std::optional<GameState>& first = source_.state()) {
    recordInLog(*first);
  }
  refresh();
  // The first turn check waits for the first frame; the music is a task of its own.
  QTimer::singleShot(0, this, [this] { checkTurn(); });
  QMetaObject::invokeMethod(this, &GamePageState::gameMusicRequested, Qt::QueuedConnection);
}

void GamePageState::startGame(IGameRepository& repository) {
  auto* local = qobject_cast<LocalGameRepository*>(&repository);
  if (local == nullptr) {
    repository.initialize(source_.players());
    return;
  }
  LocalGameAutosave* autosave = savedGames_ != nullptr ? savedGames_->autosave() : nullptr;
  local->keepSavedIn(autosave);
  if (continuesSave_ && savedGames_ != nullptr && savedGames_->save()) {
    // A copy: continuing stores the game again, which replaces the cell's.
    const LocalGameSave save = *savedGames_->save();
    local->continueFrom(save);
  } else {
    local->initialize(source_.players());
  }
}

void GamePageState::controlLocalGame(IGameRepository* repository) {
  // Only a game run here has a clock here to hold and moves here to take back.
  auto* local = givenRepository_ ? nullptr : qobject_cast<LocalGameRepository*>(repository);
  pause_.control(local);
  takeBack_.control(local, source_.players(), source_.localIdentity());
  hint_.control(local, source_.players(), source_.localIdentity());
  if (local != nullptr) {
    // The log goes back with the game and says so; the state that follows adds nothing to it.
    connect(local, &LocalGameRepository::tookBack, this, [this](const GameState& state, int round) {
      if (!closed_) {
        log_.takenBack(source_.seenByLocalPlayer(state), round);
        emit turnRestarted();
      }
    });
  }
}

void GamePageState::updateAssists() {
  if (closed_) {
    return;
  }
  const bool idle = board_.isMyTurn() && !isProcessing();
  takeBack_.update(idle);
  const std::optional<GameState>& shown = source_.state();
  hint_.update(shown ? &*shown : nullptr, idle);
}

int GamePageState::takeBacks() const {
  auto* local = qobject_cast<LocalGameRepository*>(source_.repository());
  return local != nullptr && !givenRepository_ ? local->takeBacks() : 0;
}

int GamePageState::hintsUsed() const {
  auto* local = qobject_cast<LocalGameRepository*>(source_.repository());
  return local != nullptr && !givenRepository_ ? local->hintsUsed() : 0;
}

void GamePageState::close() {
  if (closed_) {
    return;
  }
  closed_ = true;
  pause_.control(nullptr);
  takeBack_.control(nullptr, {}, std::nullopt);
  hint_.control(nullptr, {}, std::nullopt);
  turns_.stop();
  connection_.stop();
  disconnect(stateSubscription_);
  if (source_.repository() != nullptr && opened_) {
    // A local game left before its end is kept with the time its turn had left.
    if (auto* local = qobject_cast<LocalGameRepository*>(source_.repository())) {
      local->setPaused(true);
    }
    source_.repository()->dispose();
  }
}

void GamePageState::onStateReceived(const GameState& state) {
  if (closed_) {
    return;
  }
  // Every state as published goes to the log, even when several came before this page drew
  // one: the screen draws the latest, the log tells each turn.
  recordInLog(state);
  refresh();
  checkTurn();
}

void GamePageState::recordInLog(const GameState& state) {
  const std::optional<PlayerIdentity> viewer = source_.personalSeat();
  const GameState seen =
      stateSeenBy(state, viewer ? state.playerIndex(viewer->uuid()) : std::nullopt);
  log_.record(seen, source_.seats(seen), viewer);
}

void GamePageState::subscribe(IGameRepository* repository) {
  disconnect(stateSubscription_);
  stateSubscription_ =
      connect(repository, &IGameRepository::stateReceived, this, &GamePageState::onStateReceived);
  connection_.watch(repository);
}

void GamePageState::onReconnected(IGameRepository* repository) {
  if (closed_) {
    return;
  }
  source_.setRepository(repository);
  subscribe(repository);
  turns_.start(repository, source_.players(), false);
  // The rows are merged with the server's state in place.
  refresh();
  checkTurn();
}

void GamePageState::onGameEnded(const GameState& state) {
  QVariantList standings = standingsData(state, source_.seats(state), source_.personalSeat());
  if (standings.isEmpty()) {
    logGameError("Exception: Finished game without players");
    return;
  }
  emit gameOver(standings, isGameAgainstBots());
}

int GamePageState::humanSeatCount() const {
  return peopleAmong(source_.players());
}

void GamePageState::onHandOverChanged() {
  if (closed_) {
    return;
  }
  pause_.setHandingOver(handOver_.covering());
  // The cover going up came from a refresh; going down, the table is shown anew.
  if (!handOver_.covering()) {
    refresh();
  }
}

bool GamePageState::isGameAgainstBots() const {
  if (givenRepository_) {
    return false;
  }
  return humanSeatCount() < 2;
}

void GamePageState::refresh() {
  if (closed_) {
    return;
  }
  const bool hadState = hasState_;
  const bool wasMyTurn = board_.isMyTurn();
  source_.update();
  if (handOver_.follow(source_.state())) {
    source_.update();
  }
  const std::optional<GameState>& state = source_.state();
  hasState_ = state.has_value();
  const PlayerState* mine = state ? source_.localPlayer(*state) : nullptr;
  GameViewModels::Changes changes = board_.update(
      state ? &*state : nullptr, source_.seats(state), source_.localIdentity(), connection_.isUp(),
      [mine](const GlimmoraCard& card) { return mine != nullptr && canBuy(*mine, card); });
  pointer_.forgetGoneCard(state);
  if (changes.turn || hadState != hasState_) {
    emit turnChanged();
  }
  // Not on the first state: a game that opens on the local player's turn has not come back.
  if (hadState && !wasMyTurn && board_.isMyTurn()) {
    emit turnCameBack();
  }
  focus_.refresh();
  updateAssists();
}

}  // namespace glimmora

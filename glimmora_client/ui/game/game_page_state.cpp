// Everything here runs on the user-interface thread; the turn driver keeps the one piece that
// does not (the bot's search) to itself.
#include "glimmora_client/ui/game/game_page_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "glimmora_client/net/websocket_connection.h"
#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_client/repository/remote_game_repository.h"
#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/game/game_winner.h"
#include "glimmora_client/ui/game/rule_messages.h"
#include "glimmora_client/ui/game/seat_names.h"
#include "glimmora_client/ui/game/selection_rules.h"
#include "glimmora_shared/logic/validators/action_validator.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

constexpr int kErrorMs = 1000;
constexpr int kMessageMs = 4000;
constexpr int kReconnectedMs = 2000;
// Attempts a restarting server's players do not see: about three and a half seconds.
constexpr int kQuietAttempts = 3;

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

GamePageState::GamePageState(QObject* parent)
    : QObject(parent),
      repositoryFactory_([](int turnDuration) -> std::unique_ptr<IGameRepository> {
        return std::make_unique<LocalGameRepository>(turnDuration);
      }),
      connectionFactory_(&WebSocketConnection::open) {
  connect(&turns_, &TurnDriver::botPlayingChanged, this, &GamePageState::processingChanged);
  connect(&turns_, &TurnDriver::gameEnded, this, &GamePageState::onGameEnded);
  // A new language renames the bots wherever the screen shows them.
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->installEventFilter(this);
  }
}

bool GamePageState::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
    log_.rename(seats());
    refresh();
  }
  return QObject::eventFilter(watched, event);
}

GamePageState::~GamePageState() {
  close();
}

void GamePageState::setPlayers(std::vector<PlayerIdentity> players) {
  players_ = std::move(players);
  emit inputsChanged();
  refresh();
}

QVariantList GamePageState::playersData() const {
  return seatsData(players_);
}

void GamePageState::setPlayersData(const QVariantList& players) {
  setPlayers(seatsFromData(players));
}

void GamePageState::setRepository(IGameRepository* repository) {
  if (opened_ || repository == repository_) {
    return;
  }
  repository_ = repository;
  givenRepository_ = repository != nullptr;
  emit inputsChanged();
}

void GamePageState::setIdentity(IdentityCell* identity) {
  if (identity == identity_) {
    return;
  }
  if (identity_ != nullptr) {
    disconnect(identity_, nullptr, this, nullptr);
  }
  identity_ = identity;
  if (identity_ != nullptr) {
    connect(identity_, &IdentityCell::identityChanged, this, &GamePageState::refresh);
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

void GamePageState::open(int turnDuration) {
  if (opened_ || closed_) {
    return;
  }
  opened_ = true;
  if (repository_ == nullptr) {
    ownedRepository_ = repositoryFactory_(turnDuration);
    repository_ = ownedRepository_.get();
  }
  subscribe(repository_);
  try {
    repository_->initialize(players_);
  } catch (const std::exception& error) {
    logGameError(errorText(error));
  }
  // An online game's bots, if any, are played by the server; its seats come from each state.
  turns_.start(repository_, players_, !givenRepository_);
  // A game handed in under way starts its log from the state it shows first, and the header
  // its round from the log.
  if (std::optional<GameState> first = latestState()) {
    recordInLog(*first);
  }
  refresh();
  // The first turn check waits for the first frame; the music is a task of its own.
  QTimer::singleShot(0, this, [this] { checkTurn(); });
  QMetaObject::invokeMethod(this, &GamePageState::gameMusicRequested, Qt::QueuedConnection);
}

void GamePageState::close() {
  if (closed_) {
    return;
  }
  closed_ = true;
  turns_.stop();
  reconnector_.reset();
  disconnect(stateSubscription_);
  disconnect(connectionSubscription_);
  if (repository_ != nullptr && opened_) {
    repository_->dispose();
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
  if (log_.record(state, seats(), localIdentity())) {
    emit lastMoveChanged();
  }
}

void GamePageState::subscribe(IGameRepository* repository) {
  disconnect(stateSubscription_);
  disconnect(connectionSubscription_);
  stateSubscription_ =
      connect(repository, &IGameRepository::stateReceived, this, &GamePageState::onStateReceived);
  connectionSubscription_ =
      connect(repository, &IGameRepository::connectionLost, this, &GamePageState::onConnectionLost);
}

void GamePageState::onConnectionLost(const QString& reason, int closeCode) {
  if (closed_ || !connectionUp()) {
    return;
  }
  setSending(false);
  QString why = reason.isEmpty() ? tr("Connection closed") : reason;
  std::optional<SeatAddress> seat =
      repository_ != nullptr ? repository_->seatAddress() : std::nullopt;
  // A finished game has nothing left to come back to; its victory screen is on its way.
  bool finished = state_ && state_->status() == GameStatus::finished;
  if (!seat || finished) {
    return showConnectionLost(why, false);
  }
  quietReconnect_ = closeCode == kServerRestartingCloseCode;
  startReconnecting(*seat);
}

void GamePageState::startReconnecting(const SeatAddress& seat) {
  reconnector_ = std::make_unique<SeatReconnector>(seat, connectionFactory_, reconnectPolicy_);
  connect(reconnector_.get(), &SeatReconnector::attemptStarted, this, [this](int attempt) {
    reconnectAttempt_ = attempt;
    emit connectionLostChanged();
  });
  connect(reconnector_.get(), &SeatReconnector::reconnected, this, &GamePageState::onReconnected);
  connect(reconnector_.get(), &SeatReconnector::failed, this,
          [this](const QString& why, bool refused) { showConnectionLost(why, !refused); });
  reconnectAttempt_ = 0;
  connectionLostReason_.clear();
  canRetry_ = false;
  reconnector_->start();
  emit connectionLostChanged();
  refresh();
}

void GamePageState::onReconnected() {
  std::unique_ptr<ServerConnection> found = reconnector_->takeConnection();
  if (closed_ || !found) {
    return;
  }
  // The connection found before this one has ended; its repository is no longer listened to.
  if (ownedConnection_) {
    connectionRepository_.release()->deleteLater();
    ownedConnection_.release()->deleteLater();
  }
  ownedConnection_ = std::move(found);
  connectionRepository_ = std::make_unique<RemoteGameRepository>(*ownedConnection_);
  repository_ = connectionRepository_.get();
  subscribe(repository_);
  turns_.start(repository_, players_, false);
  // The reconnector has stopped; the attempts it took still tell whether the player was alarmed.
  bool quiet = quietReconnect_ && reconnectAttempt_ <= kQuietAttempts;
  reconnectAttempt_ = 0;
  emit connectionLostChanged();
  // The rows are merged with the server's state in place.
  refresh();
  checkTurn();
  if (!quiet) {
    emit message(tr("Reconnected"), MessageBar::Kind::Success, kReconnectedMs);
  }
}

void GamePageState::showConnectionLost(const QString& reason, bool canRetry) {
  connectionLostReason_ = reason;
  canRetry_ = canRetry;
  reconnectAttempt_ = 0;
  emit connectionLostChanged();
  refresh();
  emit message(tr("Connection lost: %1").arg(connectionLostReason_), MessageBar::Kind::Failure,
               kMessageMs);
}

void GamePageState::retryConnection() {
  if (closed_ || connectionLostReason_.isEmpty() || !canRetry_ || repository_ == nullptr) {
    return;
  }
  if (std::optional<SeatAddress> seat = repository_->seatAddress()) {
    quietReconnect_ = false;
    startReconnecting(*seat);
  }
}

bool GamePageState::isQuietReconnect() const {
  return isReconnecting() && quietReconnect_ && reconnectAttempt_ <= kQuietAttempts;
}

void GamePageState::onGameEnded(const GameState& state) {
  std::vector<PlayerState> ranked = rankPlayers(state);
  if (ranked.empty()) {
    logGameError("Exception: Finished game without players");
    return;
  }
  std::optional<PlayerIdentity> me = localIdentity();
  QVariantList standings;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const PlayerState& player = ranked[i];
    QString name = qText(player.playerId());
    for (const PlayerIdentity& seat : seats()) {
      if (seat.uuid() == player.playerId()) {
        name = seatDisplayName(seat);
        break;
      }
    }
    standings.append(QVariantMap{
        {"rank", static_cast<int>(i) + 1},
        {"playerId", qText(player.playerId())},
        {"name", name},
        {"points", player.score()},
        {"cards", static_cast<int>(player.purchasedCards().size())},
        {"nobles", static_cast<int>(player.nobles().size())},
        {"isLocal", me && me->uuid() == player.playerId()},
    });
  }
  emit gameOver(standings, isGameAgainstBots());
}

bool GamePageState::isCurrentTurn() const {
  std::optional<PlayerIdentity> me = localIdentity();
  if (!me || repository_ == nullptr || !connectionUp()) {
    return false;
  }
  try {
    GameState state = repository_->currentState();
    const PlayerIdentity* atTurn = state.seatAtTurn();
    return state.status() == GameStatus::playing && atTurn != nullptr &&
           atTurn->uuid() == me->uuid();
  } catch (const std::exception&) {
    return false;
  }
}

void GamePageState::setDraftCard(const GlimmoraCard& card, bool isReserve) {
  changeSelection({.card = card, .reserving = isReserve});
}

void GamePageState::onUndo() {
  changeSelection({});
}

void GamePageState::onConfirm() {
  if (isProcessing() || repository_ == nullptr || !connectionUp()) {
    return;
  }
  std::optional<PlayerIdentity> me = localIdentity();
  if (!me) {
    return;
  }
  std::optional<LocalMove> move = buildLocalMove(selection_, me->uuid(), localPlayerState());
  if (!move) {
    emit message(tr("请先选择筹码或卡牌"), MessageBar::Kind::Hint, kMessageMs);
    return;
  }

  // The engine carries out whatever it is handed. A selection kept while a turn ran out can have
  // gone stale (a pile emptied meanwhile would go below zero), and no tap checks the ten-token
  // limit, so the rules are asked first; a refusal reads like the repository's own.
  if (std::optional<std::string> refusal = refusalOf(move->action)) {
    emit message(tr("Action Failed: %1").arg(ruleMessageText(*refusal)), MessageBar::Kind::Failure,
                 kMessageMs);
    return;
  }
  setSending(true);
  try {
    repository_->applyAction(move->action);
  } catch (const std::exception& error) {
    setSending(false);
    logGameError(errorText(error));
    emit message(tr("Action Failed: %1").arg(ruleMessageText(error.what())),
                 MessageBar::Kind::Failure, kMessageMs);
    return;
  }
  sending_ = false;
  changeSelection({});
  emit processingChanged();
  emit soundRequested(qText(move->sound));
  checkTurn();
}

void GamePageState::onTakeGem(Gem gem) {
  if (!isCurrentTurn()) {
    showError(tr("Not your turn!"));
    return;
  }
  if (isProcessing()) {
    return;
  }
  if (gem == Gem::gold) {
    showError(tr("黄金筹码不能直接拿取，必须通过'预留卡牌'获得"));
    return;
  }
  GemCounts chosen = selection_.card ? GemCounts() : selection_.gems;
  GemTapOutcome outcome = tapGem(chosen, gem, repository_->currentState().availableGems());
  changeSelection({.gems = outcome.selection});
  if (outcome.refusal) {
    showError(tr(outcome.refusal->c_str()));
    return;
  }
  emit soundRequested("click");
}

void GamePageState::onCardTap(const GlimmoraCard& card) {
  if (isProcessing()) {
    return;
  }
  if (!isCurrentTurn()) {
    showError(tr("Not your turn!"));
    return;
  }
  emit soundRequested("click");
  const PlayerState* mine = localPlayerState();
  CardChoices choices = mine != nullptr ? cardChoices(*mine, card, isOnBoard(card)) : CardChoices{};
  dialogCard_ = card;
  dialogCanBuy_ = choices.buy;
  dialogCanReserve_ = choices.reserve;
  emit cardDialogRequested(cardData(card, false), dialogCanBuy_, dialogCanReserve_);
}

void GamePageState::chooseDialogCard(bool reserve) {
  if (!dialogCard_ || !(reserve ? dialogCanReserve_ : dialogCanBuy_)) {
    return;
  }
  GlimmoraCard card = *dialogCard_;
  dialogCard_.reset();
  setDraftCard(card, reserve);
  onConfirm();
}

bool GamePageState::canBuy(const GlimmoraCard& card) const {
  const PlayerState* mine = localPlayerState();
  return mine != nullptr && glimmora::canBuy(*mine, card);
}

bool GamePageState::canReserve() const {
  const PlayerState* mine = localPlayerState();
  return mine != nullptr && glimmora::canReserve(*mine);
}

void GamePageState::takeGem(const QString& gem) {
  try {
    onTakeGem(gemFromName(gem.toStdString()));
  } catch (const std::invalid_argument& error) {
    logGameError(errorText(error));
  }
}

void GamePageState::tapCard(const QString& cardId) {
  if (std::optional<GlimmoraCard> card = findCard(cardId.toStdString())) {
    onCardTap(*card);
  }
}

void GamePageState::hoverCard(const QString& cardId) {
  if (!hoveredOpponentId_.isEmpty() || cardId == hoveredCardId_ ||
      !findCard(cardId.toStdString())) {
    return;
  }
  hoveredCardId_ = cardId;
  emit cardHoverChanged();
}

void GamePageState::clearHover(const QString& cardId) {
  if (hoveredCardId_.isEmpty() || (!cardId.isEmpty() && hoveredCardId_ != cardId)) {
    return;
  }
  hoveredCardId_.clear();
  emit cardHoverChanged();
}

void GamePageState::hoverOpponent(const QString& uuid) {
  if (!opponentPinned_) {
    openOpponentDetail(uuid);
  }
}

void GamePageState::leaveOpponent() {
  if (!opponentPinned_) {
    closeOpponentDetail();
  }
}

void GamePageState::toggleOpponent(const QString& uuid) {
  if (opponentPinned_ && hoveredOpponentId_ == uuid) {
    opponentPinned_ = false;
    closeOpponentDetail();
    return;
  }
  // The detail already open from resting on this opponent is kept as captured.
  if (hoveredOpponentId_ != uuid) {
    openOpponentDetail(uuid);
  }
  opponentPinned_ = !hoveredOpponentId_.isEmpty();
}

void GamePageState::openOpponentDetail(const QString& uuid) {
  if (!state_) {
    return;
  }
  const PlayerState* player = state_->playerState(uuid.toStdString());
  hoveredOpponentId_ = uuid;
  QVariant detail;
  // Captured now and not refreshed while the pointer stays.
  if (player != nullptr) {
    QVariantMap holdings = holdingsData(*player, [](const GlimmoraCard&) { return false; });
    holdings.insert("name", qText(player->playerId()));
    for (const PlayerIdentity& seat : seats()) {
      if (seat.uuid() == player->playerId()) {
        holdings.insert("name", seatDisplayName(seat));
      }
    }
    detail = holdings;
  }
  opponentDetail_ = detail;
  clearHover();
  emit opponentHoverChanged();
}

void GamePageState::closeOpponentDetail() {
  if (hoveredOpponentId_.isEmpty() && opponentDetail_.isNull()) {
    return;
  }
  hoveredOpponentId_.clear();
  opponentDetail_ = QVariant();
  emit opponentHoverChanged();
}

QVariantMap GamePageState::selectedGemsData() const {
  QVariantMap chosen;
  for (GemCounts::Entry entry : selection_.gems) {
    chosen.insert(gemText(entry.gem), entry.count);
  }
  return chosen;
}

std::optional<std::string> GamePageState::refusalOf(const Action& action) const {
  try {
    if (std::optional<std::string> message =
            ActionValidator::validate(repository_->currentState(), action)) {
      return message;
    }
  } catch (const std::exception& error) {
    logGameError(errorText(error));
    return error.what();
  }
  return std::nullopt;
}

bool GamePageState::isGameAgainstBots() const {
  if (givenRepository_) {
    return false;
  }
  auto humans = std::count_if(players_.begin(), players_.end(),
                              [](const PlayerIdentity& player) { return !player.isBot(); });
  return humans < 2;
}

void GamePageState::showError(const QString& text) {
  emit message(text, MessageBar::Kind::Failure, kErrorMs);
}

void GamePageState::setSending(bool sending) {
  if (sending == sending_) {
    return;
  }
  sending_ = sending;
  emit processingChanged();
}

void GamePageState::changeSelection(LocalSelection selection) {
  if (selection.gems == selection_.gems && selection.card == selection_.card &&
      selection.reserving == selection_.reserving) {
    return;
  }
  selection_ = std::move(selection);
  emit selectionChanged();
}

std::optional<PlayerIdentity> GamePageState::localIdentity() const {
  return identity_ != nullptr ? identity_->identity() : std::nullopt;
}

const PlayerState* GamePageState::localPlayerState() const {
  std::optional<PlayerIdentity> me = localIdentity();
  return me && state_ ? state_->playerState(me->uuid()) : nullptr;
}

std::optional<GlimmoraCard> GamePageState::findCard(const std::string& cardId) const {
  if (!state_) {
    return std::nullopt;
  }
  auto matches = [&](const GlimmoraCard& card) { return card.id() == cardId; };
  for (int tier = 3; tier >= 1; --tier) {
    const SharedList<GlimmoraCard>& row = state_->tierCards(tier);
    if (auto index = row.findIndex(matches)) {
      return row[*index];
    }
  }
  if (const PlayerState* mine = localPlayerState()) {
    if (auto index = mine->reservedCards().findIndex(matches)) {
      return mine->reservedCards()[*index];
    }
  }
  return std::nullopt;
}

bool GamePageState::isOnBoard(const GlimmoraCard& card) const {
  return state_ && state_->tierCards(card.tier()).findIndex([&](const GlimmoraCard& shown) {
    return shown.id() == card.id();
  });
}

const std::vector<PlayerIdentity>& GamePageState::seats() const {
  return players_.empty() && state_ ? state_->players().items() : players_;
}

std::optional<GameState> GamePageState::latestState() const {
  if (repository_ == nullptr) {
    return std::nullopt;
  }
  try {
    return repository_->currentState();
  } catch (const std::exception&) {
    // No state yet: the page shows its progress indicator.
    return std::nullopt;
  }
}

void GamePageState::refresh() {
  if (closed_) {
    return;
  }
  const bool hadState = state_.has_value();
  const bool wasMyTurn = views_.isMyTurn();
  const int roundBefore = std::exchange(roundDrawn_, log_.round());
  state_ = latestState();
  GameViewModels::Changes changes =
      views_.update(state_ ? &*state_ : nullptr, seats(), localIdentity(), connectionUp(),
                    [this](const GlimmoraCard& card) { return canBuy(card); });
  // A card that left the board (bought, reserved or gone with its tier) is no longer enlarged.
  if (!hoveredCardId_.isEmpty() && !findCard(hoveredCardId_.toStdString())) {
    clearHover();
  }
  if (changes.turn || hadState != state_.has_value() || roundDrawn_ != roundBefore) {
    emit turnChanged();
  }
  if (changes.localPlayer) {
    emit localPlayerChanged();
  }
  // Not on the first state: a game that opens on the local player's turn has not come back.
  if (hadState && !wasMyTurn && views_.isMyTurn()) {
    emit turnCameBack();
  }
}

}  // namespace glimmora

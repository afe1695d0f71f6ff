// Everything runs on the user-interface thread except the bot's search, which gets its own copy of
// the state on the thread pool; its result comes back through a watcher owned by the page, so a
// closed or destroyed page never sees it.
#include "glimmora_client/ui/game/game_page_state.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/game/game_winner.h"
#include "glimmora_client/ui/game/selection_rules.h"
#include "glimmora_shared/logic/validators/action_validator.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

constexpr int kErrorMs = 1000;
constexpr int kMessageMs = 4000;

const QString kNotYourTurn = QStringLiteral("Not your turn!");
const QString kGoldRefused = QStringLiteral("黄金筹码不能直接拿取，必须通过'预留卡牌'获得");
const QString kNothingChosen = QStringLiteral("请先选择筹码或卡牌");

struct BotOutcome {
  std::optional<Json> action;
  std::string error;
};

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

GamePageState::GamePageState(QObject* parent)
    : QObject(parent),
      repositoryFactory_([](int turnDuration) -> std::unique_ptr<IGameRepository> {
        return std::make_unique<LocalGameRepository>(turnDuration);
      }),
      botMover_(computeBotMove),
      pause_([this](std::function<void()> resume) {
        QTimer::singleShot(botPauseMs_, this, std::move(resume));
      }) {}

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
  if (milliseconds == botPauseMs_) {
    return;
  }
  botPauseMs_ = milliseconds;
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
  stateSubscription_ =
      connect(repository_, &IGameRepository::stateReceived, this, &GamePageState::onStateReceived);
  connectionSubscription_ = connect(repository_, &IGameRepository::connectionLost, this,
                                    &GamePageState::onConnectionLost);
  try {
    repository_->initialize(players_);
  } catch (const std::exception& error) {
    logGameError(errorText(error));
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
  disconnect(stateSubscription_);
  disconnect(connectionSubscription_);
  if (repository_ != nullptr && opened_) {
    repository_->dispose();
  }
}

void GamePageState::onStateReceived() {
  if (closed_) {
    return;
  }
  refresh();
  checkTurn();
}

void GamePageState::onConnectionLost(const QString& reason) {
  if (closed_ || !connectionLostReason_.isEmpty()) {
    return;
  }
  connectionLostReason_ = reason.isEmpty() ? QStringLiteral("Connection closed") : reason;
  emit connectionLostChanged();
  setProcessing(false);
  refresh();
  emit message(QStringLiteral("Connection lost: ") + connectionLostReason_,
               MessageBar::Kind::Failure, kMessageMs);
}

bool GamePageState::isCurrentTurn() const {
  std::optional<PlayerIdentity> me = localIdentity();
  if (!me || repository_ == nullptr) {
    return false;
  }
  try {
    GameState state = repository_->currentState();
    if (state.status() != GameStatus::playing || state.turnIndex() < 0 ||
        static_cast<std::size_t>(state.turnIndex()) >= state.players().size()) {
      return false;
    }
    return state.players()[static_cast<std::size_t>(state.turnIndex())].uuid() == me->uuid();
  } catch (const std::exception&) {
    return false;
  }
}

void GamePageState::checkTurn() {
  if (closed_ || repository_ == nullptr) {
    return;
  }
  try {
    GameState state = repository_->currentState();
    if (state.status() == GameStatus::finished) {
      showGameOver(state);
      return;
    }
    std::size_t turn = static_cast<std::size_t>(state.turnIndex());
    if (state.turnIndex() < 0 || turn >= state.players().size()) {
      throw GameException("No seat at turn index " + std::to_string(state.turnIndex()));
    }
    const std::string& uuid = state.players()[turn].uuid();
    const std::vector<PlayerIdentity>& seats =
        players_.empty() ? state.players().items() : players_;
    auto seat = std::find_if(seats.begin(), seats.end(), [&](const PlayerIdentity& identity) {
      return identity.uuid() == uuid;
    });
    if (seat == seats.end()) {
      throw GameException("No seat for player " + uuid);
    }
    // An online game's bots, if any, are played by the server.
    if (!seat->isBot() || isProcessing_ || givenRepository_) {
      refresh();
      return;
    }
    playBotTurn(state, *seat);
  } catch (const std::exception& error) {
    logGameError(errorText(error));
  }
}

void GamePageState::playBotTurn(const GameState& state, const PlayerIdentity& seat) {
  setProcessing(true);
  // The bot plays the state from before the pause, as the player saw it when the turn began.
  pause_([this, state, uuid = seat.uuid(), difficulty = difficultyFromName(seat.name())] {
    if (closed_) {
      return;
    }
    QFuture<BotOutcome> future =
        QtConcurrent::run([mover = botMover_, difficulty, uuid, state]() -> BotOutcome {
          try {
            return {mover(difficulty, uuid, state), {}};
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

void GamePageState::finishBotTurn(const Json* action, const std::string& error) {
  if (closed_) {
    return;
  }
  // After a failed move the turn is not checked again, or the bot would only fail once more: the
  // repository's turn timer passes the turn, and its new state checks the turn anew.
  bool checkAgain = false;
  if (action == nullptr) {
    logGameError(error);
  } else {
    try {
      std::string mover = action->value("playerId", std::string());
      GameState now = repository_->currentState();
      const PlayerState* current = now.currentPlayer();
      if (now.status() != GameStatus::playing || current == nullptr ||
          current->playerId() != mover) {
        // The turn timer passed the bot's turn while it was thinking. The engine would still
        // carry the move out, out of turn, so it is dropped and the seat now to move plays.
        logGameError(errorText(GameException("The turn of " + mover + " passed before its move")));
      } else {
        Json move = *action;
        repository_->applyAction(move);
      }
      checkAgain = true;
    } catch (const std::exception& failure) {
      logGameError(errorText(failure));
    }
  }
  setProcessing(false);
  if (checkAgain) {
    checkTurn();
  }
}

void GamePageState::setDraftCard(const GlimmoraCard& card, bool isReserve) {
  changeSelection({}, card, isReserve);
}

void GamePageState::onUndo() {
  changeSelection({}, std::nullopt, false);
}

void GamePageState::onConfirm() {
  if (isProcessing_ || repository_ == nullptr || !connectionLostReason_.isEmpty()) {
    return;
  }
  std::optional<PlayerIdentity> me = localIdentity();
  if (!me) {
    return;
  }
  Json action = Json::object();
  QString sound;
  if (!selectedGems_.empty()) {
    Json gems = Json::object();
    for (GemCounts::Entry entry : selectedGems_) {
      gems[std::string(gemName(entry.gem))] = entry.count;
    }
    action["type"] = "take_gems";
    action["playerId"] = me->uuid();
    action["gems"] = std::move(gems);
    sound = "take_gem";
  } else if (draftCard_) {
    const PlayerState* mine = localPlayerState();
    bool fromHand = mine != nullptr && mine->reservedCards()
                                           .findIndex([&](const GlimmoraCard& card) {
                                             return card.id() == draftCard_->id();
                                           })
                                           .has_value();
    action["type"] = isReserving_ ? "reserve_card" : (fromHand ? "buy_reserved" : "buy_card");
    action["playerId"] = me->uuid();
    action["cardId"] = draftCard_->id();
    sound = isReserving_ ? "reserve" : "buy_card";
  } else {
    emit message(kNothingChosen, MessageBar::Kind::Hint, kMessageMs);
    return;
  }

  // The engine carries out whatever it is handed. A selection kept while a turn ran out can have
  // gone stale (a pile emptied meanwhile would go below zero), and no tap checks the ten-token
  // limit, so the rules are asked first; a refusal reads like the repository's own.
  if (std::optional<std::string> refusal = refusalOf(action)) {
    emit message(QStringLiteral("Action Failed: ") + qText(*refusal), MessageBar::Kind::Failure,
                 kMessageMs);
    return;
  }
  setProcessing(true);
  try {
    repository_->applyAction(action);
  } catch (const std::exception& error) {
    setProcessing(false);
    emit message(QStringLiteral("Action Failed: ") + qText(errorText(error)),
                 MessageBar::Kind::Failure, kMessageMs);
    return;
  }
  isProcessing_ = false;
  changeSelection({}, std::nullopt, false);
  emit processingChanged();
  emit soundRequested(sound);
  checkTurn();
}

void GamePageState::onTakeGem(Gem gem) {
  if (!isCurrentTurn()) {
    showError(kNotYourTurn);
    return;
  }
  if (isProcessing_) {
    return;
  }
  if (gem == Gem::gold) {
    showError(kGoldRefused);
    return;
  }
  GemCounts chosen = draftCard_ ? GemCounts() : selectedGems_;
  GemTapOutcome outcome = tapGem(chosen, gem, repository_->currentState().availableGems());
  changeSelection(outcome.selection, std::nullopt, false);
  if (outcome.refusal) {
    showError(qText(*outcome.refusal));
    return;
  }
  emit soundRequested("click");
}

void GamePageState::onCardTap(const GlimmoraCard& card) {
  if (isProcessing_) {
    return;
  }
  if (!isCurrentTurn()) {
    showError(kNotYourTurn);
    return;
  }
  emit soundRequested("click");
  dialogCard_ = card;
  dialogCanBuy_ = canBuy(card);
  dialogCanReserve_ = canReserve();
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

void GamePageState::hoverCard(const QString& cardId, const QRectF& rect) {
  if (!hoveredOpponentId_.isEmpty()) {
    return;
  }
  std::optional<GlimmoraCard> card = findCard(cardId.toStdString());
  if (!card || (hoveredCard_ == card && hoveredCardRect_ == rect)) {
    return;
  }
  hoveredCard_ = std::move(card);
  hoveredCardRect_ = rect;
  emit cardHoverChanged();
}

void GamePageState::clearHover(const QString& cardId) {
  if (!hoveredCard_ || (!cardId.isEmpty() && qText(hoveredCard_->id()) != cardId)) {
    return;
  }
  hoveredCard_.reset();
  hoveredCardRect_ = QRectF();
  emit cardHoverChanged();
}

void GamePageState::hoverOpponent(const QString& uuid) {
  if (!state_) {
    return;
  }
  auto& states = state_->playerStates();
  auto index =
      states.findIndex([&](const PlayerState& player) { return qText(player.playerId()) == uuid; });
  hoveredOpponentId_ = uuid;
  // Captured now and not refreshed while the pointer stays.
  opponentDetail_ =
      index ? QVariant(holdingsData(states[*index], [](const GlimmoraCard&) { return false; }))
            : QVariant();
  clearHover();
  emit opponentHoverChanged();
}

void GamePageState::leaveOpponent() {
  if (hoveredOpponentId_.isEmpty() && opponentDetail_.isNull()) {
    return;
  }
  hoveredOpponentId_.clear();
  opponentDetail_ = QVariant();
  emit opponentHoverChanged();
}

QVariantMap GamePageState::selectedGemsData() const {
  QVariantMap chosen;
  for (GemCounts::Entry entry : selectedGems_) {
    chosen.insert(QString::fromLatin1(gemName(entry.gem).data(),
                                      static_cast<qsizetype>(gemName(entry.gem).size())),
                  entry.count);
  }
  return chosen;
}

QVariant GamePageState::hoveredCardData() const {
  return hoveredCard_ ? QVariant(cardData(*hoveredCard_, canBuy(*hoveredCard_))) : QVariant();
}

void GamePageState::showGameOver(const GameState& state) {
  if (gameOverShown_) {
    return;
  }
  std::optional<PlayerState> winner = chooseWinner(state);
  if (!winner) {
    logGameError("Exception: Finished game without players");
    return;
  }
  gameOverShown_ = true;
  emit gameOver(qText(winner->playerId()), winner->score(), isGameAgainstBots());
}

std::optional<std::string> GamePageState::refusalOf(const Json& action) const {
  try {
    if (std::optional<std::string> message =
            ActionValidator::validate(repository_->currentState(), action)) {
      return errorText(GameException(*message));
    }
  } catch (const std::exception& error) {
    return errorText(error);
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

void GamePageState::logGameError(const std::string& text) const {
  qWarning().noquote() << QStringLiteral("Game Error: %1").arg(qText(text));
}

void GamePageState::setProcessing(bool processing) {
  if (processing == isProcessing_) {
    return;
  }
  isProcessing_ = processing;
  emit processingChanged();
}

void GamePageState::changeSelection(GemCounts gems, std::optional<GlimmoraCard> card,
                                    bool reserving) {
  if (gems == selectedGems_ && card == draftCard_ && reserving == isReserving_) {
    return;
  }
  selectedGems_ = gems;
  draftCard_ = std::move(card);
  isReserving_ = reserving;
  emit selectionChanged();
}

std::optional<PlayerIdentity> GamePageState::localIdentity() const {
  return identity_ != nullptr ? identity_->identity() : std::nullopt;
}

const PlayerState* GamePageState::localPlayerState() const {
  std::optional<PlayerIdentity> me = localIdentity();
  if (!me || !state_) {
    return nullptr;
  }
  auto index = state_->playerStates().findIndex(
      [&](const PlayerState& player) { return player.playerId() == me->uuid(); });
  return index ? &state_->playerStates()[*index] : nullptr;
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

void GamePageState::refresh() {
  if (closed_) {
    return;
  }
  bool hadState = state_.has_value();
  state_.reset();
  if (repository_ != nullptr) {
    try {
      state_ = repository_->currentState();
    } catch (const std::exception&) {
      // No state yet: the page shows its progress indicator.
    }
  }
  View next = buildView();
  bool turn = hadState != state_.has_value() || next.currentPlayerName != view_.currentPlayerName ||
              next.isMyTurn != view_.isMyTurn;
  bool board = next.tiers != view_.tiers || next.nobles != view_.nobles;
  bool bank = next.bank != view_.bank;
  bool local = next.localPlayer != view_.localPlayer;
  bool others = next.opponents != view_.opponents;
  view_ = std::move(next);
  if (turn) {
    emit turnChanged();
  }
  if (board) {
    emit boardChanged();
  }
  if (bank) {
    emit bankChanged();
  }
  if (local) {
    emit localPlayerChanged();
  }
  if (others) {
    emit opponentsChanged();
  }
}

GamePageState::View GamePageState::buildView() const {
  View view;
  if (!state_) {
    return view;
  }
  const GameState& state = *state_;
  const std::vector<PlayerIdentity>& seats = players_.empty() ? state.players().items() : players_;
  auto stateOf = [&](const std::string& uuid) -> const PlayerState* {
    auto index = state.playerStates().findIndex(
        [&](const PlayerState& player) { return player.playerId() == uuid; });
    return index ? &state.playerStates()[*index] : nullptr;
  };

  std::size_t turn = static_cast<std::size_t>(state.turnIndex());
  if (state.turnIndex() >= 0 && turn < state.players().size()) {
    const std::string& uuid = state.players()[turn].uuid();
    for (const PlayerIdentity& seat : seats) {
      if (seat.uuid() == uuid) {
        view.currentPlayerName = qText(seat.name());
        break;
      }
    }
  }
  view.isMyTurn = isCurrentTurn() && connectionLostReason_.isEmpty();

  auto affordable = [this](const GlimmoraCard& card) { return canBuy(card); };
  for (int tier = 3; tier >= 1; --tier) {
    QVariantList cards;
    for (const GlimmoraCard& card : state.tierCards(tier)) {
      cards.append(cardData(card, affordable(card)));
    }
    view.tiers.append(QVariantMap{{"tier", tier}, {"cards", cards}});
  }
  for (const Noble& noble : state.nobles()) {
    view.nobles.append(nobleData(noble));
  }
  view.bank = gemEntries(state.availableGems());

  std::optional<PlayerIdentity> me = localIdentity();
  if (const PlayerState* mine = me ? stateOf(me->uuid()) : nullptr) {
    view.localPlayer = holdingsData(*mine, affordable);
  }
  for (const PlayerIdentity& seat : seats) {
    if (!me || seat.uuid() != me->uuid()) {
      view.opponents.append(opponentData(seat, stateOf(seat.uuid())));
    }
  }
  return view;
}

}  // namespace glimmora

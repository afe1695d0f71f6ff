// The state behind the game screen and the one object its QML binds to: it opens the game's
// repository, keeps the local player's selection within the client-side rules, sends the moves,
// follows the pointer over cards and opponents, and hands a finished game to the victory screen.
// The turns are driven by its TurnDriver, the action map comes from buildLocalMove, and what the
// screen draws lives in its GameViewModels.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/net/reconnect_schedule.h"
#include "glimmora_client/net/seat_reconnector.h"
#include "glimmora_client/net/server_connection.h"
#include "glimmora_client/repository/game_repository.h"
#include "glimmora_client/ui/game/game_view_models.h"
#include "glimmora_client/ui/game/local_move.h"
#include "glimmora_client/ui/game/move_log.h"
#include "glimmora_client/ui/game/turn_driver.h"
#include "glimmora_client/ui/shell/message_bar.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

class GamePageState : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // Inputs, given before open(). An empty players list (an online game) takes the seats from the
  // game state itself.
  Q_PROPERTY(QVariantList players READ playersData WRITE setPlayersData NOTIFY inputsChanged)
  Q_PROPERTY(glimmora::IGameRepository* repository READ repository WRITE setRepository NOTIFY
                 inputsChanged)
  Q_PROPERTY(glimmora::IdentityCell* identity READ identity WRITE setIdentity NOTIFY inputsChanged)
  Q_PROPERTY(int botPauseMs READ botPauseMs WRITE setBotPauseMs NOTIFY inputsChanged)
  Q_PROPERTY(bool isOnline READ isOnline NOTIFY inputsChanged)

  // What the screen draws. The lists are models whose rows are keyed by id and change in place.
  Q_PROPERTY(bool hasState READ hasState NOTIFY turnChanged)
  Q_PROPERTY(QString currentPlayerName READ currentPlayerName NOTIFY turnChanged)
  Q_PROPERTY(bool isMyTurn READ isMyTurn NOTIFY turnChanged)
  Q_PROPERTY(int turnSerial READ turnSerial NOTIFY turnChanged)
  Q_PROPERTY(int round READ round NOTIFY turnChanged)
  Q_PROPERTY(int turnDuration READ turnDuration NOTIFY turnChanged)
  Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY processingChanged)
  Q_PROPERTY(glimmora::KeyedListModelBase* tier1Cards READ tier1Cards CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* tier2Cards READ tier2Cards CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* tier3Cards READ tier3Cards CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* nobles READ nobles CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* bank READ bank CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* opponents READ opponents CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* localReserved READ localReserved CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* localGems READ localGems CONSTANT)
  Q_PROPERTY(glimmora::KeyedListModelBase* localBonuses READ localBonuses CONSTANT)
  // The turns told so far, newest first, and what the newest one changed (see MoveLog). The map
  // reaches QML as a plain object read by key, so it is declared as the variant it becomes there.
  Q_PROPERTY(glimmora::KeyedListModelBase* log READ log CONSTANT)
  Q_PROPERTY(QVariant lastMove READ lastMove NOTIFY lastMoveChanged)
  Q_PROPERTY(bool hasLocalPlayer READ hasLocalPlayer NOTIFY localPlayerChanged)
  Q_PROPERTY(int localScore READ localScore NOTIFY localPlayerChanged)
  Q_PROPERTY(int localNobleCount READ localNobleCount NOTIFY localPlayerChanged)
  Q_PROPERTY(QVariantMap selectedGems READ selectedGemsData NOTIFY selectionChanged)
  Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY selectionChanged)
  Q_PROPERTY(QString hoveredOpponentId READ hoveredOpponentId NOTIFY opponentHoverChanged)
  Q_PROPERTY(QVariant opponentDetail READ opponentDetail NOTIFY opponentHoverChanged)
  // The board card drawn enlarged; empty when none.
  Q_PROPERTY(QString hoveredCardId READ hoveredCardId NOTIFY cardHoverChanged)
  // Why an online game's connection ended for good; empty while it lives or is being found again.
  Q_PROPERTY(QString connectionLostReason READ connectionLostReason NOTIFY connectionLostChanged)
  // "Try again" is offered beside the lost connection: it was not the server's refusal.
  Q_PROPERTY(bool canRetry READ canRetry NOTIFY connectionLostChanged)
  // An online game whose connection dropped looks for its seat again; moves wait meanwhile.
  Q_PROPERTY(bool isReconnecting READ isReconnecting NOTIFY connectionLostChanged)
  // The attempt under way, from 1; 0 before the first.
  Q_PROPERTY(int reconnectAttempt READ reconnectAttempt NOTIFY connectionLostChanged)
  // A restarting server's players are not alarmed by the first few attempts.
  Q_PROPERTY(bool isQuietReconnect READ isQuietReconnect NOTIFY connectionLostChanged)

 public:
  using RepositoryFactory = std::function<std::unique_ptr<IGameRepository>(int turnDuration)>;

  explicit GamePageState(QObject* parent = nullptr);
  ~GamePageState() override;

  // Seams for tests; the defaults make a LocalGameRepository, ask BotFactory for the moves and
  // wait botPauseMs on the event loop.
  void setRepositoryFactory(RepositoryFactory factory) { repositoryFactory_ = std::move(factory); }
  void setBotMover(BotMover mover) { turns_.setBotMover(std::move(mover)); }
  void setPause(TurnDriver::Pause pause) { turns_.setPause(std::move(pause)); }
  void setPlayers(std::vector<PlayerIdentity> players);
  // The connections an online game reconnects with (default: to the real server) and the back-off.
  void setConnectionFactory(ServerConnectionFactory factory) {
    connectionFactory_ = std::move(factory);
  }
  void setReconnectPolicy(ReconnectPolicy policy) { reconnectPolicy_ = policy; }

  // Takes the given repository or makes a local one with `turnDuration`, subscribes to its states
  // and starts the game. Once only.
  Q_INVOKABLE void open(int turnDuration);
  // Cancels the subscription and disposes the repository. Nothing reaches the page afterwards.
  Q_INVOKABLE void close();
  // "Try again" on the lost-connection panel: a new round of attempts.
  Q_INVOKABLE void retryConnection();

  // The page's steps.
  void setDraftCard(const GlimmoraCard& card, bool isReserve);
  Q_INVOKABLE void onUndo();
  Q_INVOKABLE void onConfirm();
  bool isCurrentTurn() const;
  // Has the turn driver look at the turn again (a bot to play, a finished game).
  void checkTurn() { turns_.checkTurn(); }
  void onTakeGem(Gem gem);
  void onCardTap(const GlimmoraCard& card);
  bool canBuy(const GlimmoraCard& card) const;
  bool canReserve() const;

  // The same steps as QML calls them, with gems by name and cards by id.
  Q_INVOKABLE void takeGem(const QString& gem);
  Q_INVOKABLE void tapCard(const QString& cardId);
  // "购买" (false) or "预留" (true) in the card dialog: chooses the card and sends it at once.
  Q_INVOKABLE void chooseDialogCard(bool reserve);
  // Enlarges a board card, unless an opponent's detail is open or the card is not on the board.
  Q_INVOKABLE void hoverCard(const QString& cardId);
  // Drops the enlarged card; given a card id, only when that card is the one enlarged.
  Q_INVOKABLE void clearHover(const QString& cardId = QString());
  // The pointer resting on an opponent opens its detail until it leaves; a click keeps the detail
  // open (pinned), and a click on the same opponent again closes it.
  Q_INVOKABLE void hoverOpponent(const QString& uuid);
  Q_INVOKABLE void leaveOpponent();
  Q_INVOKABLE void toggleOpponent(const QString& uuid);

  const GemCounts& selectedGems() const { return selection_.gems; }
  const std::optional<GlimmoraCard>& draftCard() const { return selection_.card; }
  bool isReserving() const { return selection_.reserving; }
  // The latest state, if any.
  const std::optional<GameState>& state() const { return state_; }
  GameViewModels& views() { return views_; }
  const PlayerState* localPlayerState() const;

  QVariantList playersData() const;
  void setPlayersData(const QVariantList& players);
  IGameRepository* repository() const { return repository_; }
  void setRepository(IGameRepository* repository);
  IdentityCell* identity() const { return identity_; }
  void setIdentity(IdentityCell* identity);
  int botPauseMs() const { return turns_.pauseMs(); }
  void setBotPauseMs(int milliseconds);
  bool isOnline() const { return givenRepository_; }

  bool hasState() const { return state_.has_value(); }
  QString currentPlayerName() const { return views_.currentPlayerName(); }
  bool isMyTurn() const { return views_.isMyTurn(); }
  int turnSerial() const { return views_.turnSerial(); }
  int round() const { return log_.round(); }
  int turnDuration() const { return repository_ != nullptr ? repository_->turnDuration() : 0; }
  bool isProcessing() const { return sending_ || turns_.isBotPlaying(); }
  KeyedListModelBase* tier1Cards() { return &views_.tierCards(1); }
  KeyedListModelBase* tier2Cards() { return &views_.tierCards(2); }
  KeyedListModelBase* tier3Cards() { return &views_.tierCards(3); }
  KeyedListModelBase* nobles() { return &views_.nobles(); }
  KeyedListModelBase* bank() { return &views_.bank(); }
  KeyedListModelBase* opponents() { return &views_.opponents(); }
  KeyedListModelBase* localReserved() { return &views_.localReserved(); }
  KeyedListModelBase* localGems() { return &views_.localGems(); }
  KeyedListModelBase* localBonuses() { return &views_.localBonuses(); }
  KeyedListModelBase* log() { return &log_.entries(); }
  QVariantMap lastMove() const { return log_.lastMove(); }
  bool hasLocalPlayer() const { return views_.hasLocalPlayer(); }
  int localScore() const { return views_.localScore(); }
  int localNobleCount() const { return views_.localNobleCount(); }
  QVariantMap selectedGemsData() const;
  bool canConfirm() const { return !selection_.empty(); }
  QString hoveredOpponentId() const { return hoveredOpponentId_; }
  QVariant opponentDetail() const { return opponentDetail_; }
  QString hoveredCardId() const { return hoveredCardId_; }
  QString connectionLostReason() const { return connectionLostReason_; }
  bool canRetry() const { return canRetry_; }
  bool isReconnecting() const { return reconnector_ != nullptr && reconnector_->isRunning(); }
  int reconnectAttempt() const { return reconnectAttempt_; }
  bool isQuietReconnect() const;

 signals:
  void inputsChanged();
  void turnChanged();
  void processingChanged();
  void selectionChanged();
  void localPlayerChanged();
  void opponentHoverChanged();
  void cardHoverChanged();
  void connectionLostChanged();
  void lastMoveChanged();
  // The turn came to the local player after another seat's: the chime and the window's alert.
  void turnCameBack();

  // For the window's message bar.
  void message(const QString& text, glimmora::MessageBar::Kind kind, int durationMs);
  // A sound key of the audio service.
  void soundRequested(const QString& key);
  void gameMusicRequested();
  // Open the card dialog; the two flags enable "购买" and "预留" (see cardChoices).
  void cardDialogRequested(const QVariantMap& card, bool canBuy, bool canReserve);
  // Replace the page by the victory screen. standings: the players from the winner down, each
  // {rank, playerId, name, points, cards, nobles, isLocal}. offersPlayAgain: a local game against
  // bots.
  void gameOver(const QVariantList& standings, bool offersPlayAgain);

 private:
  void onStateReceived(const GameState& state);
  // Tells the state in the log, if it is the first or follows the last one told.
  void recordInLog(const GameState& state);
  void onConnectionLost(const QString& reason, int closeCode);
  void startReconnecting(const SeatAddress& seat);
  void onReconnected();
  void showConnectionLost(const QString& reason, bool canRetry);
  // Follows the states and the end of the connection of `repository`.
  void subscribe(IGameRepository* repository);
  // The local player may move: the connection, if any, is up.
  bool connectionUp() const { return connectionLostReason_.isEmpty() && !isReconnecting(); }
  void onGameEnded(const GameState& state);
  // The repository's current state; none before its first.
  std::optional<GameState> latestState() const;
  void refresh();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void setSending(bool sending);
  void changeSelection(LocalSelection selection);
  // The rules' refusal of the local player's action, if they refuse it.
  std::optional<std::string> refusalOf(const Action& action) const;
  void showError(const QString& text);
  void openOpponentDetail(const QString& uuid);
  void closeOpponentDetail();

  std::optional<PlayerIdentity> localIdentity() const;
  std::optional<GlimmoraCard> findCard(const std::string& cardId) const;
  bool isOnBoard(const GlimmoraCard& card) const;
  const std::vector<PlayerIdentity>& seats() const;
  bool isGameAgainstBots() const;

  RepositoryFactory repositoryFactory_;
  TurnDriver turns_;

  std::vector<PlayerIdentity> players_;
  QPointer<IdentityCell> identity_;
  // Guarded: a repository handed in may be destroyed before the page.
  QPointer<IGameRepository> repository_;
  std::unique_ptr<IGameRepository> ownedRepository_;
  bool givenRepository_ = false;
  QMetaObject::Connection stateSubscription_;
  QMetaObject::Connection connectionSubscription_;
  QString connectionLostReason_;
  bool canRetry_ = false;
  ServerConnectionFactory connectionFactory_;
  ReconnectPolicy reconnectPolicy_;
  std::unique_ptr<SeatReconnector> reconnector_;
  int reconnectAttempt_ = 0;
  bool quietReconnect_ = false;
  // The connection a reconnection found, and the page's repository over it.
  std::unique_ptr<ServerConnection> ownedConnection_;
  std::unique_ptr<IGameRepository> connectionRepository_;
  bool opened_ = false;
  bool closed_ = false;

  std::optional<GameState> state_;
  GameViewModels views_;
  MoveLog log_;
  // The log's round when the header last heard of it.
  int roundDrawn_ = 1;

  bool sending_ = false;
  LocalSelection selection_;
  // The card of the open dialog and what its two buttons were enabled for when it opened.
  std::optional<GlimmoraCard> dialogCard_;
  bool dialogCanBuy_ = false;
  bool dialogCanReserve_ = false;
  QString hoveredOpponentId_;
  QVariant opponentDetail_;
  bool opponentPinned_ = false;
  QString hoveredCardId_;
};

}  // namespace glimmora

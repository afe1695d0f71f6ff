// The state behind the game screen: it opens the game's repository, plays the bots' turns of a
// local game, keeps the local player's selection within the client-side rules, sends the moves and
// hands a finished game to the victory screen. QML draws from its properties and calls its steps.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/repository/game_repository.h"
#include "glimmora_client/ui/game/bot_turn.h"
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

  // What the screen draws.
  Q_PROPERTY(bool hasState READ hasState NOTIFY turnChanged)
  Q_PROPERTY(QString currentPlayerName READ currentPlayerName NOTIFY turnChanged)
  Q_PROPERTY(bool isMyTurn READ isMyTurn NOTIFY turnChanged)
  Q_PROPERTY(int turnDuration READ turnDuration NOTIFY turnChanged)
  Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY processingChanged)
  Q_PROPERTY(QVariantList tiers READ tiers NOTIFY boardChanged)
  Q_PROPERTY(QVariantList nobles READ nobles NOTIFY boardChanged)
  Q_PROPERTY(QVariantList bank READ bank NOTIFY bankChanged)
  Q_PROPERTY(QVariantMap selectedGems READ selectedGemsData NOTIFY selectionChanged)
  Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY selectionChanged)
  Q_PROPERTY(QVariant localPlayer READ localPlayer NOTIFY localPlayerChanged)
  Q_PROPERTY(QVariantList opponents READ opponents NOTIFY opponentsChanged)
  Q_PROPERTY(QString hoveredOpponentId READ hoveredOpponentId NOTIFY opponentHoverChanged)
  Q_PROPERTY(QVariant opponentDetail READ opponentDetail NOTIFY opponentHoverChanged)
  Q_PROPERTY(QVariant hoveredCard READ hoveredCardData NOTIFY cardHoverChanged)
  Q_PROPERTY(QRectF hoveredCardRect READ hoveredCardRect NOTIFY cardHoverChanged)
  // Why an online game's connection ended; empty while it lives.
  Q_PROPERTY(QString connectionLostReason READ connectionLostReason NOTIFY connectionLostChanged)

 public:
  using RepositoryFactory = std::function<std::unique_ptr<IGameRepository>(int turnDuration)>;
  // Calls `resume` once the pause before a bot's move is over.
  using Pause = std::function<void(std::function<void()> resume)>;

  explicit GamePageState(QObject* parent = nullptr);
  ~GamePageState() override;

  // Seams for tests; the defaults make a LocalGameRepository, ask BotFactory for the moves and
  // wait botPauseMs on the event loop.
  void setRepositoryFactory(RepositoryFactory factory) { repositoryFactory_ = std::move(factory); }
  void setBotMover(BotMover mover) { botMover_ = std::move(mover); }
  void setPause(Pause pause) { pause_ = std::move(pause); }
  void setPlayers(std::vector<PlayerIdentity> players);

  // Takes the given repository or makes a local one with `turnDuration`, subscribes to its states
  // and starts the game. Once only.
  Q_INVOKABLE void open(int turnDuration);
  // Cancels the subscription and disposes the repository. Nothing reaches the page afterwards.
  Q_INVOKABLE void close();

  // The page's steps.
  void setDraftCard(const GlimmoraCard& card, bool isReserve);
  Q_INVOKABLE void onUndo();
  Q_INVOKABLE void onConfirm();
  bool isCurrentTurn() const;
  void checkTurn();
  void onTakeGem(Gem gem);
  void onCardTap(const GlimmoraCard& card);
  bool canBuy(const GlimmoraCard& card) const;
  bool canReserve() const;

  // The same steps as QML calls them, with gems by name and cards by id.
  Q_INVOKABLE void takeGem(const QString& gem);
  Q_INVOKABLE void tapCard(const QString& cardId);
  // "购买" (false) or "预留" (true) in the card dialog: chooses the card and sends it at once.
  Q_INVOKABLE void chooseDialogCard(bool reserve);
  Q_INVOKABLE void hoverCard(const QString& cardId, const QRectF& rect);
  // Drops the enlarged card; given a card id, only when that card is the one enlarged.
  Q_INVOKABLE void clearHover(const QString& cardId = QString());
  Q_INVOKABLE void hoverOpponent(const QString& uuid);
  Q_INVOKABLE void leaveOpponent();

  const GemCounts& selectedGems() const { return selectedGems_; }
  const std::optional<GlimmoraCard>& draftCard() const { return draftCard_; }
  bool isReserving() const { return isReserving_; }
  const std::optional<GlimmoraCard>& hoveredCard() const { return hoveredCard_; }

  QVariantList playersData() const;
  void setPlayersData(const QVariantList& players);
  IGameRepository* repository() const { return repository_; }
  void setRepository(IGameRepository* repository);
  IdentityCell* identity() const { return identity_; }
  void setIdentity(IdentityCell* identity);
  int botPauseMs() const { return botPauseMs_; }
  void setBotPauseMs(int milliseconds);
  bool isOnline() const { return givenRepository_; }

  bool hasState() const { return state_.has_value(); }
  QString currentPlayerName() const { return view_.currentPlayerName; }
  bool isMyTurn() const { return view_.isMyTurn; }
  int turnDuration() const { return repository_ != nullptr ? repository_->turnDuration() : 0; }
  bool isProcessing() const { return isProcessing_; }
  QVariantList tiers() const { return view_.tiers; }
  QVariantList nobles() const { return view_.nobles; }
  QVariantList bank() const { return view_.bank; }
  QVariantMap selectedGemsData() const;
  bool canConfirm() const { return !selectedGems_.empty() || draftCard_.has_value(); }
  QVariant localPlayer() const { return view_.localPlayer; }
  QVariantList opponents() const { return view_.opponents; }
  QString hoveredOpponentId() const { return hoveredOpponentId_; }
  QVariant opponentDetail() const { return opponentDetail_; }
  QVariant hoveredCardData() const;
  QRectF hoveredCardRect() const { return hoveredCardRect_; }
  QString connectionLostReason() const { return connectionLostReason_; }

 signals:
  void inputsChanged();
  void turnChanged();
  void processingChanged();
  void boardChanged();
  void bankChanged();
  void selectionChanged();
  void localPlayerChanged();
  void opponentsChanged();
  void opponentHoverChanged();
  void cardHoverChanged();
  void connectionLostChanged();

  // For the window's message bar.
  void message(const QString& text, glimmora::MessageBar::Kind kind, int durationMs);
  // A sound key of the audio service.
  void soundRequested(const QString& key);
  void gameMusicRequested();
  // Open the card dialog; the two flags enable "购买" and "预留".
  void cardDialogRequested(const QVariantMap& card, bool canBuy, bool canReserve);
  // Replace the page by the victory screen. offersPlayAgain: a local game against bots.
  void gameOver(const QString& winnerId, int winnerScore, bool offersPlayAgain);

 private:
  // The values the QML draws, rebuilt from the latest state and the page's fields.
  struct View {
    QString currentPlayerName;
    bool isMyTurn = false;
    QVariantList tiers;
    QVariantList nobles;
    QVariantList bank;
    QVariant localPlayer;
    QVariantList opponents;
  };

  void onStateReceived();
  void onConnectionLost(const QString& reason);
  void refresh();
  View buildView() const;
  void setProcessing(bool processing);
  void changeSelection(GemCounts gems, std::optional<GlimmoraCard> card, bool reserving);
  void playBotTurn(const GameState& state, const PlayerIdentity& seat);
  void finishBotTurn(const Json* action, const std::string& error);
  void showGameOver(const GameState& state);
  // The text form of the rules' refusal of the local player's action, if they refuse it.
  std::optional<std::string> refusalOf(const Json& action) const;
  void showError(const QString& text);
  void logGameError(const std::string& text) const;

  std::optional<PlayerIdentity> localIdentity() const;
  const PlayerState* localPlayerState() const;
  std::optional<GlimmoraCard> findCard(const std::string& cardId) const;
  bool isGameAgainstBots() const;

  RepositoryFactory repositoryFactory_;
  BotMover botMover_;
  Pause pause_;
  int botPauseMs_ = 1000;

  std::vector<PlayerIdentity> players_;
  QPointer<IdentityCell> identity_;
  // Guarded: a repository handed in may be destroyed before the page.
  QPointer<IGameRepository> repository_;
  std::unique_ptr<IGameRepository> ownedRepository_;
  bool givenRepository_ = false;
  QMetaObject::Connection stateSubscription_;
  QMetaObject::Connection connectionSubscription_;
  QString connectionLostReason_;
  bool opened_ = false;
  bool closed_ = false;
  bool gameOverShown_ = false;

  std::optional<GameState> state_;
  View view_;

  bool isProcessing_ = false;
  GemCounts selectedGems_;
  std::optional<GlimmoraCard> draftCard_;
  bool isReserving_ = false;
  // The card of the open dialog and what its two buttons were enabled for when it opened.
  std::optional<GlimmoraCard> dialogCard_;
  bool dialogCanBuy_ = false;
  bool dialogCanReserve_ = false;
  QString hoveredOpponentId_;
  QVariant opponentDetail_;
  std::optional<GlimmoraCard> hoveredCard_;
  QRectF hoveredCardRect_;
};

}  // namespace glimmora

// The object behind the game screen: it opens the game's repository, follows its states, and
// exposes the screen's fixed parts, each drawn by the QML that receives it alone: the board (what
// the state shows), the log, the selection (choosing and sending the local player's move), the
// pointer (hover and the opponent detail) and the connection (an online game finding its seat
// again). The turns are driven by its TurnDriver; a finished game goes to the victory screen.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/saved_game_cell.h"
#include "glimmora_client/repository/game_repository.h"
#include "glimmora_client/ui/game/game_connection.h"
#include "glimmora_client/ui/game/game_focus.h"
#include "glimmora_client/ui/game/game_hint.h"
#include "glimmora_client/ui/game/game_pause.h"
#include "glimmora_client/ui/game/game_pointer.h"
#include "glimmora_client/ui/game/game_selection.h"
#include "glimmora_client/ui/game/game_source.h"
#include "glimmora_client/ui/game/game_take_back.h"
#include "glimmora_client/ui/game/game_view_models.h"
#include "glimmora_client/ui/game/move_log.h"
#include "glimmora_client/ui/game/seat_hand_over.h"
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
  // Where a local game keeps itself; with continuesSave the page continues the game kept there
  // (its seats given as players) instead of dealing a new one.
  Q_PROPERTY(
      glimmora::SavedGameCell* savedGames READ savedGames WRITE setSavedGames NOTIFY inputsChanged)
  Q_PROPERTY(bool continuesSave READ continuesSave WRITE setContinuesSave NOTIFY inputsChanged)
  Q_PROPERTY(bool isOnline READ isOnline NOTIFY inputsChanged)

  Q_PROPERTY(bool hasState READ hasState NOTIFY turnChanged)
  Q_PROPERTY(int turnDuration READ turnDuration NOTIFY turnChanged)
  // A move is being sent or a bot is playing: nothing can be tapped.
  Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY processingChanged)

  // The parts.
  Q_PROPERTY(glimmora::GameViewModels* board READ boardPart CONSTANT)
  Q_PROPERTY(glimmora::MoveLog* log READ logPart CONSTANT)
  Q_PROPERTY(glimmora::GameSelection* selection READ selectionPart CONSTANT)
  Q_PROPERTY(glimmora::GamePointer* pointer READ pointerPart CONSTANT)
  Q_PROPERTY(glimmora::GameConnection* connection READ connectionPart CONSTANT)
  Q_PROPERTY(glimmora::GamePause* pause READ pausePart CONSTANT)
  Q_PROPERTY(glimmora::GameFocus* keyFocus READ focusPart CONSTANT)
  Q_PROPERTY(glimmora::GameTakeBack* takeBack READ takeBackPart CONSTANT)
  Q_PROPERTY(glimmora::GameHint* hint READ hintPart CONSTANT)
  // A local game's moves taken back and hints used so far, for its result (read when it ends).
  Q_PROPERTY(int takeBacks READ takeBacks NOTIFY turnChanged)
  Q_PROPERTY(int hintsUsed READ hintsUsed NOTIFY turnChanged)
  Q_PROPERTY(glimmora::SeatHandOver* handOver READ handOverPart CONSTANT)
  // The people seated in a local game; with two or more they share the screen, which is handed
  // over between their turns.
  Q_PROPERTY(int humanSeatCount READ humanSeatCount NOTIFY inputsChanged)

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

  // Takes the given repository or makes a local one with `turnDuration`, subscribes to its states
  // and starts the game. Once only.
  Q_INVOKABLE void open(int turnDuration);
  // Cancels the subscription and disposes the repository. Nothing reaches the page afterwards.
  Q_INVOKABLE void close();
  // Has the turn driver look at the turn again (a bot to play, a finished game).
  void checkTurn() { turns_.checkTurn(); }

  GameViewModels& board() { return board_; }
  MoveLog& log() { return log_; }
  GameSelection& selection() { return selection_; }
  GamePointer& pointer() { return pointer_; }
  GameConnection& connection() { return connection_; }
  GamePause& pause() { return pause_; }
  GameFocus& keyFocus() { return focus_; }
  GameTakeBack& takeBack() { return takeBack_; }
  GameHint& hint() { return hint_; }
  int takeBacks() const;
  int hintsUsed() const;
  SeatHandOver& handOver() { return handOver_; }
  // The state the screen shows; none before the repository's first.
  const std::optional<GameState>& state() const { return source_.state(); }
  // The local player's holdings in the current state; none without a seat there.
  std::optional<PlayerState> localPlayerState() const;

  QVariantList playersData() const;
  void setPlayersData(const QVariantList& players);
  IGameRepository* repository() const { return source_.repository(); }
  void setRepository(IGameRepository* repository);
  IdentityCell* identity() const { return source_.identity(); }
  void setIdentity(IdentityCell* identity);
  int botPauseMs() const { return turns_.pauseMs(); }
  void setBotPauseMs(int milliseconds);
  SavedGameCell* savedGames() const { return savedGames_; }
  void setSavedGames(SavedGameCell* savedGames);
  bool continuesSave() const { return continuesSave_; }
  void setContinuesSave(bool continuesSave);
  bool isOnline() const { return givenRepository_; }
  bool hasState() const { return hasState_; }
  int turnDuration() const;
  bool isProcessing() const { return selection_.isSending() || turns_.isBotPlaying(); }
  int humanSeatCount() const;

 signals:
  void inputsChanged();
  void turnChanged();
  void processingChanged();
  // The turn came to the local player after another seat's: the chime and the window's alert.
  void turnCameBack();
  // Moves were taken back: the turn under way starts again with its whole time.
  void turnRestarted();

  // For the window's message bar, from the page and its parts.
  void message(const QString& text, glimmora::MessageBar::Kind kind, int durationMs);
  // A sound key of the audio service.
  void soundRequested(const QString& key);
  void gameMusicRequested();
  // Replace the page by the victory screen. standings: see standingsData. offersPlayAgain: a local
  // game against bots.
  void gameOver(const QVariantList& standings, bool offersPlayAgain);

 private:
  GameViewModels* boardPart() { return &board_; }
  MoveLog* logPart() { return &log_; }
  GameSelection* selectionPart() { return &selection_; }
  GamePointer* pointerPart() { return &pointer_; }
  GameConnection* connectionPart() { return &connection_; }
  GamePause* pausePart() { return &pause_; }
  GameFocus* focusPart() { return &focus_; }
  GameTakeBack* takeBackPart() { return &takeBack_; }
  GameHint* hintPart() { return &hint_; }
  SeatHandOver* handOverPart() { return &handOver_; }
  // The turn clock stands still while the table is covered.
  void onHandOverChanged();

  void onStateReceived(const GameState& state);
  // Tells the state in the log, if it is the first or follows the last one told.
  void recordInLog(const GameState& state);
  // Deals the game, or continues the saved one, and keeps a local game saved.
  void startGame(IGameRepository& repository);
  // Follows the states and the end of the connection of `repository`.
  void subscribe(IGameRepository* repository);
  void onReconnected(IGameRepository* repository);
  void onGameEnded(const GameState& state);
  // Hands the local game to the parts that pause it, take moves back and hint.
  void controlLocalGame(IGameRepository* repository);
  // The take-back and the hint look at the turn again.
  void updateAssists();
  void refresh();
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool isGameAgainstBots() const;

  RepositoryFactory repositoryFactory_;
  TurnDriver turns_;
  GameSource source_;
  std::unique_ptr<IGameRepository> ownedRepository_;
  bool givenRepository_ = false;
  QPointer<SavedGameCell> savedGames_;
  bool continuesSave_ = false;
  QMetaObject::Connection stateSubscription_;
  bool opened_ = false;
  bool closed_ = false;
  bool hasState_ = false;

  GameViewModels board_;
  MoveLog log_;
  GameConnection connection_;
  GameSelection selection_;
  GamePointer pointer_;
  GamePause pause_;
  GameTakeBack takeBack_;
  GameHint hint_;
  GameFocus focus_{board_, selection_};
  SeatHandOver handOver_{source_};
};

}  // namespace glimmora

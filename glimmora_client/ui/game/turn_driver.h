// Drives the turns of a game on the game screen: it plays the bots' seats of a local game (a pause,
// then the move searched off the user-interface thread), drops a bot move whose turn ran out
// meanwhile, and says once when the game has ended.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "glimmora_client/repository/game_repository.h"
#include "glimmora_client/ui/game/bot_turn.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// The console line of a game error that no screen shows: "Game Error: " and the text.
void logGameError(const std::string& text);

class TurnDriver : public QObject {
  Q_OBJECT

 public:
  // Calls `resume` once the pause before a bot's move is over.
  using Pause = std::function<void(std::function<void()> resume)>;

  // By default a bot's move follows a pause of pauseMs on the event loop and comes from
  // computeBotMove.
  explicit TurnDriver(QObject* parent = nullptr);
  // A bot search under way is asked to stop; the pool finishes it soon after.
  ~TurnDriver() override;

  void setBotMover(BotMover mover) { botMover_ = std::move(mover); }
  void setPause(Pause pause) { pause_ = std::move(pause); }
  int pauseMs() const { return pauseMs_; }
  void setPauseMs(int milliseconds) { pauseMs_ = milliseconds; }

  // Starts driving the game of `repository`. The seats tell the bots by their names; with
  // `playsBots` false (an online game, whose bots the server plays) no bot is played here.
  void start(IGameRepository* repository, std::vector<PlayerIdentity> seats, bool playsBots);
  // Nothing is played or reported afterwards; a bot search under way is asked to stop, and its
  // move is dropped when it ends.
  void stop();

  // Looks at the repository's state: a finished game is reported, a bot's turn is played.
  void checkTurn();
  bool isBotPlaying() const { return botPlaying_; }

 signals:
  void botPlayingChanged();
  // Once per game: the finished state.
  void gameEnded(const glimmora::GameState& state);

 private:
  void playBotTurn(const GameState& state, const PlayerIdentity& seat);
  void finishBotTurn(const Action* action, const std::string& error);
  void setBotPlaying(bool playing);

  BotMover botMover_;
  int pauseMs_ = 1000;
  Pause pause_;
  // Guarded: a repository handed in may be destroyed before the screen.
  QPointer<IGameRepository> repository_;
  std::vector<PlayerIdentity> seats_;
  bool playsBots_ = false;
  bool running_ = false;
  bool botPlaying_ = false;
  bool endReported_ = false;
  // Shared with every search this driver starts; requested once, on stop or destruction.
  std::stop_source searches_;
};

}  // namespace glimmora

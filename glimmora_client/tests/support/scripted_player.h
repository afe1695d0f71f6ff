// The local player of a scripted game in the real window: it clicks a simple legal move (buy what
// it can pay, else take tokens, else reserve), as a person would.
#pragma once

#include <QQuickItem>
#include <QString>
#include <QStringList>

#include "glimmora_client/testing/game_screen.h"
#include "glimmora_shared/models/player_state.h"

namespace glimmora {

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(AppWindow& window) : window_(window) {}

  struct Run {
    int turns = 0;
    // Turns with nothing to click, which the turn timer passed.
    int turnsWithoutAMove = 0;
    // The header's round at each of the local player's turns, in order.
    QStringList roundsShown;
    // Empty when the victory screen came; otherwise what went wrong.
    QString failure;
  };

  // Plays the local player's turns, whenever they come, until the victory screen replaces the
  // game page.
  Run playToVictory();
  // Plays one move of the local player by clicking; false when it found none.
  bool playTurn();
  // What the last playTurn clicked and what the screen showed then.
  const QString& lastTurn() const { return lastTurn_; }

 private:
  QQuickItem* affordableCard();
  // The colours to take this turn, none when the hand is full or the bank empty.
  QStringList tokensToTake(const PlayerState& mine);
  bool chooseInDialog(QQuickItem* card, const char* button);

  AppWindow& window_;
  // What the last turn clicked and what the screen showed at the end of it, for a failure's
  // report.
  QString lastTurn_;
};

}  // namespace glimmora

// The offer to continue the unfinished offline game, made alike by the welcome page and the main
// menu: what the game is (its round, its people, its bots and their difficulties) and the seats to
// continue it with, the local player seated as its first person.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/saved_game_cell.h"
#include "glimmora_client/repository/local_game_save.h"

namespace glimmora {

// "Round 4 · Ada, Bo · 2 bots: Easy, Hard" in the language shown: the people are named only when
// several share the screen, and the bots' difficulty is said once when they all have the same
// ("3 bots: Hard").
QString savedGameSummary(const LocalGameSave& save);

class SavedGameOffer : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(
      glimmora::SavedGameCell* savedGames READ savedGames WRITE setSavedGames NOTIFY inputsChanged)
  Q_PROPERTY(glimmora::IdentityCell* identity READ identity WRITE setIdentity NOTIFY inputsChanged)
  // savedGameSummary of the saved game; empty without one.
  Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)

 public:
  explicit SavedGameOffer(QObject* parent = nullptr);

  // Seats the local player as the first person of the saved game and asks for it through
  // savedGameRequested. Nothing without a save.
  Q_INVOKABLE void continueSavedGame();

  SavedGameCell* savedGames() const { return savedGames_; }
  void setSavedGames(SavedGameCell* savedGames);
  IdentityCell* identity() const { return identity_; }
  void setIdentity(IdentityCell* identity);
  QString summary() const;

 signals:
  void inputsChanged();
  void summaryChanged();
  // The saved game's seats as {uuid, name, avatarId, isBot}, and its seconds per turn (0: no
  // limit), which the repository that continues it must have.
  void savedGameRequested(const QVariantList& players, int turnSeconds);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  QPointer<SavedGameCell> savedGames_;
  QPointer<IdentityCell> identity_;
};

}  // namespace glimmora

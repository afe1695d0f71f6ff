// The state behind the welcome page: the ways to start. Each new start names the local player from
// the nickname field and gives them a new identity; a local game then waits for the setup dialog's
// choice (the people at the screen, the bots, the turn length), remembers it for the next setup and
// hands the seats to the game page. A saved game is continued as the
// person it seated.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "glimmora_client/core/providers/game_setup_notifier.h"
#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/identity_service.h"

namespace glimmora {

class WelcomePageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(glimmora::IdentityService* identityService READ identityService WRITE
                 setIdentityService NOTIFY inputsChanged)
  Q_PROPERTY(glimmora::IdentityCell* identity READ identity WRITE setIdentity NOTIFY inputsChanged)
  Q_PROPERTY(
      glimmora::GameSetupNotifier* gameSetup READ gameSetup WRITE setGameSetup NOTIFY inputsChanged)
  // The local player's name as the last start gave it: the first person of a local game.
  Q_PROPERTY(QString playerName READ playerName NOTIFY playerNameChanged)

 public:
  explicit WelcomePageState(QObject* parent = nullptr);

  // Only the empty text becomes "Player 1"; blanks are a name like any other.
  static QString playerName(const QString& nickname);

  // Sets a new identity and asks for the bot setup dialog.
  Q_INVOKABLE void startSinglePlayer(const QString& nickname);
  // Sets a new identity for the online lobby.
  Q_INVOKABLE void startMultiplayer(const QString& nickname);
  // setupProblem of the local player and the first people - 1 of `names` with `bots` bots.
  Q_INVOKABLE QString problemWith(int people, const QStringList& names, int bots) const;
  // The dialog's "开始": the local player, the first people - 1 of `names` (trimmed) and bots
  // of the first `bots` of `difficulties` ("easy", "standard", "hard" or "expert") go out through
  // gameRequested with the turn length (0: no limit), and every choice, the unused names and
  // difficulties too, is remembered. Nothing starts without an identity or with bad choices.
  Q_INVOKABLE void startGame(int people, const QStringList& names, int bots,
                             const QStringList& difficulties, int turnSeconds);

  IdentityService* identityService() const { return identityService_; }
  void setIdentityService(IdentityService* service);
  IdentityCell* identity() const { return identity_; }
  void setIdentity(IdentityCell* identity);
  GameSetupNotifier* gameSetup() const { return gameSetup_; }
  void setGameSetup(GameSetupNotifier* gameSetup);
  const QString& playerName() const { return startedName_; }

 signals:
  void inputsChanged();
  void botSetupRequested();
  void playerNameChanged();
  // Each seat as {uuid, name, avatarId, isBot}, the local player first.
  void gameRequested(const QVariantList& players, int turnSeconds);

 private:
  void setNewIdentity(const QString& nickname);

  QPointer<IdentityService> identityService_;
  QPointer<IdentityCell> identity_;
  QPointer<GameSetupNotifier> gameSetup_;
  // The name of the last start, which the local seat keeps.
  QString startedName_;
};

}  // namespace glimmora

// The state behind the welcome page: the ways to start. Each new start names the local player from
// the nickname field and gives them a new identity; a game against the computer then waits for the
// bot setup dialog's choice and hands the seats to the game page. A saved game is continued as the
// person it seated.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/identity_service.h"

namespace glimmora {

class WelcomePageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(glimmora::IdentityService* identityService READ identityService WRITE
                 setIdentityService NOTIFY inputsChanged)
  Q_PROPERTY(glimmora::IdentityCell* identity READ identity WRITE setIdentity NOTIFY inputsChanged)

 public:
  explicit WelcomePageState(QObject* parent = nullptr);

  // Only the empty text becomes "Player 1"; blanks are a name like any other.
  static QString playerName(const QString& nickname);

  // Sets a new identity and asks for the bot setup dialog.
  Q_INVOKABLE void startSinglePlayer(const QString& nickname);
  // Sets a new identity for the online lobby.
  Q_INVOKABLE void startMultiplayer(const QString& nickname);
  // The dialog's "开始": the seats for `botCount` bots of `difficulty` ("easy", "standard",
  // "hard" or "expert") go out through gameRequested with the turn length (0: no limit). Nothing
  // starts without an identity or with bad choices.
  Q_INVOKABLE void startGame(int botCount, const QString& difficulty, int turnSeconds);

  IdentityService* identityService() const { return identityService_; }
  void setIdentityService(IdentityService* service);
  IdentityCell* identity() const { return identity_; }
  void setIdentity(IdentityCell* identity);

 signals:
  void inputsChanged();
  void botSetupRequested();
  // Each seat as {uuid, name, avatarId, isBot}, the local player first.
  void gameRequested(const QVariantList& players, int turnSeconds);

 private:
  void setNewIdentity(const QString& nickname);

  QPointer<IdentityService> identityService_;
  QPointer<IdentityCell> identity_;
  // The name of the last start, which the local seat keeps.
  QString startedName_;
};

}  // namespace glimmora

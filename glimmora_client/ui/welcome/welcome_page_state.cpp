// The identity cell is read only when the game starts, so the seat carries the uuid of the last
// press even if the dialog stayed open for a while.
#include "glimmora_client/ui/welcome/welcome_page_state.h"

#include <QDebug>
#include <stdexcept>

#include "glimmora_client/repository/local_game_save.h"
#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/welcome/single_player_seats.h"

namespace glimmora {
namespace {

const QString kDefaultName = QStringLiteral("Player 1");
const QString kAvatarId = QStringLiteral("avatar_1");

}  // namespace

WelcomePageState::WelcomePageState(QObject* parent) : QObject(parent) {}

QString WelcomePageState::playerName(const QString& nickname) {
  return nickname.isEmpty() ? kDefaultName : nickname;
}

void WelcomePageState::startSinglePlayer(const QString& nickname) {
  setNewIdentity(nickname);
  emit botSetupRequested();
}

void WelcomePageState::startMultiplayer(const QString& nickname) {
  setNewIdentity(nickname);
}

void WelcomePageState::startGame(int botCount, const QString& difficulty, int turnSeconds) {
  if (identity_ == nullptr || !identity_->hasIdentity()) {
    qWarning().noquote() << "Game Error: no local player to seat";
    return;
  }
  if (!isLocalTurnLength(turnSeconds)) {
    qWarning().noquote() << "Game Error: no turn length of" << turnSeconds << "s";
    return;
  }
  std::vector<PlayerIdentity> seats;
  try {
    seats = singlePlayerSeats(identity_->identity()->uuid(), startedName_.toStdString(), botCount,
                              botDifficultyFromName(difficulty.toStdString()));
  } catch (const std::invalid_argument& error) {
    qWarning().noquote() << "Game Error:" << error.what();
    return;
  }
  emit gameRequested(seatsData(seats), turnSeconds);
}

void WelcomePageState::setIdentityService(IdentityService* service) {
  if (service != identityService_) {
    identityService_ = service;
    emit inputsChanged();
  }
}

void WelcomePageState::setIdentity(IdentityCell* identity) {
  if (identity != identity_) {
    identity_ = identity;
    emit inputsChanged();
  }
}

void WelcomePageState::setNewIdentity(const QString& nickname) {
  startedName_ = playerName(nickname);
  if (identityService_ != nullptr) {
    identityService_->setIdentity(startedName_, kAvatarId);
  }
}

}  // namespace glimmora

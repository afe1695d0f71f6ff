// The identity cell is read only when the game starts, so the seat carries the uuid of the last
// press even if the dialog stayed open for a while.
#include "glimmora_client/ui/welcome/welcome_page_state.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/game/seat_names.h"
#include "glimmora_client/ui/welcome/single_player_seats.h"

namespace glimmora {
namespace {

const QString kDefaultName = QStringLiteral("Player 1");
const QString kAvatarId = QStringLiteral("avatar_1");

}  // namespace

WelcomePageState::WelcomePageState(QObject* parent) : QObject(parent) {
  // The bots' names of the saved game follow the language.
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->installEventFilter(this);
  }
}

bool WelcomePageState::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
    emit savedGameChanged();
  }
  return QObject::eventFilter(watched, event);
}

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

void WelcomePageState::continueSavedGame() {
  if (savedGames_ == nullptr || !savedGames_->save() || identity_ == nullptr) {
    return;
  }
  const std::vector<PlayerIdentity>& seats = savedGames_->save()->state.players().items();
  // A save always seats a person: its reader refuses one that does not.
  auto person = std::find_if(seats.begin(), seats.end(),
                             [](const PlayerIdentity& seat) { return !seat.isBot(); });
  identity_->setIdentity(*person);
  emit savedGameRequested(seatsData(seats));
}

void WelcomePageState::setSavedGames(SavedGameCell* savedGames) {
  if (savedGames == savedGames_) {
    return;
  }
  if (savedGames_ != nullptr) {
    disconnect(savedGames_, nullptr, this, nullptr);
  }
  savedGames_ = savedGames;
  if (savedGames != nullptr) {
    connect(savedGames, &SavedGameCell::saveChanged, this, &WelcomePageState::savedGameChanged);
  }
  emit inputsChanged();
  emit savedGameChanged();
}

QString WelcomePageState::savedOpponents() const {
  QStringList names;
  if (savedGames_ != nullptr && savedGames_->save()) {
    for (const PlayerIdentity& seat : savedGames_->save()->state.players()) {
      if (seat.isBot()) {
        names.append(seatDisplayName(seat));
      }
    }
  }
  //: Between the names of a saved game's opponents.
  return names.join(tr("、"));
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

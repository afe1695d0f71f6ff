// The identity cell is read only when the game starts, so the seat carries the uuid of the last
// press even if the dialog stayed open for a while.
#include "glimmora_client/ui/welcome/welcome_page_state.h"

#include <QDebug>
#include <QUuid>
#include <stdexcept>

#include "glimmora_client/repository/local_game_save.h"
#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/welcome/setup_rules.h"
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

// The identity comes first, so whoever answers botSetupRequested already finds the new playerName.
void WelcomePageState::startSinglePlayer(const QString& nickname) {
  setNewIdentity(nickname);
  emit botSetupRequested();
}

void WelcomePageState::startMultiplayer(const QString& nickname) {
  setNewIdentity(nickname);
}

QString WelcomePageState::problemWith(int people, const QStringList& names, int bots) const {
  // Keeps the count given to first() below within the list. The empty list makes setupProblem
  // answer with its seat-count message.
  if (people < 1 || people - 1 > names.size()) {
    return setupProblem({}, bots);
  }
  // The local player goes in front, so the seat numbers in a message match the table: names[0] is
  // player 2.
  return setupProblem(QStringList{startedName_} + names.first(people - 1), bots);
}

// Each check returns before anything is remembered or sent, so a refused start leaves the stored
// setup as it was and only logs a warning.
void WelcomePageState::startGame(int people, const QStringList& names, int bots,
                                 const QStringList& difficulties, int turnSeconds) {
  if (identity_ == nullptr || !identity_->hasIdentity()) {
    qWarning().noquote() << "Game Error: no local player to seat";
    return;
  }
  if (!isLocalTurnLength(turnSeconds)) {
    qWarning().noquote() << "Game Error: no turn length of" << turnSeconds << "s";
    return;
  }
  const QString problem = problemWith(people, names, bots);
  // The loop below indexes `difficulties` up to `bots`, so a shorter list must stop here; a
  // negative count is already refused by problemWith.
  if (!problem.isEmpty() || bots > difficulties.size()) {
    qWarning().noquote() << "Game Error:"
                         << (problem.isEmpty() ? "a bot without a difficulty" : problem);
    return;
  }
  // The uuid comes from the identity cell as it is now, the name from the last start.
  std::vector<std::pair<std::string, std::string>> seated{
      {identity_->identity()->uuid(), startedName_.toStdString()}};
  for (int i = 0; i + 1 < people; ++i) {
    // The other people have no stored identity and get a new uuid for each game. Their names are
    // trimmed, which is the form setupProblem checked.
    seated.emplace_back(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
                        names[i].trimmed().toStdString());
  }
  std::vector<BotDifficulty> levels;
  std::vector<PlayerIdentity> seats;
  // An invalid_argument from either step ends as a warning instead of leaving this method, which
  // QML calls.
  try {
    for (int i = 0; i < bots; ++i) {
      levels.push_back(botDifficultyFromName(difficulties[i].toStdString()));
    }
    seats = localGameSeats(seated, levels);
  } catch (const std::invalid_argument& error) {
    qWarning().noquote() << "Game Error:" << error.what();
    return;
  }
  // Optional: without a notifier the game still starts, but the choices are not kept. The lists
  // are stored uncut, so names and difficulties beyond the chosen counts survive.
  if (gameSetup_ != nullptr) {
    gameSetup_->remember({.people = people,
                          .names = names,
                          .bots = bots,
                          .difficulties = difficulties,
                          .turnSeconds = turnSeconds});
  }
  emit gameRequested(seatsData(seats), turnSeconds);
}

void WelcomePageState::setGameSetup(GameSetupNotifier* gameSetup) {
  if (gameSetup != gameSetup_) {
    gameSetup_ = gameSetup;
    emit inputsChanged();
  }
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

// Both ways to start come through here. The name is stored and announced even without an identity
// service; the identity cell is not touched directly, and startGame refuses to go on while it is
// empty.
void WelcomePageState::setNewIdentity(const QString& nickname) {
  startedName_ = playerName(nickname);
  emit playerNameChanged();
  if (identityService_ != nullptr) {
    identityService_->setIdentity(startedName_, kAvatarId);
  }
}

}  // namespace glimmora

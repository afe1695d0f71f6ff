/*
 * Decides when the person's last move can be taken back and passes the request to the local game.
 * control() sets the game and leaves the button disabled until update() finds a move to take back;
 * takeBack() then acts on the flag update() last stored.
 */
#include "glimmora_client/ui/game/game_take_back.h"

#include <algorithm>

#include "glimmora_client/repository/local_game_repository.h"

namespace glimmora {

int peopleAmong(const std::vector<PlayerIdentity>& seats) {
  return static_cast<int>(std::count_if(seats.begin(), seats.end(),
                                        [](const PlayerIdentity& seat) { return !seat.isBot(); }));
}

bool isOnePersonAgainstBots(const std::vector<PlayerIdentity>& seats) {
  return peopleAmong(seats) == 1 && seats.size() > 1;
}

void GameTakeBack::control(LocalGameRepository* game, const std::vector<PlayerIdentity>& seats,
                           std::optional<PlayerIdentity> person) {
  game_ = game;
  offered_ = isOnePersonAgainstBots(seats);
  person_ = std::move(person);
  enabled_ = false;
  emit changed();
}

void GameTakeBack::update(bool idle) {
  // offered() must stay first: it establishes that game_ is not null before canTakeBack is called
  // on it.
  const bool enabled = offered() && idle && person_ && game_->canTakeBack(person_->uuid());
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  emit changed();
}

void GameTakeBack::takeBack() {
  if (enabled_) {
    emit takingBack();
    game_->takeBack(person_->uuid());
  }
}

}  // namespace glimmora

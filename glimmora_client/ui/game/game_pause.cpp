/*
 * Combines three separate reasons to pause into one value: each setter ignores an unchanged flag,
 * otherwise stores it and calls apply(), which passes paused() to the local game, if there is one,
 * and notifies the view.
 */
#include "glimmora_client/ui/game/game_pause.h"

#include "glimmora_client/repository/local_game_repository.h"

namespace glimmora {

void GamePause::control(LocalGameRepository* game) {
  game_ = game;
  // Without a game the overlay closes, while covered_ and handingOver_ persist and hold the next
  // game at once.
  overlayOpen_ = overlayOpen_ && game != nullptr;
  apply();
}

void GamePause::setOverlayOpen(bool open) {
  // Without a local game there is no overlay to open.
  open = open && game_ != nullptr;
  if (open == overlayOpen_) {
    return;
  }
  overlayOpen_ = open;
  apply();
}

void GamePause::setCovered(bool covered) {
  if (covered == covered_) {
    return;
  }
  covered_ = covered;
  apply();
}

void GamePause::setHandingOver(bool handingOver) {
  if (handingOver == handingOver_) {
    return;
  }
  handingOver_ = handingOver;
  apply();
}

void GamePause::apply() {
  if (game_ != nullptr) {
    game_->setPaused(paused());
  }
  emit changed();
}

}  // namespace glimmora

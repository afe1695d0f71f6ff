// The publishing rule of every game repository.
#include "glimmora_client/repository/game_repository.h"

namespace glimmora {

void IGameRepository::publishState(const GameState& state) {
  publishSignal([this, state] { emit stateReceived(state); });
}

void IGameRepository::publishSignal(std::function<void()> emitSignal) {
  // Queued calls on one receiver run in the order they were posted.
  QMetaObject::invokeMethod(
      this,
      [this, emitSignal = std::move(emitSignal)] {
        if (!disposed_) {
          emitSignal();
        }
      },
      Qt::QueuedConnection);
}

}  // namespace glimmora

// The source holds the viewing seat; this part only decides when it changes.
#include "glimmora_client/ui/game/seat_hand_over.h"

#include "glimmora_client/ui/game/seat_names.h"

namespace glimmora {

bool SeatHandOver::follow(const std::optional<GameState>& shown) {
  if (!source_.isSharedScreen() || !shown || shown->status() != GameStatus::playing) {
    return false;
  }
  const PlayerIdentity* atTurn = shown->seatAtTurn();
  if (atTurn == nullptr || atTurn->isBot()) {
    return false;
  }
  const std::optional<PlayerIdentity> viewer = source_.localIdentity();
  // Both cases mean there is nothing new to cover, so the same turn shown in several states raises
  // the cover once.
  if ((viewer && viewer->uuid() == atTurn->uuid()) || (next_ && next_->uuid() == atTurn->uuid())) {
    return false;
  }
  // Set before the view is cleared, so covering() is already true for anything that reacts to
  // setViewer.
  next_ = *atTurn;
  source_.setViewer(std::nullopt);
  emit changed();
  return true;
}

void SeatHandOver::ready() {
  if (!next_) {
    return;
  }
  // The exchange empties next_ before setViewer runs, so the cover already counts as down when the
  // view changes.
  source_.setViewer(std::exchange(next_, std::nullopt));
  emit changed();
}

QString SeatHandOver::nextName() const {
  return next_ ? seatDisplayName(*next_) : QString();
}

}  // namespace glimmora

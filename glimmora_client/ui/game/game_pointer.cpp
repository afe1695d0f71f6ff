/*
 * Tracks what the pointer rests on: one enlarged card, or one opponent with a snapshot of its
 * holdings. The two exclude each other, since opening a detail clears the card and hoverCard
 * refuses a new one while a detail is open. Hover, leave and click on opponents all end in
 * openOpponentDetail or closeOpponentDetail, and opponentPinned_ decides whether hover and leave
 * still count.
 */
#include "glimmora_client/ui/game/game_pointer.h"

#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/game/seat_names.h"

namespace glimmora {

GamePointer::GamePointer(const GameSource& source, QObject* parent)
    : QObject(parent), source_(source) {}

void GamePointer::hoverCard(const QString& cardId) {
  if (!hoveredOpponentId_.isEmpty() || cardId == hoveredCardId_) {
    return;
  }
  const std::optional<GameState>& state = source_.state();
  if (!state || !source_.findCard(*state, cardId.toStdString())) {
    return;
  }
  hoveredCardId_ = cardId;
  emit cardHoverChanged();
}

void GamePointer::clearHover(const QString& cardId) {
  // A late leave from card A, arriving after the pointer entered card B, names A and so leaves B
  // enlarged.
  if (hoveredCardId_.isEmpty() || (!cardId.isEmpty() && hoveredCardId_ != cardId)) {
    return;
  }
  hoveredCardId_.clear();
  emit cardHoverChanged();
}

void GamePointer::forgetGoneCard(const std::optional<GameState>& state) {
  if (!hoveredCardId_.isEmpty() &&
      (!state || !source_.findCard(*state, hoveredCardId_.toStdString()))) {
    clearHover();
  }
}

void GamePointer::hoverOpponent(const QString& uuid) {
  if (!opponentPinned_) {
    openOpponentDetail(uuid);
  }
}

void GamePointer::leaveOpponent() {
  if (!opponentPinned_) {
    closeOpponentDetail();
  }
}

void GamePointer::toggleOpponent(const QString& uuid) {
  if (opponentPinned_ && hoveredOpponentId_ == uuid) {
    opponentPinned_ = false;
    closeOpponentDetail();
    return;
  }
  // The detail already open from resting on this opponent is kept as captured.
  if (hoveredOpponentId_ != uuid) {
    // With another opponent pinned, a click captures the new one here and the pin moves along.
    openOpponentDetail(uuid);
  }
  // Without a state openOpponentDetail changes nothing, so an empty id means there is no detail to
  // pin.
  opponentPinned_ = !hoveredOpponentId_.isEmpty();
}

void GamePointer::openOpponentDetail(const QString& uuid) {
  const std::optional<GameState>& state = source_.state();
  if (!state) {
    return;
  }
  const PlayerState* player = state->playerState(uuid.toStdString());
  hoveredOpponentId_ = uuid;
  QVariant detail;
  // Captured now and not refreshed while the pointer stays.
  if (player != nullptr) {
    QVariantMap holdings = holdingsData(*player, [](const GlimmoraCard&) { return false; });
    // The id serves as the name unless a seat with the same uuid supplies a display name.
    holdings.insert("name", QString::fromStdString(player->playerId()));
    for (const PlayerIdentity& seat : source_.seats(state)) {
      if (seat.uuid() == player->playerId()) {
        holdings.insert("name", seatDisplayName(seat));
      }
    }
    detail = holdings;
  }
  opponentDetail_ = detail;
  // Comes after hoveredOpponentId_ is set, so a hoverCard call made in answer to cardHoverChanged
  // is already refused.
  clearHover();
  emit opponentHoverChanged();
}

void GamePointer::closeOpponentDetail() {
  if (hoveredOpponentId_.isEmpty() && opponentDetail_.isNull()) {
    return;
  }
  hoveredOpponentId_.clear();
  opponentDetail_ = QVariant();
  emit opponentHoverChanged();
}

}  // namespace glimmora

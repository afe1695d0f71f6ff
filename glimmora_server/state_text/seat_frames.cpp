// Views are written only for the seats the state hides something from, and seats that see the
// same view share its frame.
#include "glimmora_server/state_text/seat_frames.h"

#include "glimmora_shared/logic/utils/hidden_cards.h"

namespace glimmora {

// Writes the whole state first, then goes through the seats and writes a view when the first seat
// that needs it comes up.
template <class Write>
SeatFrames SeatFrameWriter::frames(const GameState& state, Write write) {
  SeatFrames frames{write(whole_, state), {}};
  const std::size_t seats = state.playerStates().size();
  std::array<OutgoingMessage, kMaxSeats + 1> written;
  for (std::size_t seat = 0; seat < seats && seat < kMaxSeats; ++seat) {
    if (!hidesCardsFrom(state, seat)) {
      continue;
    }
    // The first seat with something hidden fills the list with the whole frame, so seats that see
    // everything, before or after it, need no entry of their own.
    if (frames.bySeat.empty()) {
      frames.bySeat.assign(seats, frames.whole.frame);
    }
    // A seat with pile reservations, say seat 2, gets view 3; the others that are denied something
    // share view 0.
    const std::size_t view = state.playerStates()[seat].reservedFromPile().empty() ? 0 : 1 + seat;
    // `written` lasts for this one state, while `views_` lives on with its kept text for the next;
    // a writer is made when its view is first needed.
    if (!written[view]) {
      if (!views_[view]) {
        views_[view] = std::make_unique<StateWriter>();
      }
      written[view] = write(*views_[view], stateSeenBy(state, seat)).frame;
    }
    frames.bySeat[seat] = written[view];
  }
  return frames;
}

SeatFrames SeatFrameWriter::update(const GameState& state, std::string_view players,
                                   std::chrono::milliseconds turnEndsIn, std::string_view more) {
  return frames(state, [&](StateWriter& writer, const GameState& seen) {
    return gameUpdateFrame(writer, seen, players, turnEndsIn, more);
  });
}

SeatFrames SeatFrameWriter::started(const GameState& state, int turnSeconds,
                                    std::string_view players, std::chrono::milliseconds turnEndsIn,
                                    std::string_view more) {
  return frames(state, [&](StateWriter& writer, const GameState& seen) {
    return gameStartedFrame(writer, seen, turnSeconds, players, turnEndsIn, more);
  });
}

}  // namespace glimmora

// A state's frames for each seat of a game: the whole state's frame, which the game's record
// keeps, and for a seat from whom the state hides cards (another seat's reservations from a
// pile) the frame of what that seat may see. A state that hides nothing from anyone, as most
// do, is written once and its one frame goes to every seat.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "glimmora_server/state_text/game_frames.h"

namespace glimmora {

struct SeatFrames {
  StateFrame whole;
  // Empty when every seat may see the whole state; otherwise one frame per seat.
  std::vector<OutgoingMessage> bySeat;

  const OutgoingMessage& forSeat(std::size_t seat) const {
    return seat < bySeat.size() ? bySeat[seat] : whole.frame;
  }
};

class SeatFrameWriter {
 public:
  static constexpr std::size_t kMaxSeats = 4;

  // `more`: as gameUpdateFrame's and gameStartedFrame's.
  SeatFrames update(const GameState& state, std::string_view players,
                    std::chrono::milliseconds turnEndsIn, std::string_view more = {});
  SeatFrames started(const GameState& state, int turnSeconds, std::string_view players,
                     std::chrono::milliseconds turnEndsIn, std::string_view more = {});

 private:
  // `write(writer, state)` gives one frame of the message.
  template <class Write>
  SeatFrames frames(const GameState& state, Write write);

  StateWriter whole_;
  // The writers of the views, each kept for its own view so that its kept lists go on matching
  // the next state's: [0] the view of every seat that reserved nothing from a pile (everyone's
  // pile reservations hidden), [1 + seat] the view of a seat with pile reservations of its own.
  std::array<std::unique_ptr<StateWriter>, kMaxSeats + 1> views_;
};

}  // namespace glimmora

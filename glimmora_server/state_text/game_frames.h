// The frames that carry a game's state to its players, written with the state's text made once:
// byte for byte what makeMessage("game_update" / "game_started", ...) gives, and the state's
// text inside the frame shared with the game's record.
#pragma once

#include <chrono>
#include <string_view>

#include "glimmora_server/protocol.h"
#include "glimmora_server/state_text/state_text.h"

namespace glimmora {

struct StateFrame {
  OutgoingMessage frame;
  // The state's text, inside frame.
  SharedStateText state;
};

// {"type":"game_update","data":{"state":...,"players":...,"turnEndsInMs":...}}; `players` is
// playersText(seats), `turnEndsIn` the time the turn has left as the server counts it (0 once
// the game is over). `more` is written after them as it is: further members, each with its
// leading comma.
StateFrame gameUpdateFrame(StateWriter& writer, const GameState& state, std::string_view players,
                           std::chrono::milliseconds turnEndsIn, std::string_view more = {});
// {"type":"game_started","data":{"initialState":...,"settings":{"turnDuration":...},
// "players":...,"turnEndsInMs":...}}
StateFrame gameStartedFrame(StateWriter& writer, const GameState& state, int turnSeconds,
                            std::string_view players, std::chrono::milliseconds turnEndsIn,
                            std::string_view more = {});

}  // namespace glimmora

// One string per frame, reserved once at about the size of the last state written.
#include "glimmora_server/state_text/game_frames.h"

#include <algorithm>
#include <cstdint>

#include "glimmora_server/state_text/json_text.h"

namespace glimmora {

namespace {

// Room for a state of a four-player game late on; a larger one grows the string once.
constexpr std::size_t kStateBytesReserved = 8 * 1024;

// The state is written straight into the frame between `head` and what `appendRest` adds, and its
// place is kept as an offset and a length. A pointer into the string would not do, because the
// string may move if it outgrows its reserve.
template <class AppendRest>
StateFrame frameWith(StateWriter& writer, const GameState& state, std::string_view head,
                     AppendRest appendRest) {
  auto frame = std::make_shared<std::string>();
  frame->reserve(kStateBytesReserved);
  *frame += head;
  std::size_t stateAt = frame->size();
  writer.append(*frame, state);
  std::size_t stateBytes = frame->size() - stateAt;
  appendRest(*frame);
  // The view is taken once nothing more is appended, since a later reallocation would leave it
  // dangling. The frame and the state's record share one string, so either alone keeps the text
  // alive.
  std::string_view text = std::string_view(*frame).substr(stateAt, stateBytes);
  return StateFrame{frame, SharedStateText{frame, text}};
}

void appendTurnEnd(std::string& out, std::chrono::milliseconds turnEndsIn) {
  out += R"(,"turnEndsInMs":)";
  // A turn already past its end is written as 0: a count of -20 becomes 0.
  json_text::appendInt(out, std::max<std::int64_t>(turnEndsIn.count(), 0));
}

}  // namespace

StateFrame gameUpdateFrame(StateWriter& writer, const GameState& state, std::string_view players,
                           std::chrono::milliseconds turnEndsIn, std::string_view more) {
  return frameWith(writer, state, R"({"type":"game_update","data":{"state":)",
                   [&](std::string& out) {
                     out += R"(,"players":)";
                     // `players` goes in unescaped, so it must already be JSON text.
                     out += players;
                     appendTurnEnd(out, turnEndsIn);
                     out += more;
                     // Closes "data" and the message, both opened in the head; the state closes
                     // its own brace.
                     out += "}}";
                   });
}

StateFrame gameStartedFrame(StateWriter& writer, const GameState& state, int turnSeconds,
                            std::string_view players, std::chrono::milliseconds turnEndsIn,
                            std::string_view more) {
  return frameWith(writer, state, R"({"type":"game_started","data":{"initialState":)",
                   [&](std::string& out) {
                     out += R"(,"settings":{"turnDuration":)";
                     json_text::appendInt(out, turnSeconds);
                     out += R"(},"players":)";
                     out += players;
                     appendTurnEnd(out, turnEndsIn);
                     out += more;
                     out += "}}";
                   });
}

}  // namespace glimmora

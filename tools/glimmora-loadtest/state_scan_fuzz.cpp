// libFuzzer target: bytes read by a load client as a server frame, and the move it then plays.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "quick_move.h"
#include "state_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    std::optional<glimmora::loadtest::ScannedState> state =
        glimmora::loadtest::scanStateFrame(text, "p0");
    if (state && state->onTurn) {
      glimmora::loadtest::quickMove(*state, "p0");
    }
  } catch (const std::runtime_error&) {
  }
  return 0;
}

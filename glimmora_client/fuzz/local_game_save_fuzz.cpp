// Arbitrary bytes as the local save: the reader either gives a save or refuses with a
// std::exception, never crashes; a save it gives writes and reads back equal, and its piles and
// state hold every card once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "glimmora_client/repository/local_game_save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glimmora;
  LocalGameSave save;
  try {
    save = decodeLocalGameSave(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  if (!(decodeLocalGameSave(encodeLocalGameSave(save)) == save)) {
    std::abort();
  }
  checkPilesAgainstState(save.state, save.piles);
  return 0;
}

// libFuzzer target: the input is a script of messages from up to three clients (see
// fuzz_script.h), run against real sessions and rooms without sockets.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "glimmora_server/fuzz/fuzz_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glimmora::fuzz::runScript(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

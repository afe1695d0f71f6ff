// libFuzzer target, structured: a whole scripted game whose text fields the input replaces with
// multi-byte, invalid and control text at the lengths around the server's limits.
#include <cstddef>
#include <cstdint>

#include "glimmora_server/fuzz/fuzz_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glimmora::fuzz::runTextVariations(data, size);
  return 0;
}

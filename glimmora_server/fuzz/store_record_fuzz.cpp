// libFuzzer target: bytes read as a game record from the data file.
#include <cstddef>
#include <cstdint>

#include "glimmora_server/fuzz/fuzz_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glimmora::fuzz::readRecord(data, size);
  return 0;
}

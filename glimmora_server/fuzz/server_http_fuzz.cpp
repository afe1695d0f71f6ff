// libFuzzer target: the input is what a client sends on a plain HTTP connection (requests,
// pipelined or not, with bodies, chunks, trailers and upgrades), read and answered as the
// server's HTTP session does (see answerHttpBytes).
#include <cstddef>
#include <cstdint>

#include "glimmora_server/fuzz/fuzz_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glimmora::fuzz::answerHttpBytes(data, size);
  return 0;
}

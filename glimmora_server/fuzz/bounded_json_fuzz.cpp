// libFuzzer target: a nesting bound and a text, read by the server's JSON reader and by the
// library's parser, which must agree.
#include <cstddef>
#include <cstdint>

#include "glimmora_server/fuzz/fuzz_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glimmora::fuzz::compareJsonReaders(data, size);
  return 0;
}

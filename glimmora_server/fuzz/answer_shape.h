// The shape every answer of the server must have, read without building its tree: one JSON
// object, nested at most `maxDepth` deep, whose members include a string "type" and a "data".
// Built without the fuzzer's instrumentation: what the checks do is not what the fuzzer should
// steer by, and the JSON library's reader instrumented took half of each run's time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace glimmora::fuzz {

// The answer's "type", or nothing when `text` does not have that shape.
std::optional<std::string> answerType(std::string_view text, std::size_t maxDepth);

}  // namespace glimmora::fuzz

// glimmora-engine: reads one JSON request per line on standard input and writes one JSON answer
// per line on standard output, flushing after each.
#include <iostream>
#include <string>

#include "engine_protocol.h"

int main() {
  std::ios::sync_with_stdio(false);
  glimmora::EngineProtocol protocol;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string answer = protocol.handleLine(line);
    if (!answer.empty()) {
      std::cout << answer << '\n' << std::flush;
    }
  }
  return 0;
}

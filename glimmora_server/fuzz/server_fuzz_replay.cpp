// Runs every file under the given folders through every fuzz entry point once: the seed corpus
// as a quick test, and a way to replay a finding without libFuzzer. Exits 0 when nothing broke
// (a broken rule aborts).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "glimmora_server/fuzz/fuzz_script.h"

int main(int argc, char** argv) {
  std::size_t files = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
      if (!entry.is_regular_file()) {
        continue;
      }
      std::ifstream file(entry.path(), std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      glimmora::fuzz::runScript(bytes);
      const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
      glimmora::fuzz::runTextVariations(data, bytes.size());
      glimmora::fuzz::readRecord(data, bytes.size());
      glimmora::fuzz::compareJsonReaders(data, bytes.size());
      glimmora::fuzz::answerHttpBytes(data, bytes.size());
      ++files;
    }
  }
  std::printf("%zu inputs replayed\n", files);
  return files == 0 ? 1 : 0;
}

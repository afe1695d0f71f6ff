// Log lines to standard error, with a UTC timestamp.
#include "glimmora_server/server_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace glimmora {

namespace {

void writeToStderr(std::string_view line) {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
  std::fprintf(stderr, "%s.%03lldZ %.*s\n", stamp, static_cast<long long>(millis),
               static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

}  // namespace

ServerLog::ServerLog(Sink sink) : sink_(sink ? std::move(sink) : Sink(writeToStderr)) {}

void ServerLog::write(std::string_view line) {
  std::lock_guard lock(mutex_);
  sink_(line);
}

std::string ServerLog::quote(std::string_view value, std::size_t maxBytes) {
  std::string out = "\"";
  for (std::size_t i = 0; i < value.size() && i < maxBytes; ++i) {
    unsigned char c = static_cast<unsigned char>(value[i]);
    out += (c < 0x20 || c == 0x7f || c == '"' || c == '\\') ? '?' : static_cast<char>(c);
  }
  if (value.size() > maxBytes) {
    out += "...";
  }
  out += '"';
  return out;
}

}  // namespace glimmora

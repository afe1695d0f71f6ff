// The writer takes everything waiting at once: under load that is one write for many lines;
// a line alone waits at most the gathering time.
#include "glimmora_server/batched_log_writer.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>

namespace glimmora {

namespace {

// How long the writer waits for more lines after the first.
constexpr auto kGather = std::chrono::milliseconds(20);
// Written at once, without waiting out the gathering time.
constexpr std::size_t kFullBatch = 64 * 1024;
// Callers wait beyond this: a descriptor nobody drains must not fill the memory.
constexpr std::size_t kMostWaiting = 1024 * 1024;

void appendStamped(std::string& out, std::string_view line) {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[40];
  std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
  out.append(stamp, length);
  out += '.';
  out += static_cast<char>('0' + millis / 100);
  out += static_cast<char>('0' + millis / 10 % 10);
  out += static_cast<char>('0' + millis % 10);
  out += "Z ";
  out += line;
  out += '\n';
}

// All of it, unless the descriptor fails; then the rest is dropped, as a failed write drops it.
void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

BatchedLogWriter::BatchedLogWriter(int fd) : fd_(fd), writer_([this] { run(); }) {}

BatchedLogWriter::~BatchedLogWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  lines_.notify_one();
  writer_.join();
}

void BatchedLogWriter::append(std::string_view line) {
  std::unique_lock lock(mutex_);
  room_.wait(lock, [&] { return waiting_.size() < kMostWaiting; });
  bool first = waiting_.empty();
  appendStamped(waiting_, line);
  // Only the first line wakes the writer: the ones after it are gathered while it waits.
  if (first || waiting_.size() >= kFullBatch) {
    lines_.notify_one();
  }
}

void BatchedLogWriter::run() {
  std::unique_lock lock(mutex_);
  std::string batch;
  while (true) {
    lines_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    lines_.wait_for(lock, kGather, [&] { return stopping_ || waiting_.size() >= kFullBatch; });
    if (waiting_.empty() && stopping_) {
      return;
    }
    batch.clear();
    batch.swap(waiting_);
    room_.notify_all();
    lock.unlock();
    writeAll(fd_, batch);
    lock.lock();
  }
}

}  // namespace glimmora

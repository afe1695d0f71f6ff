// The batched log loses no line, splits none, keeps each writer's order, stamps every line, and
// writes a line that comes alone without waiting for more.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "glimmora_server/batched_log_writer.h"

namespace glimmora {
namespace {

// A pipe whose read end is drained by a thread into `text`.
class DrainedPipe {
 public:
  DrainedPipe() {
    if (pipe2(ends_, O_CLOEXEC) != 0) {
      throw std::runtime_error("pipe failed");
    }
    reader_ = std::thread([this] {
      char chunk[4096];
      ssize_t got = 0;
      while ((got = ::read(ends_[0], chunk, sizeof chunk)) > 0) {
        std::lock_guard lock(mutex_);
        text_.append(chunk, static_cast<std::size_t>(got));
      }
    });
  }
  ~DrainedPipe() {
    all();
    ::close(ends_[0]);
  }

  int writeEnd() const { return ends_[1]; }
  void closeWriteEnd() {
    if (ends_[1] >= 0) {
      ::close(ends_[1]);
      ends_[1] = -1;
    }
  }
  // Everything written, once the write end is closed.
  std::string all() {
    closeWriteEnd();
    if (reader_.joinable()) {
      reader_.join();
    }
    return text_;
  }
  std::string sofar() {
    std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  int ends_[2] = {-1, -1};
  std::mutex mutex_;
  std::string text_;
  std::thread reader_;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    EXPECT_NE(end, std::string::npos) << "the text ends mid-line";
    if (end == std::string::npos) {
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

TEST(BatchedLogWriter, EveryLineOfManyWritersArrivesWholeStampedAndInEachWritersOrder) {
  DrainedPipe pipe;
  constexpr int kWriters = 4;
  // Together well past what callers may leave waiting, so some of them wait for the writer.
  constexpr int kLinesEach = 20000;
  {
    BatchedLogWriter log(pipe.writeEnd());
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
      writers.emplace_back([&log, w] {
        for (int i = 0; i < kLinesEach; ++i) {
          log.append("writer " + std::to_string(w) + " line " + std::to_string(i) + " " +
                     std::string(static_cast<std::size_t>(i % 50), 'x'));
        }
      });
    }
    for (std::thread& writer : writers) {
      writer.join();
    }
  }
  std::vector<std::string> lines = linesOf(pipe.all());
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kWriters * kLinesEach));
  const std::regex shape(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z writer (\d) line (\d+) x*)");
  std::vector<int> next(kWriters, 0);
  for (const std::string& line : lines) {
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(line, parts, shape)) << line;
    int writer = std::stoi(parts[1]);
    EXPECT_EQ(std::stoi(parts[2]), next[static_cast<std::size_t>(writer)]++) << line;
  }
}

TEST(BatchedLogWriter, ALineAloneIsWrittenWhileTheLogLivesOn) {
  DrainedPipe pipe;
  BatchedLogWriter log(pipe.writeEnd());
  log.append("listening on 127.0.0.1:1");
  // A bound far past the gathering time, not a measure of it: whoever starts the server waits
  // for this line to learn its port.
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (pipe.sofar().find("listening on 127.0.0.1:1\n") == std::string::npos &&
         std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(pipe.sofar().ends_with("Z listening on 127.0.0.1:1\n")) << pipe.sofar();
}

}  // namespace
}  // namespace glimmora

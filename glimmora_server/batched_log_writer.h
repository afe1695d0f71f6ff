// Log lines written to a file descriptor in batches by a thread of their own: a line costs its
// caller a copy into a buffer, not a system call that wakes whoever reads the other end.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace glimmora {

class BatchedLogWriter {
 public:
  // Writes to `fd` (standard error for the server), which it does not close.
  explicit BatchedLogWriter(int fd);
  // Writes what is still waiting, then ends the thread.
  ~BatchedLogWriter();
  BatchedLogWriter(const BatchedLogWriter&) = delete;
  BatchedLogWriter& operator=(const BatchedLogWriter&) = delete;

  // Adds the line, stamped with the time now. When the descriptor does not take what waits
  // (nobody reads the pipe), the caller waits here, as it would in a direct write.
  void append(std::string_view line);

 private:
  void run();

  const int fd_;
  std::mutex mutex_;
  // The writer waits for a first line, then a short while for more.
  std::condition_variable lines_;
  // Callers wait while too much waits.
  std::condition_variable room_;
  std::string waiting_;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace glimmora

// A one-line progress bar redrawn in place on a terminal.
#pragma once

#include <cstdio>
#include <mutex>

namespace glimmora {

class ProgressBar {
 public:
  ProgressBar(std::FILE* out, int total) : out_(out), total_(total) {}

  // Thread-safe; draws "[#####.....]  12/200 games".
  void update(int done);
  // Clears the line.
  void finish();

 private:
  std::FILE* out_;
  int total_;
  int drawn_ = -1;
  std::mutex mutex_;
};

}  // namespace glimmora

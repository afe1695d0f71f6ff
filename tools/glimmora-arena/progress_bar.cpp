// Drawing the arena's progress bar.
#include "progress_bar.h"

#include <string>

namespace glimmora {

namespace {

constexpr int kWidth = 40;

}  // namespace

void ProgressBar::update(int done) {
  std::lock_guard lock(mutex_);
  // Games may report out of order; never draw the bar backwards.
  if (done <= drawn_) {
    return;
  }
  drawn_ = done;
  int filled = total_ > 0 ? done * kWidth / total_ : kWidth;
  std::string bar(static_cast<std::size_t>(filled), '#');
  bar.append(static_cast<std::size_t>(kWidth - filled), '.');
  std::fprintf(out_, "\r[%s] %d/%d games", bar.c_str(), done, total_);
  std::fflush(out_);
}

void ProgressBar::finish() {
  std::lock_guard lock(mutex_);
  if (drawn_ >= 0) {
    std::fprintf(out_, "\r\033[K");
    std::fflush(out_);
  }
}

}  // namespace glimmora

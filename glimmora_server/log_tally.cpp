// Lines in bursts, counts by kind in between.
#include "glimmora_server/log_tally.h"

namespace glimmora {

void LogTally::note(const std::string& kind, const std::string& line, Clock::time_point now) {
  std::string text;
  {
    std::lock_guard lock(mutex_);
    // Within the interval `line` is dropped and only its kind survives, to appear in the next
    // summary.
    if (now - lastLine_ < interval_) {
      ++counted_[kind];
      return;
    }
    lastLine_ = now;
    text = line + takeSummary();
  }
  // Written after the lock is released, so other threads can go on counting meanwhile.
  log_.write(text);
}

void LogTally::count(const std::string& kind) {
  std::lock_guard lock(mutex_);
  ++counted_[kind];
}

void LogTally::flush() {
  std::string summary;
  {
    std::lock_guard lock(mutex_);
    summary = takeSummary();
  }
  if (!summary.empty()) {
    log_.write(name_ + summary);
  }
}

// The caller holds mutex_. Taking the summary also clears the counts, so each event is reported
// once; the leading space lets it follow a line or the name directly.
std::string LogTally::takeSummary() {
  if (counted_.empty()) {
    return "";
  }
  std::string text = " (since the last line:";
  const char* separator = " ";
  for (const auto& [kind, count] : counted_) {
    text += separator + std::to_string(count) + " " + kind;
    separator = ", ";
  }
  counted_.clear();
  return text + ")";
}

}  // namespace glimmora

// A deadline that may move on every message at little cost. Its timer is armed once and left
// running while the deadline moves later; when it goes off early it waits again for the
// deadline then in force. A deadline that moves with every write or every turn would otherwise
// cancel one wait and start another each time. Used on one strand only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "glimmora_server/strand.h"

namespace glimmora {

class Deadline {
 public:
  using Clock = std::chrono::steady_clock;

  // `expired` runs on `strand` once a deadline passes that was neither moved nor cleared.
  Deadline(Strand strand, std::function<void()> expired);

  // The deadline is `length` from now, in place of any earlier one. `owner` (the object that
  // holds this one) is kept alive while the timer waits.
  void expiresAfter(Clock::duration length, std::shared_ptr<void> owner);
  // No deadline. The timer's wait lapses when it goes off; until then it keeps its owner.
  void clear();
  // No deadline, and the wait ends now, which lets the owner go.
  void cancel();

  std::optional<Clock::time_point> expiry() const { return deadline_; }

 private:
  void wait(Clock::time_point until, std::shared_ptr<void> owner);
  void onWait(boost::system::error_code error, std::uint64_t number, std::shared_ptr<void> owner);

  StrandTimer timer_;
  std::function<void()> expired_;
  std::optional<Clock::time_point> deadline_;
  // The number of the wait in force; a wait replaced or cancelled ends without effect.
  std::uint64_t wait_ = 0;
  bool waiting_ = false;
};

}  // namespace glimmora

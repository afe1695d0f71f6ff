// The timer behind a deadline, re-armed only when it goes off before the deadline.
#include "glimmora_server/deadline.h"

namespace glimmora {

Deadline::Deadline(Strand strand, std::function<void()> expired)
    : timer_(std::move(strand)), expired_(std::move(expired)) {}

void Deadline::expiresAfter(Clock::duration length, std::shared_ptr<void> owner) {
  deadline_ = Clock::now() + length;
  // A wait that goes off before the new deadline waits again; one that would go off after it
  // is replaced.
  if (!waiting_ || timer_.expiry() > *deadline_) {
    wait(*deadline_, std::move(owner));
  }
}

void Deadline::clear() {
  deadline_.reset();
}

void Deadline::cancel() {
  deadline_.reset();
  if (waiting_) {
    waiting_ = false;
    ++wait_;
    timer_.cancel();
  }
}

void Deadline::wait(Clock::time_point until, std::shared_ptr<void> owner) {
  std::uint64_t number = ++wait_;
  waiting_ = true;
  timer_.expires_at(until);
  timer_.async_wait([this, number, owner = std::move(owner)](boost::system::error_code error) {
    onWait(error, number, owner);
  });
}

void Deadline::onWait(boost::system::error_code error, std::uint64_t number,
                      std::shared_ptr<void> owner) {
  if (number != wait_) {
    return;
  }
  waiting_ = false;
  if (error || !deadline_) {
    return;
  }
  if (Clock::now() < *deadline_) {
    return wait(*deadline_, std::move(owner));
  }
  deadline_.reset();
  expired_();
}

}  // namespace glimmora

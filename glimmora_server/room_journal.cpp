// Saves handed to the store, their answers taken back onto the room's strand.
#include "glimmora_server/room_journal.h"

#include <boost/asio/post.hpp>

#include <utility>

#include "glimmora_server/server_log.h"
#include "glimmora_server/store/room_store.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

// Tells a save's outcome once; a save dropped unanswered (its answer destroyed uncalled) was not
// written.
class StoreOutcome {
 public:
  explicit StoreOutcome(RoomJournal::Stored stored) : stored_(std::move(stored)) {}
  ~StoreOutcome() { tell(false); }
  StoreOutcome(const StoreOutcome&) = delete;
  StoreOutcome& operator=(const StoreOutcome&) = delete;

  void tell(bool written) noexcept {
    RoomJournal::Stored stored = std::exchange(stored_, nullptr);
    if (stored) {
      try {
        stored(written);
      } catch (...) {
        // The listener's fault is its own: the store's thread goes on.
      }
    }
  }

 private:
  RoomJournal::Stored stored_;
};

}  // namespace

RoomJournal::RoomJournal(Strand strand, RoomStore* store, Log log, std::int64_t ownerRevision)
    : strand_(std::move(strand)),
      store_(store),
      log_(std::move(log)),
      ownerRevision_(ownerRevision) {}

void RoomJournal::commit(std::shared_ptr<void> owner, Change change) {
  if (store_ == nullptr) {
    StoreOutcome(std::move(change.stored)).tell(true);
    return finish(change, true);
  }
  RoomRecord record = std::move(change.record);
  auto outcome = std::make_shared<StoreOutcome>(std::move(change.stored));
  store_->save(std::move(record), ownerRevision_,
               [this, owner = std::move(owner), change = std::move(change),
                outcome = std::move(outcome)](std::optional<std::string> failure) mutable {
                 outcome->tell(!failure);
                 boost::asio::post(strand_,
                                   [this, owner = std::move(owner), change = std::move(change),
                                    failure = std::move(failure)] { onWritten(change, failure); });
               });
  // Set once the store has the record: its answer runs on this strand, so not before this.
  saving_ = true;
}

void RoomJournal::onWritten(const Change& change, const std::optional<std::string>& failure) {
  saving_ = false;
  if (failure) {
    log_("SAVING THE GAME FAILED: " + ServerLog::quote(*failure, 300));
  }
  finish(change, !failure);
  while (!saving_ && !waiting_.empty()) {
    Step work = std::move(waiting_.front());
    waiting_.pop_front();
    work();
  }
}

void RoomJournal::finish(const Change& change, bool written) {
  auto undo = [&change] {
    if (change.undo) {
      change.undo();
    }
  };
  guarded(change.what, change.asking.get(), undo, [&] {
    if (written || change.notSaved == nullptr) {
      change.tell();
    } else {
      undo();
      change.asking->answer(makeError(change.notSaved));
    }
  });
}

void RoomJournal::failed(const char* what, const std::exception* error) {
  log_(std::string("unexpected error ") + what +
       (error != nullptr ? ": " + ServerLog::quote(errorText(*error), 300) : std::string()));
}

}  // namespace glimmora

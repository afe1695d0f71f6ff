// The room store the server opens at start and closes at shutdown: an engine (store_engine.h)
// behind the interface the rooms save through, with the writer thread they share.
#pragma once

#include <chrono>
#include <memory>

#include "glimmora_server/store/room_store.h"
#include "glimmora_server/store/save_queue.h"
#include "glimmora_server/store/store_engine.h"

namespace glimmora {

class GameStore final : public RoomStore {
 public:
  using Playing = StoreEngine::Playing;

  // Takes the games the engine read and starts the writer.
  explicit GameStore(std::unique_ptr<StoreEngine> engine);

  // The games read at opening; taken once.
  Playing takePlaying() { return std::move(playing_); }
  void save(RoomRecord record, std::int64_t ownerRevision, Done done) override {
    queue_.push(std::move(record), ownerRevision, std::move(done));
  }
  // Waits until every save handed in so far is answered, at most `limit`; true when all are.
  bool flush(std::chrono::milliseconds limit) { return queue_.flush(limit); }
  // Server shutdown, once the drain's deadline has passed: the saves still waiting are dropped
  // unanswered, the one being written is finished but its answer dropped too, and later saves
  // are dropped at once. Returns when the writer has stopped, so that nothing of the store
  // reaches the rooms' event loop after this.
  void close() { queue_.close(); }

 private:
  std::unique_ptr<StoreEngine> engine_;
  Playing playing_;
  // Last, so that its writer stops before the engine goes.
  SaveQueue queue_;
};

}  // namespace glimmora

// The writer thread of the game store, whatever its engine: saves are written in the order the
// rooms handed them in, and the ones that wait while a batch is written go together into the
// next one (group commit), so a busy server makes fewer, larger commits and no save waits for
// more than one other commit. Between batches the engine gets its turn for upkeep.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "glimmora_server/store/room_store.h"
#include "glimmora_server/store/store_engine.h"

namespace glimmora {

class SaveQueue {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts the writer, which calls the engine's write and upkeep.
  explicit SaveQueue(StoreEngine& engine);
  // Finishes the saves handed in, then stops the writer (unless close() has stopped it).
  ~SaveQueue();
  SaveQueue(const SaveQueue&) = delete;
  SaveQueue& operator=(const SaveQueue&) = delete;

  void push(RoomRecord record, std::int64_t ownerRevision, RoomStore::Done done);
  // As GameStore::flush and GameStore::close.
  bool flush(std::chrono::milliseconds limit);
  void close();

 private:
  struct Job {
    RoomRecord record;
    std::int64_t ownerRevision;
    RoomStore::Done done;
  };
  void run();
  void write(std::deque<Job>& jobs);
  void answer(Job& job, std::optional<std::string> failure);
  void stop();

  StoreEngine& engine_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  // After close(): nobody is answered any more.
  bool closed_ = false;
  std::thread writer_;
};

}  // namespace glimmora

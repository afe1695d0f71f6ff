// The room store in an SQLite file: a writer thread of its own does every write, in the order
// the rooms handed them in. The saves that wait while it writes go together into its next
// transaction (group commit): each is answered once that transaction is committed, so a
// busy server makes fewer, larger commits and no save waits for more than one other commit.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "glimmora_server/server_options.h"
#include "glimmora_server/store/room_store.h"
#include "glimmora_server/store/sqlite_database.h"

namespace glimmora {

class SqliteRoomStore final : public RoomStore {
 public:
  // What the file held of games still being played: the records that read back whole, and a
  // line for each that did not (which the server skips and leaves in the file).
  struct Playing {
    std::vector<RoomRecord> rooms;
    std::vector<std::string> skipped;
  };

  // Opens the data file (see openStoreDatabase; throws StoreError), reads the games still
  // being played and starts the writer.
  SqliteRoomStore(const std::string& path, const ServerLimits& limits);
  // Finishes the saves handed in, then stops the writer (unless close() has stopped it).
  ~SqliteRoomStore() override;

  // The games read at opening; taken once.
  Playing takePlaying() { return std::move(playing_); }

  void save(RoomRecord record, Done done) override;
  // Waits until every save handed in so far is done, at most `limit`; true when all are.
  bool flush(std::chrono::milliseconds limit);
  // Server shutdown, once the drain's deadline has passed: the saves still waiting are dropped
  // unanswered, the one being written is finished but its answer dropped too, and later saves
  // are dropped at once. Returns when the writer has stopped, so that nothing of the store
  // reaches the rooms' event loop after this.
  void close();

 private:
  struct Job {
    RoomRecord record;
    Done done;
  };
  void readPlaying(const ServerLimits& limits);
  // Deletes the finished and abandoned games older than their keeping time and gives their
  // pages back to the file system; failures are left for the next time.
  void deleteOldGames();
  void run();
  // Writes the jobs in one transaction and answers each.
  void write(std::deque<Job> jobs);

  std::unique_ptr<SqliteDatabase> db_;
  std::unique_ptr<SqliteStatement> upsert_;
  const std::chrono::milliseconds keepFinished_;
  std::chrono::steady_clock::time_point lastCleanUp_;
  Playing playing_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  // After close(): nobody is answered any more.
  bool closed_ = false;
  // Last, so that it starts after everything it uses exists.
  std::thread writer_;
};

}  // namespace glimmora

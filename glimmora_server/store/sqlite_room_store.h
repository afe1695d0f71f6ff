// The store's embedded engine, an SQLite file: each batch of saves is one transaction.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "glimmora_server/server_options.h"
#include "glimmora_server/store/sqlite_database.h"
#include "glimmora_server/store/store_engine.h"

namespace glimmora {

class SqliteRoomStore final : public StoreEngine {
 public:
  // Opens the data file (see openStoreDatabase; throws StoreError) and reads the games still
  // being played. Only this server opens the file: there is no other owner to fence off, and
  // the owner's revision is not kept.
  SqliteRoomStore(const std::string& path, const ServerLimits& limits);

  Playing takePlaying() override { return std::move(playing_); }
  // All or nothing: when one record cannot be written, none is.
  void write(std::vector<PendingSave>& batch) override;
  // Deletes the finished and abandoned games past their keeping time once an hour.
  std::chrono::steady_clock::time_point upkeep() override;

 private:
  void readPlaying(const ServerLimits& limits);
  // Deletes the finished and abandoned games older than their keeping time and gives their
  // pages back to the file system; failures are left for the next time.
  void deleteOldGames();

  std::unique_ptr<SqliteDatabase> db_;
  std::unique_ptr<SqliteStatement> upsert_;
  const std::chrono::milliseconds keepFinished_;
  std::chrono::steady_clock::time_point lastCleanUp_;
  Playing playing_;
};

}  // namespace glimmora

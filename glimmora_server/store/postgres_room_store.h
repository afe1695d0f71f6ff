// The store's engine that several servers can share, a PostgreSQL database: one connection,
// used by the store's writer thread alone, writes each batch of saves as one pipeline in one
// transaction, a single round trip. Each save is fenced by its owner's revision.
//
// A connection lost during play fails every save until it is back, so that moves are refused
// (never acknowledged unsaved), as a full disk refuses them; meanwhile the writer reconnects
// with a back-off from 0.1 s doubling to 3 s.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "glimmora_server/server_options.h"
#include "glimmora_server/store/postgres_address.h"
#include "glimmora_server/store/postgres_connection.h"
#include "glimmora_server/store/store_engine.h"

namespace glimmora {

class PostgresRoomStore final : public StoreEngine {
 public:
  // Writes one line about the connection to the server's log, from the writer thread.
  using Log = std::function<void(const std::string& line)>;

  // Connects, checks and migrates the schema (see preparePostgresSchema) and reads the games
  // still being played. Throws StoreError when the database cannot be reached or used.
  PostgresRoomStore(PostgresAddress address, const ServerLimits& limits, Log log);

  Playing takePlaying() override { return std::move(playing_); }
  // A save from an owner of an older revision than the row's is refused alone; any other
  // failure fails the whole batch, none of which is written.
  void write(std::vector<PendingSave>& batch) override;
  // Reconnects when it is time, and deletes the finished and abandoned games past their keeping
  // time once an hour.
  std::chrono::steady_clock::time_point upkeep() override;

 private:
  using Clock = std::chrono::steady_clock;
  // A failure that leaves the connection unusable, or cut.
  class ConnectionLost : public StoreError {
   public:
    using StoreError::StoreError;
  };

  std::unique_ptr<PostgresConnection> connect();
  void readPlaying(const ServerLimits& limits);
  void deleteOldGames();
  // One pipeline: every save, then the sync that commits them. Throws ConnectionLost, or
  // StoreError for a failure of the transaction (nothing written).
  void writeOnce(std::vector<PendingSave>& batch);
  // Sets the failure of each save the revision refused; returns the transaction's failure.
  std::optional<std::string> readAnswers(std::vector<PendingSave>& batch);
  // Gives up the connection after a failure that may have cut it.
  void dropIfLost();
  // Gives up the connection; the writer tries a new one after the first back-off.
  void markLost(const std::string& why);

  const PostgresAddress address_;
  const std::chrono::milliseconds keepFinished_;
  Log log_;
  // Null while lost.
  std::unique_ptr<PostgresConnection> connection_;
  std::string lostBecause_;
  Clock::time_point retryAt_;
  std::chrono::milliseconds backOff_;
  Clock::time_point lastCleanUp_;
  Playing playing_;
};

}  // namespace glimmora

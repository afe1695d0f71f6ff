// One engine of the game store, where the records go: an SQLite file or a PostgreSQL database.
// The store (GameStore) owns it, and its writer thread (SaveQueue) makes every call to it after
// the engine is made, one at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_server/server_options.h"
#include "glimmora_server/store/room_record.h"

namespace glimmora {

// One save of a batch, its record already encoded; the engine sets `failure` on a save it
// could not write.
struct PendingSave {
  const RoomRecord* record;
  std::int64_t ownerRevision;
  std::string text;
  std::optional<std::string> failure;
};

class StoreEngine {
 public:
  // What the engine held of games still being played when it was opened: the records that
  // read back whole, and a line for each that did not (which the server skips and leaves where
  // it is).
  struct Playing {
    std::vector<RoomRecord> rooms;
    std::vector<std::string> skipped;
  };

  virtual ~StoreEngine() = default;

  // The games read at opening; taken once, before the writer starts.
  virtual Playing takePlaying() = 0;
  // Writes a batch, in one transaction as far as the engine can; may throw, which fails every
  // save of the batch with the error's text.
  virtual void write(std::vector<PendingSave>& batch) = 0;
  // Upkeep (clean-ups, reconnecting), after every batch and whenever the time it last asked
  // for comes: returns when it next wants to run.
  virtual std::chrono::steady_clock::time_point upkeep() = 0;
};

// Adds the row of a game kept as playing to `playing`: its record when it reads back whole and
// is the row's own, or else a line naming the row and the problem. `record` is nullopt for a
// value that is not text.
void readPlayingRow(const std::string& id, const std::optional<std::string>& record,
                    const ServerLimits& limits, StoreEngine::Playing& playing);

// The time a row was written, in milliseconds since the Unix epoch, which the clean-up of old
// games compares.
std::int64_t storeNowMillis();

}  // namespace glimmora

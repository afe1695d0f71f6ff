// What both engines do alike.
#include "glimmora_server/store/store_engine.h"

#include <stdexcept>

#include "glimmora_server/server_log.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

// Sorts the rows read at opening into restored games and skipped ones, so one bad row does not
// stop the rest, and gives the time that rows are stamped with.
void readPlayingRow(const std::string& id, const std::optional<std::string>& record,
                    const ServerLimits& limits, StoreEngine::Playing& playing) {
  try {
    if (!record) {
      throw std::invalid_argument("record is not text");
    }
    RoomRecord read = decodeRoomRecord(*record, limits);
    // A record may decode and still not fit: one naming another room, or marked finished in a
    // playing row, is skipped.
    if (read.roomId != id || read.status != RoomStatus::playing) {
      throw std::invalid_argument("record is not of this row");
    }
    playing.rooms.push_back(std::move(read));
  } catch (const std::exception& error) {
    playing.skipped.push_back("room " + ServerLog::quote(id, 16) + ": " +
                              ServerLog::quote(errorText(error), 200));
  }
}

std::int64_t storeNowMillis() {
  using namespace std::chrono;
  // Wall-clock time, since a steady clock's values cannot be compared across restarts.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace glimmora

// Where rooms' games are kept between runs. A room hands over a record after every change and
// hears back once it is safely written, on the store's own thread; the room's strand never
// waits for the disk.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "glimmora_server/store/room_record.h"

namespace glimmora {

class RoomStore {
 public:
  // Called once per save, from the store's thread: nothing when the record is written, or why
  // it is not.
  using Done = std::function<void(std::optional<std::string> failure)>;

  virtual ~RoomStore() = default;

  // Writes the record (a room's latest replaces its earlier one). Saves are done in the order
  // they were handed in. Never blocks on the disk.
  virtual void save(RoomRecord record, Done done) = 0;
};

}  // namespace glimmora

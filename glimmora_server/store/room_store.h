// Where rooms' games are kept between runs. A room hands over a record after every change and
// hears back once it is safely written, on the store's own thread; the room's strand never
// waits for the disk or the database.
#pragma once

#include <cstdint>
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
  // they were handed in. Never blocks on the disk or the network.
  //
  // `ownerRevision` is the fencing number of the room's owner: a store that several servers
  // share writes the record only while the one it holds was written at the same revision or an
  // older one, and answers a save from an owner it has since passed as a failure. A store only
  // one server opens has nobody to fence off and takes every save.
  virtual void save(RoomRecord record, std::int64_t ownerRevision, Done done) = 0;
};

}  // namespace glimmora

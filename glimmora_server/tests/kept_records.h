// A store for tests that read back what a room saved: every save is answered as written at once,
// and kept in order.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "glimmora_server/store/room_store.h"

namespace glimmora::test {

class KeptRecords final : public RoomStore {
 public:
  void save(RoomRecord record, std::int64_t, Done done) override {
    records.push_back(std::move(record));
    done(std::nullopt);
  }
  std::vector<RoomRecord> records;
};

}  // namespace glimmora::test

// Save-before-telling for one room, on the room's strand. A change to a started game is told
// only once its record is written: while a save is in flight the room takes up nothing else,
// and what arrives meanwhile waits its turn, in arrival order, so what players are told is
// always what the data file holds, in the same order. A change whose save failed is undone
// before anybody hears of it, and the one who asked for it is told so; a step that throws is
// undone too, and the connection that asked for it is closed. Without a store every change
// counts as written at once.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "glimmora_server/connection.h"
#include "glimmora_server/store/room_record.h"
#include "glimmora_server/strand.h"

namespace glimmora {

class RoomStore;

class RoomJournal {
 public:
  using Step = std::function<void()>;
  // Whether a change's record was written.
  using Stored = std::function<void(bool written)>;
  // Writes one line about the room to the server's log.
  using Log = std::function<void(const std::string& line)>;

  struct Change {
    // Names the change in the log: "applying an action".
    const char* what;
    RoomRecord record;
    // Once the record is written: tells the players.
    Step tell;
    // Puts the room back as it was before the change; none when there is nothing to put back.
    Step undo;
    // The connection whose request made the change, if one did.
    std::shared_ptr<Connection> asking;
    // What `asking` is answered when the record could not be written, after the undo. Without
    // one the change cannot be refused (a time-out, a save at shutdown): it stands, and `tell`
    // runs all the same.
    const char* notSaved = nullptr;
    // Told once, on the store's thread as soon as it answers and before the room hears of it:
    // true when the record is written; false when it is not, or when the store drops the save
    // unanswered (closed at shutdown). Without a store: true, at once.
    Stored stored = nullptr;
  };

  // Every save carries `ownerRevision`, the fencing number under which this server owns the
  // room (see RoomStore::save); 0 where nothing else can own it.
  RoomJournal(Strand strand, RoomStore* store, Log log, std::int64_t ownerRevision = 0);

  // Runs `step`; should it throw, logs the error, runs `undo` and closes `asking` (when a
  // connection asked), whose request is then undone as a whole.
  template <class Undo, class Work>
  void guarded(const char* what, Connection* asking, const Undo& undo, Work&& step) {
    try {
      step();
      return;
    } catch (const std::exception& error) {
      failed(what, &error);
    } catch (...) {
      failed(what, nullptr);
    }
    undo();
    if (asking != nullptr) {
      log_("undone; closing #" + std::to_string(asking->id()) + ", which asked");
      asking->failRequest();
    }
  }

  // Runs `work` now, or once the save in flight, and the work that waits before it, is done.
  template <class Work>
  void whenIdle(Work&& work) {
    if (saving_) {
      waiting_.emplace_back(std::forward<Work>(work));
    } else {
      work();
    }
  }
  // Hands the change's record to the store; once it is answered, on the strand, tells or
  // undoes and refuses it (guarded, undoing on an error). `owner` (the room) is kept alive
  // until then.
  void commit(std::shared_ptr<void> owner, Change change);
  // Server shutdown, once the store has stopped: the work still waiting for a save that will
  // never be answered is dropped.
  void dropWaiting() { waiting_.clear(); }

 private:
  void failed(const char* what, const std::exception* error);
  void finish(const Change& change, bool written);
  void onWritten(const Change& change, const std::optional<std::string>& failure);

  Strand strand_;
  RoomStore* store_;
  Log log_;
  std::int64_t ownerRevision_;
  bool saving_ = false;
  // Work that arrived while a save was in flight, in arrival order.
  std::deque<Step> waiting_;
};

}  // namespace glimmora

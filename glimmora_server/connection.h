// What a room and the player directory know of a client connection: a numbered endpoint that
// can be sent messages and told that its request has been handled.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "glimmora_server/protocol.h"

namespace glimmora {

class Connection {
 public:
  virtual ~Connection() = default;

  // The connection's number in log lines.
  virtual std::uint64_t id() const = 0;

  // Queues a message for the client. Safe from any thread; never blocks.
  virtual void send(OutgoingMessage message) = 0;

  // A connection handles one message at a time: it reads the next only when the room that got
  // its request calls one of these. finishJoin tells whether a create or join request ended
  // with a seat in that room.
  virtual void finishRequest() = 0;
  virtual void finishJoin(bool seated) = 0;
  // Sends the answer to the request, then finishes it.
  virtual void answer(OutgoingMessage message) {
    send(std::move(message));
    finishRequest();
  }
  // The room met an unexpected error handling the request and undid it: the connection is
  // closed (1011) instead of being answered.
  virtual void failRequest() = 0;
  // The room has closed without this connection asking (its game never started in time): the
  // connection is free to create or join another.
  virtual void roomClosed(const std::string& roomId) = 0;
};

}  // namespace glimmora

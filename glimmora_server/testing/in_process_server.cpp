// Sessions over a list, rooms on one thread.
#include "glimmora_server/testing/in_process_server.h"

#include <boost/asio/post.hpp>

#include "glimmora_server/room.h"

namespace glimmora::testing {

namespace net = boost::asio;

// Makes the strand here and delegates, because the base class is built before strand_ and both
// must get the same strand.
ScriptedSession::ScriptedSession(ServerContext& context, std::uint64_t id, std::string host)
    : ScriptedSession(context, id, std::move(host), newStrand(context.io, context.threads)) {}

ScriptedSession::ScriptedSession(ServerContext& context, std::uint64_t id, std::string host,
                                 Strand strand)
    : ClientSession(context, strand, id, "scripted", host), strand_(strand) {}

// Only queues the message: receive() runs at the next settle(). A second call before readNext()
// has set ready_ again returns false and queues nothing.
bool ScriptedSession::type(std::string_view text) {
  if (!open_ || !ready_) {
    return false;
  }
  ready_ = false;
  // The text is copied because the caller's view may be gone when the handler runs; self keeps the
  // session alive until then.
  net::post(strand_, [self = std::static_pointer_cast<ScriptedSession>(shared_from_this()),
                      text = std::string(text)] {
    // Checked again, since the session may have closed between the post and this run.
    if (self->open_) {
      self->receive(text);
    }
  });
  return true;
}

void ScriptedSession::drop() {
  net::post(strand_, [self = std::static_pointer_cast<ScriptedSession>(shared_from_this())] {
    if (self->open_) {
      // Cleared before ended(), so a later closeWith() or queued drop() does not end the session
      // twice. closeCode_ stays empty on this path.
      self->open_ = false;
      self->ended();
    }
  });
}

std::vector<std::string> ScriptedSession::takeReceived() {
  return std::exchange(received_, {});
}

void ScriptedSession::deliver(OutgoingMessage message) {
  received_.push_back(*message);
}

void ScriptedSession::readNext() {
  ready_ = true;
}

void ScriptedSession::closeWith(boost::beast::websocket::close_code code, const std::string&) {
  if (!open_) {
    return;
  }
  closeCode_ = code;
  open_ = false;
  ended();
}

// Members are built in the header's order, so the trackers read limits_, not the moved-from
// parameter, and context_ comes last.
InProcessServer::InProcessServer(ServerLimits limits, ServerLog::Sink sink, RoomStore* store)
    : limits_(std::move(limits)),
      log_(sink ? std::move(sink) : ServerLog::Sink([](std::string_view) {})),
      connections_(limits_.maxConnections, limits_.maxConnectionsPerHost),
      rooms_(limits_.maxRooms, limits_.maxOpenRoomsPerHost),
      roomQuota_(limits_.roomsPerHostPerMinute),
      deal_([this](const std::vector<PlayerIdentity>& seats) {
        return GameSetupHelper::setupGame(seats, random_);
      }),
      io_(1),
      context_{io_,      1,      limits_,    log_,  httpLog_, connections_,
               players_, rooms_, roomQuota_, deal_, store} {}

InProcessServer::~InProcessServer() {
  for (const std::shared_ptr<Room>& room : rooms_.stopAndTakeAll()) {
    room->shutdown([](bool) {});
  }
  // drop() only posts, so settle() must follow while io_ and context_ still exist.
  for (const std::weak_ptr<ScriptedSession>& session : sessions_) {
    if (auto alive = session.lock()) {
      alive->drop();
    }
  }
  settle();
}

std::shared_ptr<ScriptedSession> InProcessServer::connect(const std::string& host) {
  auto session = std::make_shared<ScriptedSession>(context_, nextId_++, host);
  sessions_.push_back(session);
  return session;
}

void InProcessServer::settle() {
  for (;;) {
    // Once poll() runs out of work the io_context is stopped and would run nothing more without
    // restart(). After one type(), a first pass runs at least one handler, and a later pass that
    // runs 0 ends the loop.
    io_.restart();
    if (io_.poll() == 0) {
      return;
    }
  }
}

}  // namespace glimmora::testing

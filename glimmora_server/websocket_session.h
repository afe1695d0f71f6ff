// One client's WebSocket connection: the transport under its ClientSession. It completes the
// upgrade, reads one message at a time, and writes the queued messages one at a time, within
// the server's limits on size, rate, queued bytes and time; all on the connection's strand.
#pragma once

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "glimmora_server/client_session.h"
#include "glimmora_server/connection_tracker.h"
#include "glimmora_server/deadline.h"
#include "glimmora_server/rate_limiter.h"
#include "glimmora_server/strand.h"

namespace glimmora {

class WebSocketSession final : public ClientSession, public Closable {
 public:
  WebSocketSession(StrandSocket&& socket, ServerContext& context, ConnectionSlot slot,
                   std::string peer);

  // Completes the upgrade the HTTP session read, then serves the connection.
  void run(boost::beast::http::request<boost::beast::http::string_body> request);

  void shutdown() override;
  void abort() override;

 protected:
  void deliver(OutgoingMessage message) override;
  void readNext() override;
  void closeWith(boost::beast::websocket::close_code code, const std::string& why) override;

 private:
  std::shared_ptr<WebSocketSession> self();
  void onAccept(boost::beast::error_code error);
  // The peer was heard from: the idle timeout starts again, with no ping owed.
  void heardFrom();
  void onIdle();
  void onRead(boost::beast::error_code error, std::size_t bytes);
  void writeNext();
  void onWrite(boost::beast::error_code error, std::size_t bytes);
  void closeNow(const std::string& why);
  void onClosed(const std::string& why);

  boost::beast::websocket::stream<StrandSocket> ws_;
  ServerContext& context_;
  ConnectionSlot slot_;
  boost::beast::flat_buffer buffer_;
  RateLimiter rate_;
  StrandTimer loginTimer_;
  // Bounds the write in flight: a client that stops reading is cut off after the deadline.
  Deadline writeDeadline_;
  // Half the idle timeout after the peer was last heard from: the first time a ping, the second
  // time the end. Moved by every message and control frame read, and only ever later.
  Deadline idle_;
  bool pinged_ = false;
  // Control frames came faster than the message rate; the close is on its way.
  bool flooded_ = false;
  bool pingInFlight_ = false;
  std::deque<OutgoingMessage> queue_;
  // Bytes of the messages in queue_, the one being written included.
  std::size_t queuedBytes_ = 0;
  bool writing_ = false;
  bool closing_ = false;
  bool closed_ = false;
  std::optional<boost::beast::websocket::close_reason> pendingClose_;
  std::string closeWhy_;
};

}  // namespace glimmora

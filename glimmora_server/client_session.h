// What one client may ask of the server, whatever carries its messages: login, creating and
// joining rooms, and the requests it hands to its room. A transport underneath (the WebSocket
// session, or a test's fake) reads one text message at a time, gives it to receive(), and reads
// the next only when told to; it writes what is delivered to it. Everything here runs on the
// connection's strand, and no exception from handling a message leaves it.
#pragma once

#include <boost/beast/websocket/rfc6455.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glimmora_server/connection.h"
#include "glimmora_server/protocol.h"
#include "glimmora_server/server_context.h"
#include "glimmora_server/strand.h"

namespace glimmora {

class Room;

class ClientSession : public Connection, public std::enable_shared_from_this<ClientSession> {
 public:
  // `strand` serialises the session's work; `peer` names it in log lines; `host` is what its
  // rooms are counted under (see hostKey).
  ClientSession(ServerContext& context, Strand strand, std::uint64_t id, std::string peer,
                std::string host);

  std::uint64_t id() const override { return id_; }
  void send(OutgoingMessage message) override;
  void finishRequest() override;
  void finishJoin(bool seated) override;
  // Both in one step on the strand.
  void answer(OutgoingMessage message) override;
  void failRequest() override;
  void roomClosed(const std::string& roomId) override;

 protected:
  // Handles one text message; the transport reads no further one until readNext().
  void receive(std::string_view text);
  // The connection is gone: leaves the rooms and frees the player id. Called once.
  void ended();

  bool loggedIn() const { return player_.has_value(); }
  void log(const std::string& text);

  // The transport: queue a message for writing, read the next message, close with a code.
  // Called on the strand only, and never after ended().
  virtual void deliver(OutgoingMessage message) = 0;
  virtual void readNext() = 0;
  virtual void closeWith(boost::beast::websocket::close_code code, const std::string& why) = 0;

 private:
  // Runs one step of the session's work; an unexpected error is logged and closes the
  // connection with 1011, and nothing else.
  template <class Step>
  void guarded(const char* what, Step step);
  void handle(ClientMessage message);
  void handleLogin(const Json& payload);
  // Sends "login_ack" and reads on, once every room where the player sits has kept the hash of
  // the new token: a token the player holds is always one the data file knows.
  void acknowledgeLogin(std::vector<std::string> seatedRooms);
  void deliverLoginAck();
  void handleCreateRoom(const Json& payload);
  void handleJoinRoom(const Json& payload);
  void handleLeaveRoom();

  ServerContext& context_;
  Strand strand_;
  std::uint64_t id_;
  std::string peer_;
  std::string host_;
  bool ended_ = false;
  std::optional<LoginRequest> player_;
  // The token this connection was given, for a repeated login on it; no log line shows it.
  std::string resumeToken_;
  // The room this connection sits in, and the one it has asked to join.
  std::shared_ptr<Room> room_;
  std::shared_ptr<Room> joining_;
};

}  // namespace glimmora

// Who holds each player id: the connection logged in with it, the rooms where it has a seat,
// and the resume token of its latest login. An id that is connected cannot be taken by a
// second connection; an id with a seat in an open room only by a login with its token.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "glimmora_server/connection.h"

namespace glimmora {

class PlayerDirectory {
 public:
  enum class LoginResult { accepted, alreadyConnected, tokenRequired };
  struct LoginOutcome {
    LoginResult result;
    // The token for "login_ack" when accepted: new for each login, except that the same
    // connection logging in again keeps its own.
    std::string resumeToken;
  };

  // Binds the id to the connection, or tells why not; a refusal changes nothing.
  LoginOutcome login(const std::string& playerId, const std::shared_ptr<Connection>& connection,
                     const std::optional<std::string>& presentedToken);
  // Unbinds the id if this connection holds it.
  void release(const std::string& playerId, const Connection* connection);

  // A room has given the id a seat, or has let it go (the seat was given up or the room closed).
  // Both are idempotent.
  void seat(const std::string& playerId, const std::string& roomId);
  void unseat(const std::string& playerId, const std::string& roomId);

 private:
  struct Entry {
    std::weak_ptr<Connection> connection;
    std::string resumeToken;
    std::set<std::string, std::less<>> rooms;
  };
  // An entry that binds nothing any more is dropped, so the map holds only connected or seated
  // ids.
  void dropIfUnused(std::map<std::string, Entry, std::less<>>::iterator it);

  std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> players_;
};

}  // namespace glimmora

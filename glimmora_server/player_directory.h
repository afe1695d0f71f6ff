// Who holds each player id: the connection logged in with it, the rooms where it has a seat,
// and the hash of the resume token of its latest login (never the token itself). An id that is
// connected cannot be taken by a second connection; an id with a seat in an open room only by a
// login with its token.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "glimmora_server/connection.h"

namespace glimmora {

class PlayerDirectory {
 public:
  enum class LoginResult { accepted, alreadyConnected, tokenRequired };
  struct LoginOutcome {
    LoginResult result;
    // The token for "login_ack" when accepted: new for each login; empty when the same
    // connection logs in again, which keeps its own.
    std::string resumeToken;
    // When the token is new: the rooms where the id holds a seat, which must keep its hash.
    std::vector<std::string> seatedRooms;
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
  // A seat of a game restored from the data file, with the hash of its player's last token.
  void restoreSeat(const std::string& playerId, const std::string& roomId,
                   const std::string& tokenHash);
  // The hash of the id's latest token; empty when it has none.
  std::string tokenHash(const std::string& playerId);

 private:
  struct Entry {
    std::weak_ptr<Connection> connection;
    std::string tokenHash;
    std::set<std::string, std::less<>> rooms;
  };
  // An entry that binds nothing any more is dropped, so the map holds only connected or seated
  // ids.
  void dropIfUnused(std::map<std::string, Entry, std::less<>>::iterator it);

  std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> players_;
};

}  // namespace glimmora

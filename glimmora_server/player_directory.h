// Which player ids are logged in, and on which connection: an id that is connected cannot be
// taken by a second connection.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "glimmora_server/connection.h"

namespace glimmora {

class PlayerDirectory {
 public:
  // Binds the id to the connection; false when another open connection holds it.
  bool claim(const std::string& playerId, const std::shared_ptr<Connection>& connection);
  // Unbinds the id if this connection holds it.
  void release(const std::string& playerId, const Connection* connection);

 private:
  std::mutex mutex_;
  std::map<std::string, std::weak_ptr<Connection>, std::less<>> players_;
};

}  // namespace glimmora

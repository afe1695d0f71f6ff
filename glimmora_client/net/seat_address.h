// Where an online game's seat is, and the close code that says the server will be back.
#pragma once

#include <QString>
#include <string>

namespace glimmora {

// The close code of a game server that is restarting: its players come back without being
// alarmed.
inline constexpr int kServerRestartingCloseCode = 1012;

// Where an online game's seat is: enough for a new connection to find it again.
struct SeatAddress {
  QString serverUrl;
  std::string playerId;
  std::string name;
  std::string roomId;
};

}  // namespace glimmora

// The wire protocol as the server reads and writes it: client messages {"type", "payload"} are
// checked strictly here, server messages {"type", "data"} are serialised once and shared by
// every connection they go to.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "glimmora_server/server_options.h"
#include "glimmora_shared/models/player_identity.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

// A serialised server message, ready to be queued on any number of connections.
using OutgoingMessage = std::shared_ptr<const std::string>;

// A client message the server refuses; what() is the text of the "error" answer.
class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ClientMessage {
  std::string type;
  // Always an object; a missing or null "payload" reads as {}.
  Json payload;
};

// Throws ProtocolError for text that is not a JSON object with a string "type", nests deeper
// than maxDepth, or has a "payload" that is not an object.
ClientMessage parseClientMessage(std::string_view text, int maxDepth);

OutgoingMessage makeMessage(std::string_view type, Json data);
// {"type": "error", "data": {"message": message}}
OutgoingMessage makeError(std::string_view message);

struct LoginRequest {
  std::string playerId;
  std::string name;
};

// The readers of the payloads; each throws ProtocolError with the refusal.
LoginRequest readLogin(const Json& payload, const ServerLimits& limits);
// The optional "resumeToken" of a login payload (absent or null: none).
std::optional<std::string> readResumeToken(const Json& payload);
// Seconds per turn of "create_room"; 45 when "settings" or its "turnDuration" is missing.
int readTurnDuration(const Json& payload, const ServerLimits& limits);
// What "room_settings" changes: its "settings" give "turnDuration", "awayLimitSeconds" or both.
struct SettingsChange {
  std::optional<int> turnSeconds;
  std::optional<int> awayLimitSeconds;
};
SettingsChange readRoomSettings(const Json& payload, const ServerLimits& limits);

// "claim": the seat whose player is away, and what the player asking would do about it.
struct ClaimRequest {
  std::size_t seat = 0;
  // The seat goes out and the game ends ("end"), or its turns pass at once ("continue").
  bool end = false;
};
ClaimRequest readClaim(const Json& payload);
// The canonical id of "join_room".
std::string readRoomIdToJoin(const Json& payload);
// The action map of "game_action".
Json readAction(Json&& payload);

// The "players" member of state messages: the seats in turn order.
Json playersJson(const std::vector<PlayerIdentity>& players);

}  // namespace glimmora

// A message from the game server as the lobby and the seat reconnector read it: its type and its
// data. Server messages are outside input, so whatever is missing or of the wrong kind reads as
// nothing rather than failing.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "glimmora_shared/util/json.h"

namespace glimmora {

struct ServerEvent {
  std::string type;
  // An object: empty when the message carried none.
  Json data;
};

// None unless `event` is an object with a text "type".
std::optional<ServerEvent> readServerEvent(const Json& event);

// The member `key` of `data` as text: a string as it is, any other value as its JSON text;
// none when `data` is no object or lacks the member.
std::optional<QString> memberText(const Json& data, const char* key);

}  // namespace glimmora

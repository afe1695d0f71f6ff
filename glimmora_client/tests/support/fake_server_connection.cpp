/*
 * Parses each outgoing message back from its JSON text and records it as the short request string
 * the tests compare, with moves also kept whole in actions and types without a branch recorded by
 * their bare name.
 */
#include "fake_server_connection.h"

namespace glimmora {

void FakeServerConnection::write(const QString& text) {
  Json message = Json::parse(text.toStdString());
  const std::string type = message["type"];
  const Json& payload = message["payload"];
  if (type == "login") {
    // The bare "login" needs all three signs: the name "Guest", no resumeToken and an id starting
    // with "p_".
    requests.push_back(payload["name"] == "Guest" && !payload.contains("resumeToken") &&
                               payload["playerId"].get<std::string>().starts_with("p_")
                           ? "login"
                           : "login " + payload["playerId"].get<std::string>() + " " +
                                 payload["name"].get<std::string>());
  } else if (type == "create_room") {
    requests.push_back("create_room " + payload["settings"]["turnDuration"].dump());
  } else if (type == "join_room") {
    requests.push_back("join_room [" + payload["roomId"].get<std::string>() + "]");
  } else if (type == "game_action") {
    actions.push_back(payload["action"]);
    requests.push_back("game_action " + payload["action"]["type"].get<std::string>());
  } else {
    requests.push_back(type);
  }
}

}  // namespace glimmora

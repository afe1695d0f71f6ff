/*
 * Reads parsed JSON in two steps: readServerEvent settles a message's type and guarantees an
 * object as its data, and memberText then takes single members out of such an object as text.
 */
#include "glimmora_client/net/server_event.h"

namespace glimmora {

std::optional<ServerEvent> readServerEvent(const Json& event) {
  if (!event.is_object()) {
    return std::nullopt;
  }
  auto type = event.find("type");
  if (type == event.end() || !type->is_string()) {
    return std::nullopt;
  }
  auto data = event.find("data");
  return ServerEvent{type->get<std::string>(),
                     data != event.end() && data->is_object() ? *data : Json::object()};
}

std::optional<QString> memberText(const Json& data, const char* key) {
  if (!data.is_object()) {
    return std::nullopt;
  }
  auto member = data.find(key);
  if (member == data.end()) {
    return std::nullopt;
  }
  // A number 3 reads as "3" and a JSON null as "null", not as none.
  return QString::fromStdString(member->is_string() ? member->get<std::string>() : member->dump());
}

}  // namespace glimmora

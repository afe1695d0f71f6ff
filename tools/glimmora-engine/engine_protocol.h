// The engine protocol: one JSON object per request line, one JSON object per answer line.
// Commands register themselves by name; every failure becomes {"error": "<text>"}.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

using CommandHandler = std::function<Json(const Json& request)>;

class EngineProtocol {
 public:
  EngineProtocol();

  // Answers one request line. Returns an empty string for a blank line (no answer is written).
  std::string handleLine(const std::string& line) const;
  // Answers one parsed request.
  Json handle(const Json& request) const;

 private:
  std::map<std::string, CommandHandler, std::less<>> commands_;
};

// The request's "state", refused (std::invalid_argument) when it holds a number no game can hold:
// the rules and the bots are only ever given states they can add up without overflowing.
GameState playableStateOf(const Json& request);

// Each command family adds its handlers here.
void registerSetupCommands(std::map<std::string, CommandHandler, std::less<>>& commands);
void registerRulesCommands(std::map<std::string, CommandHandler, std::less<>>& commands);
void registerBotCommands(std::map<std::string, CommandHandler, std::less<>>& commands);
void registerHistoryCommands(std::map<std::string, CommandHandler, std::less<>>& commands);

}  // namespace glimmora

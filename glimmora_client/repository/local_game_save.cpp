// The local save's JSON form, written whole and read strictly.
#include "glimmora_client/repository/local_game_save.h"

#include <array>
#include <stdexcept>

#include "glimmora_shared/models/state_limits.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

namespace {

constexpr std::string_view kFormat = "glimmora-local-game";
constexpr int kVersion = 1;
// A save is some 15 KB; the bound keeps a damaged or foreign file from costing the start.
constexpr std::size_t kMaxSaveBytes = 256 * 1024;
constexpr std::size_t kMaxDepth = 16;
// No object of a save has more than a few dozen members. The bound is checked on a tree whose
// objects are sorted maps before the text is read into the insertion-ordered objects the
// records use, where each member costs a search of those before it.
constexpr std::size_t kMaxMembers = 64;
constexpr int kMaxRound = 10'000;
constexpr int kMaxCount = 1'000'000;
constexpr std::array<int, 5> kLocalTurnLengths = {0, 30, 45, 60, 90};

[[noreturn]] void invalid(const std::string& problem) {
  throw std::invalid_argument(problem);
}

void checkShape(const nlohmann::json& value, std::size_t depth) {
  if (depth > kMaxDepth) {
    invalid("save nested too deeply");
  }
  if (value.is_object() && value.size() > kMaxMembers) {
    invalid("save has an object of " + std::to_string(value.size()) + " members");
  }
  if (value.is_structured()) {
    for (const nlohmann::json& item : value) {
      checkShape(item, depth + 1);
    }
  }
}

Json parseBounded(std::string_view text) {
  if (text.size() > kMaxSaveBytes) {
    invalid("save of " + std::to_string(text.size()) + " bytes");
  }
  // The parser itself keeps its nesting on the heap; the walk above recurses only kMaxDepth deep
  // because a deeper value is refused before its children are visited.
  nlohmann::json sorted = nlohmann::json::parse(text, nullptr, false);
  if (sorted.is_discarded()) {
    invalid("save is not JSON");
  }
  checkShape(sorted, 0);
  return Json::parse(text);
}

}  // namespace

bool isLocalTurnLength(int seconds) {
  for (int length : kLocalTurnLengths) {
    if (length == seconds) {
      return true;
    }
  }
  return false;
}

std::string encodeLocalGameSave(const LocalGameSave& save) {
  Json json = objectWithRoom(7);
  json["format"] = kFormat;
  json["version"] = kVersion;
  json["turnDuration"] = save.turnSeconds;
  json["turnMillisLeft"] = save.turnMillisLeft;
  json["round"] = save.round;
  json["state"] = save.state.toJson();
  json["piles"] = storedPilesJson(save.piles);
  json["takeBacks"] = save.takeBacks;
  json["hintsUsed"] = save.hintsUsed;
  return json.dump();
}

namespace {

// A count the game keeps of the player's asks; absent in a save written before it was kept.
int readCount(const Json& json, std::string_view key) {
  const Json* member = optionalMember(json, key);
  const int count = member != nullptr ? asInt(*member, key) : 0;
  if (count < 0 || count > kMaxCount) {
    invalid(std::string(key) + " " + std::to_string(count));
  }
  return count;
}

}  // namespace

LocalGameSave decodeLocalGameSave(std::string_view text) {
  Json json = parseBounded(text);
  if (readString(json, "format") != kFormat) {
    invalid("not a saved game");
  }
  if (readInt(json, "version") != kVersion) {
    invalid("a save of version " + std::to_string(readInt(json, "version")));
  }
  LocalGameSave save;
  save.turnSeconds = readInt(json, "turnDuration");
  if (!isLocalTurnLength(save.turnSeconds)) {
    invalid("turn of " + std::to_string(save.turnSeconds) + " s");
  }
  save.turnMillisLeft = readInt(json, "turnMillisLeft");
  if (save.turnMillisLeft < 0 || save.turnMillisLeft > save.turnSeconds * 1000LL) {
    invalid(std::to_string(save.turnMillisLeft) + " ms left of a " +
            std::to_string(save.turnSeconds) + " s turn");
  }
  save.round = readInt(json, "round");
  if (save.round < 1 || save.round > kMaxRound) {
    invalid("round " + std::to_string(save.round));
  }
  save.state = GameState::fromJson(requireMember(json, "state"));
  // The continued game is played on by the rules, which add these numbers up.
  if (!withinStateLimits(save.state)) {
    invalid("state holding a count, price or score outside 0.." +
            std::to_string(kLargestStateNumber));
  }
  if (save.state.status() != GameStatus::playing) {
    invalid("a game that is not under way");
  }
  if (save.state.currentPlayer() == nullptr || save.state.players().size() < 2 ||
      save.state.players().size() > 4 ||
      save.state.playerStates().size() != save.state.players().size()) {
    invalid("seats that do not make a game");
  }
  bool personSeated = false;
  for (const PlayerIdentity& player : save.state.players()) {
    personSeated = personSeated || !player.isBot();
  }
  if (!personSeated) {
    invalid("no seat for a person");
  }
  save.piles = readStoredPiles(requireMember(json, "piles"));
  checkPilesAgainstState(save.state, save.piles);
  save.takeBacks = readCount(json, "takeBacks");
  save.hintsUsed = readCount(json, "hintsUsed");
  return save;
}

}  // namespace glimmora

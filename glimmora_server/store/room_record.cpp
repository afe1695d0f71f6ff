// The room record's JSON form, written whole and read strictly.
#include "glimmora_server/store/room_record.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "glimmora_server/bounded_json.h"
#include "glimmora_server/protocol.h"
#include "glimmora_server/room_id.h"
#include "glimmora_server/state_text/json_text.h"
#include "glimmora_server/state_text/model_text.h"
#include "glimmora_shared/logic/utils/stored_piles.h"
#include "glimmora_shared/models/state_limits.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

namespace {

// Far above a real record (some 20 KB); a bound on what a damaged row can make the server read.
constexpr std::size_t kMaxRecordBytes = 1024 * 1024;
constexpr std::size_t kMaxDepth = 16;
// The record around its state: seats and piles of ids.
constexpr std::size_t kRecordBytesReserved = 2 * 1024;
constexpr std::size_t kMinSeats = 2;
constexpr std::size_t kMaxSeats = 4;

// Being noreturn lets statusFromName end without a return and the switch in parseBounded go
// without breaks after its failures.
[[noreturn]] void invalid(const std::string& problem) {
  throw std::invalid_argument(problem);
}

// Searches the names roomStatusName gives, so that reading and writing share one list. A new
// status has to be added to this loop as well, or its records are refused.
RoomStatus statusFromName(const std::string& name) {
  for (RoomStatus status : {RoomStatus::playing, RoomStatus::finished, RoomStatus::abandoned}) {
    if (roomStatusName(status) == name) {
      return status;
    }
  }
  // Quotes at most 16 bytes, which keeps a damaged value from filling the message.
  invalid("unknown status \"" + name.substr(0, 16) + "\"");
}

// Lowercase digits only: the same hash in capitals is refused.
bool isTokenHash(const std::string& text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

Json parseBounded(std::string_view text) {
  // Checked before parsing, so an oversized text costs no parsing work. Exactly 1,048,576 bytes
  // still pass.
  if (text.size() > kMaxRecordBytes) {
    invalid("record of " + std::to_string(text.size()) + " bytes");
  }
  Json json;
  switch (parseBoundedJson(text, kMaxDepth, json)) {
    case BoundedJsonResult::tooDeep:
      invalid("record nested too deeply");
    case BoundedJsonResult::tooManyMembers:
      invalid("record has an object with too many members");
    case BoundedJsonResult::notJson:
      invalid("record is not JSON");
    case BoundedJsonResult::parsed:
      break;
  }
  return json;
}

// A seat's "standing" member, absent while the seat plays on as any other.
SeatStanding readStanding(const Json& seat) {
  const Json* member = optionalMember(seat, "standing");
  if (member == nullptr) {
    // The default standing, for which appendStanding writes nothing, so an absent member and a
    // default one are the same in both directions.
    return {};
  }
  SeatStanding standing;
  if (const Json* out = optionalMember(*member, "out")) {
    std::optional<SeatOut> read = seatOutFromName(asString(*out, "out"));
    if (!read) {
      invalid("a seat out of the game for an unknown reason");
    }
    standing.out = *read;
    // Read only together with "out": an order without a reason is ignored, and the seat keeps its
    // default.
    standing.outOrder = readInt(*member, "outOrder");
  }
  if (const Json* skipped = optionalMember(*member, "skipped")) {
    standing.skipped = asBool(*skipped, "skipped");
  }
  return standing;
}

// The seats out of the game went out one after another: 1, 2, ... in some order.
void checkOutOrders(const std::vector<SeatRecord>& seats) {
  std::vector<int> orders;
  for (const SeatRecord& seat : seats) {
    if (seat.standing.out != SeatOut::none) {
      orders.push_back(seat.standing.outOrder);
    }
  }
  std::sort(orders.begin(), orders.end());
  // Sorted orders must equal their position plus one. Orders 2 and 1 sort to 1, 2 and pass; 1 and
  // 3 fail because 3 is not 2; 1 and 1 fail at the second. With no seat out there is nothing to
  // check.
  for (std::size_t i = 0; i < orders.size(); ++i) {
    if (orders[i] != static_cast<int>(i) + 1) {
      invalid("seats out of the game in no order");
    }
  }
}

std::vector<SeatRecord> readSeats(const Json& list, const ServerLimits& limits) {
  const Json& seats = asArray(list, "seats");
  if (seats.size() < kMinSeats || seats.size() > kMaxSeats) {
    invalid(std::to_string(seats.size()) + " seats");
  }
  std::vector<SeatRecord> result;
  std::set<std::string, std::less<>> ids;
  for (const Json& seat : seats) {
    PlayerIdentity player = PlayerIdentity::fromJson(requireMember(seat, "player"));
    // The same rules as a login's, so that a restored player is one who could have logged in.
    readLogin(Json{{"playerId", player.uuid()}, {"name", player.name()}}, limits);
    // The set takes its own copy of the id, so the player can be moved into the result further
    // down.
    if (!ids.insert(player.uuid()).second) {
      invalid("a player in two seats");
    }
    const std::string& hash = readString(seat, "tokenHash");
    if (!isTokenHash(hash)) {
      invalid("a token hash that is not 64 hex digits");
    }
    result.push_back(SeatRecord{std::move(player), hash, readStanding(seat)});
  }
  // Needs the whole list, since an order is only right or wrong beside those of the other seats.
  checkOutOrders(result);
  return result;
}

// Checks what no single member can show: that seats, state, status and piles describe the same
// game. It throws at the first disagreement.
void checkAgainstState(const RoomRecord& record) {
  const GameState& state = record.state;
  // The sizes come first, because the loop below indexes both of the state's lists by seat number.
  if (state.players().size() != record.seats.size() ||
      state.playerStates().size() != record.seats.size()) {
    invalid("state has another number of players than the room has seats");
  }
  for (std::size_t i = 0; i < record.seats.size(); ++i) {
    // Compared place by place: the same players in another order are refused, as seat i must be
    // the state's player i.
    if (!(state.players()[i] == record.seats[i].player) ||
        state.playerStates()[i].playerId() != record.seats[i].player.uuid()) {
      invalid("state's players are not the room's seats");
    }
  }
  if (state.currentPlayer() == nullptr) {
    invalid("turn index out of range");
  }
  bool finished = state.status() == GameStatus::finished;
  // Works both ways: a finished record needs a finished state, and a playing or abandoned one
  // needs a state that is not finished.
  if (finished != (record.status == RoomStatus::finished)) {
    invalid("status disagrees with the state's");
  }
  // A game with one seat left in it is over.
  auto inGame = std::count_if(record.seats.begin(), record.seats.end(), [](const SeatRecord& seat) {
    return seat.standing.out == SeatOut::none;
  });
  // Applies to abandoned games as well, since their state is unfinished. A finished game may have
  // any number of seats left in it.
  if (!finished && inGame < 2) {
    invalid("a game under way with fewer than 2 seats in it");
  }
  // The piles hold cards of the standard deck only, kept by id: a tenth of the size of whole
  // cards, and a damaged file cannot slip in a card of its own making.
  checkPilesAgainstState(state, record.piles);
}

// Starts with a comma because it continues the seat's object after "tokenHash". "skipped" is
// written first and in every case, so the optional members after it can each begin with a comma.
void appendStanding(std::string& out, const SeatStanding& standing) {
  if (standing == SeatStanding{}) {
    return;
  }
  out += ",\"standing\":{\"skipped\":";
  json_text::appendBool(out, standing.skipped);
  // Both members or neither: readStanding asks for the order whenever a reason is present.
  if (standing.out != SeatOut::none) {
    out += ",\"out\":";
    json_text::appendString(out, seatOutName(standing.out));
    out += ",\"outOrder\":";
    json_text::appendInt(out, standing.outOrder);
  }
  out += '}';
}

}  // namespace

// These words are stored data: they stand in the record and in the status column that the
// PostgreSQL store selects and deletes by. Changing one would leave existing rows unread or
// refused.
std::string_view roomStatusName(RoomStatus status) {
  switch (status) {
    case RoomStatus::playing:
      return "playing";
    case RoomStatus::finished:
      return "finished";
    case RoomStatus::abandoned:
      return "abandoned";
  }
  // Reached only by a value that is none of the enumerators above.
  return "playing";
}

// stateText is left out of the comparison. decodeRoomRecord does not fill it in, so a decoded
// record can still equal the one it was encoded from.
bool RoomRecord::operator==(const RoomRecord& other) const {
  return roomId == other.roomId && status == other.status && turnSeconds == other.turnSeconds &&
         awayLimitSeconds == other.awayLimitSeconds && turnMillisLeft == other.turnMillisLeft &&
         seats == other.seats && state == other.state && piles == other.piles;
}

// Builds the JSON by appending to one string, without a tree in between. The member names have to
// match those decodeRoomRecord asks for, such as "turnDuration" for turnSeconds.
std::string encodeRoomRecord(const RoomRecord& record) {
  using namespace json_text;
  std::string out;
  // Room for the ready-made state text plus the rest. Without such text only the 2 KB are
  // reserved, and the string grows as the state is written.
  out.reserve(kRecordBytesReserved + record.stateText.text.size());
  out += "{\"roomId\":";
  appendString(out, record.roomId);
  // The quotes are written by hand because the status names are fixed words with nothing to
  // escape.
  out += ",\"status\":\"";
  out += roomStatusName(record.status);
  out += "\",\"turnDuration\":";
  appendInt(out, record.turnSeconds);
  out += ",\"awayLimitSeconds\":";
  appendInt(out, record.awayLimitSeconds);
  out += ",\"turnMillisLeft\":";
  appendInt(out, record.turnMillisLeft);
  out += ",\"seats\":";
  appendList(out, record.seats, [](std::string& text, const SeatRecord& seat) {
    text += "{\"player\":";
    appendIdentity(text, seat.player);
    text += ",\"tokenHash\":";
    appendString(text, seat.tokenHash);
    appendStanding(text, seat.standing);
    text += '}';
  });
  out += ",\"state\":";
  // State text that has an owner is copied in as it is, which saves writing the state again.
  // Nothing here compares it with record.state, so whoever sets it must keep the two in step.
  if (record.stateText.owner) {
    out += record.stateText.text;
  } else {
    StateWriter().append(out, record.state);
  }
  out += ",\"piles\":";
  appendList(out, record.piles, [](std::string& text, const std::vector<GlimmoraCard>& pile) {
    appendList(text, pile,
               [](std::string& ids, const GlimmoraCard& card) { appendString(ids, card.id()); });
  });
  out += '}';
  return out;
}

// Each member is checked as it is read and the whole at the end; a record that breaks a rule ends
// in an exception, never in a partly filled result.
RoomRecord decodeRoomRecord(std::string_view text, const ServerLimits& limits) {
  Json json = parseBounded(text);
  RoomRecord record;
  record.roomId = readString(json, "roomId");
  // The id must already be in its normal form: one that normalizing would alter is refused, not
  // corrected.
  if (normalizeRoomId(record.roomId) != record.roomId) {
    invalid("room id that is not one this server makes");
  }
  record.status = statusFromName(readString(json, "status"));
  record.turnSeconds = readInt(json, "turnDuration");
  // Both ends are allowed. The limits are those passed in now, not those the game was created
  // under, so narrowing them makes stored games outside the new range unreadable.
  if (record.turnSeconds < limits.minTurnSeconds || record.turnSeconds > limits.maxTurnSeconds) {
    invalid("turn of " + std::to_string(record.turnSeconds) + " s");
  }
  // Records written before the limit was a setting have none: the default's.
  const Json* awayLimit = optionalMember(json, "awayLimitSeconds");
  record.awayLimitSeconds =
      awayLimit ? asInt(*awayLimit, "awayLimitSeconds") : limits.defaultAwaySeconds;
  // Applied to the default as well, so a default outside the range would refuse the older records.
  if (record.awayLimitSeconds < limits.minAwaySeconds ||
      record.awayLimitSeconds > limits.maxAwaySeconds) {
    invalid("away limit of " + std::to_string(record.awayLimitSeconds) + " s");
  }
  record.turnMillisLeft = readInt(json, "turnMillisLeft");
  // A 30 s turn can have 0 to 30000 ms left, both included. The long long factor keeps the product
  // from overflowing an int. The turn's length has been checked above, so it is a sound bound
  // here.
  if (record.turnMillisLeft < 0 || record.turnMillisLeft > record.turnSeconds * 1000LL) {
    invalid(std::to_string(record.turnMillisLeft) + " ms left of a " +
            std::to_string(record.turnSeconds) + " s turn");
  }
  record.seats = readSeats(requireMember(json, "seats"), limits);
  record.state = GameState::fromJson(requireMember(json, "state"));
  // The restored game is played on by the rules, which add these numbers up.
  if (!withinStateLimits(record.state)) {
    invalid("state holding a count, price or score outside 0.." +
            std::to_string(kLargestStateNumber));
  }
  record.piles = readStoredPiles(requireMember(json, "piles"));
  // Last, because it compares the status, seats, state and piles, which must all have been read by
  // then.
  checkAgainstState(record);
  return record;
}

}  // namespace glimmora

// Scripts of client steps against an in-process server, and the rules every answer must keep.
#include "glimmora_server/fuzz/fuzz_script.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "glimmora_server/bounded_json.h"
#include "glimmora_server/fuzz/answer_shape.h"
#include "glimmora_server/store/room_record.h"
#include "glimmora_server/store/room_store.h"
#include "glimmora_server/testing/hostile_text.h"
#include "glimmora_server/testing/in_process_server.h"
#include "glimmora_server/utf8_text.h"
#include "glimmora_shared/util/json.h"

namespace glimmora::fuzz {

namespace {

using testing::InProcessServer;
using testing::ScriptedSession;

constexpr std::size_t kConnections = 3;
// Deeper than any answer of the server nests.
constexpr std::size_t kAnswerDepth = 64;

[[noreturn]] void broken(const std::string& rule, std::string_view evidence) {
  std::fprintf(stderr, "server fuzz: %s\n  %.*s\n", rule.c_str(),
               static_cast<int>(std::min<std::size_t>(evidence.size(), 2000)), evidence.data());
  // Aborting ends the process at the first broken rule, so callers need no path for going on after
  // one.
  std::abort();
}

void replaceAll(std::string& text, std::string_view from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that itself contains the
  // placeholder is not expanded again and the loop ends.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The server and the record decoder both take these limits, so a record is read back under the
// bounds it was made under.
ServerLimits fuzzLimits() {
  ServerLimits limits;
  // Deep scripts may create many rooms; the quota itself is tested elsewhere.
  limits.roomsPerHostPerMinute = 1'000'000;
  return limits;
}

// `whose` names the record in the message: "a saved", "an accepted"; `text` is its encoding.
void checkReadsBack(const RoomRecord& record, const std::string& text, const std::string& whose) {
  try {
    // broken() aborts rather than throws, so the handler below sees exceptions of the decoder or
    // the comparison, not this failure.
    if (!(decodeRoomRecord(text, fuzzLimits()) == record)) {
      broken(whose + " record reads back as another", text);
    }
  } catch (const std::exception& error) {
    broken(whose + " record does not read back: " + error.what(), text);
  }
}

// Saves at once. Encodes every record the rooms hand over, as the data file's store does, and
// checks that a room's first record, each record that ends its game, and the last it saved
// (at the latest at shutdown) read back the same. Reading back every record took a quarter of
// a run's time, and what a game's records hold (names, cards, reserves, nobles) accumulates
// into its last.
class CheckingStore final : public RoomStore {
 public:
  ~CheckingStore() override {
    // What is left here is each room's last record that save() put aside without reading it back.
    for (auto& [roomId, latest] : latest_) {
      if (latest) {
        checkReadsBack(latest->first, latest->second, "a saved");
      }
    }
  }

  void save(RoomRecord record, std::int64_t, Done done) override {
    std::string text = encodeRoomRecord(record);
    // For a room saved three times while playing, the first record is read back now, the second is
    // dropped when the third replaces it, and the third waits for the destructor.
    auto [latest, first] = latest_.try_emplace(record.roomId);
    if (first || record.status != RoomStatus::playing) {
      checkReadsBack(record, text, "a saved");
      // This record supersedes one put aside earlier, and being checked already it leaves nothing
      // for the destructor.
      latest->second.reset();
    } else {
      latest->second.emplace(std::move(record), std::move(text));
    }
    // The callback runs before save() returns, so no save is ever pending in this store.
    done(std::nullopt);
  }

 private:
  // Of each room, its latest record when not checked yet.
  std::map<std::string, std::optional<std::pair<RoomRecord, std::string>>> latest_;
};

class ScriptRun {
 public:
  ScriptRun()
      : server_(
            fuzzLimits(), [](std::string_view line) { checkLogLine(line); }, &store_) {}

  // Plays one step to its end: the connection acts, the server works until settled, then all that
  // the connections received is checked. The session is made when a message first needs it and
  // again after a drop or a close by the server. The slot's token outlives its session, which is
  // how a later login on a new connection can resume.
  void step(std::size_t slot, bool drop, std::string text) {
    std::shared_ptr<ScriptedSession>& session = sessions_[slot];
    if (drop) {
      if (session) {
        session->drop();
        session.reset();
      }
    } else {
      if (!session || !session->open()) {
        session = server_.connect();
      }
      // Placeholders are filled in before the size test, so the limit applies to the message as it
      // would be sent.
      replaceAll(text, "$ROOM", roomId_);
      replaceAll(text, "$TOKEN", tokens_[slot]);
      // What the WebSocket layer would not pass on: a message over the size limit closes the
      // connection there.
      if (text.size() > server_.context().limits.maxMessageBytes) {
        session->drop();
        session.reset();
      } else if (!session->type(text)) {
        // The checks after the previous step left each open session ready, so a refusal here means
        // the server lost that state.
        broken("a session took no message although it was ready", text);
      }
    }
    // checkAnswers takes an open session that is not ready for an unanswered request, so the
    // server must have finished its work first.
    server_.settle();
    checkAnswers();
  }

 private:
  // Touches no member, so it can run for lines logged while the server is being built, before the
  // members after it exist.
  static void checkLogLine(std::string_view line) {
    if (!isValidUtf8(line)) {
      broken("a log line is not UTF-8", line);
    }
    if (line.find("unexpected error") != std::string_view::npos) {
      broken("a handler threw", line);
    }
  }

  void checkAnswers() {
    // Answers of all connections are gathered before checking, so that the same text sent to
    // several of them is recognised.
    std::vector<std::pair<std::size_t, std::string>> answers;
    for (std::size_t slot = 0; slot < kConnections; ++slot) {
      std::shared_ptr<ScriptedSession>& session = sessions_[slot];
      if (!session) {
        continue;
      }
      for (std::string& text : session->takeReceived()) {
        answers.emplace_back(slot, std::move(text));
      }
      // A session the server has closed owes no answer; one still open must be ready for its next
      // message.
      if (session->open() && !session->ready()) {
        broken("a request was left unanswered", "connection " + std::to_string(slot));
      }
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
      // A state goes to the seats that see it alike: each distinct text is checked once.
      bool seen =
          std::any_of(answers.begin(), answers.begin() + static_cast<std::ptrdiff_t>(i),
                      [&](const auto& earlier) { return earlier.second == answers[i].second; });
      // A repeated text skips the shape check but is still searched for tokens: of three equal
      // states, one gets both checks and two the search alone.
      check(answers[i].first, answers[i].second, !seen);
    }
  }

  void check(std::size_t slot, const std::string& text, bool checkShape) {
    if (checkShape) {
      if (!isValidUtf8(text)) {
        broken("an answer is not UTF-8", text);
      }
      std::optional<std::string> type = answerType(text, kAnswerDepth);
      if (!type) {
        broken("an answer is not a {\"type\", \"data\"} object", text);
      }
      type_ = std::move(*type);
    } else {
      // With no type, a repeat goes straight to the token search. A login_ack that reached two
      // connections in one step is thus reported, since its first copy has already put the token
      // in issued_.
      type_ = {};
    }
    if (type_ == "login_ack" || type_ == "room_created") {
      Json message;
      // The full tree is built for these two types alone, because their values feed later steps;
      // for others the shape pass is enough.
      if (parseBoundedJson(text, kAnswerDepth, message) != BoundedJsonResult::parsed) {
        broken("an answer the library reads is refused by the server's own reader", text);
      }
      if (type_ == "login_ack") {
        const Json& token = message["data"]["resumeToken"];
        if (!token.is_string() || token.get_ref<const std::string&>().size() < 32) {
          broken("a login_ack without a resume token", text);
        }
        tokens_[slot] = token.get<std::string>();
        issued_.push_back(tokens_[slot]);
        // Returns before the search below, which would find the token just recorded in its own
        // login_ack.
        return;
      }
      roomId_ = message["data"]["roomId"].get<std::string>();
    }
    // Tokens stay in the list for the whole run, so one replaced by a later login must not show up
    // either.
    for (const std::string& token : issued_) {
      if (text.find(token) != std::string::npos) {
        broken("a resume token in a message other than its login_ack", text);
      }
    }
  }

  // Members are destroyed in reverse order: the store outlives the server, so records saved during
  // the server's shutdown still reach it and are read back in its destructor.
  CheckingStore store_;
  InProcessServer server_;
  std::array<std::shared_ptr<ScriptedSession>, kConnections> sessions_;
  std::array<std::string, kConnections> tokens_;
  std::vector<std::string> issued_;
  std::string roomId_;
  // The type of the answer being checked.
  std::string type_;
};

// Reads the input as a stream of choices; zeros once it runs out.
class Choices {
 public:
  Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

// Each script gets a fresh server and store, so no rooms or tokens carry over from one input to
// the next.
void runScript(std::string_view script) {
  ScriptRun run;
  while (!script.empty()) {
    std::size_t end = script.find('\n');
    std::string_view line = script.substr(0, end);
    // A last line without a newline is taken whole and leaves the script empty, which ends the
    // loop.
    script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
    if (line.empty()) {
      continue;
    }
    auto who = static_cast<unsigned char>(line[0]);
    // Any byte names a connection: 'A' is 65, and 65 % 3 gives 2. The unsigned cast above keeps
    // bytes over 127 from giving a negative value.
    std::size_t slot = who >= '0' && who <= '2' ? who - '0' : who % kConnections;
    bool drop = line.size() > 1 && line[1] == '!';
    // The space is optional: "0 abc" and "0abc" both send "abc", and a lone "0" sends an empty
    // message. What follows '!' is cut out here and then ignored by the drop.
    std::string_view text =
        line.size() > 1 && (line[1] == ' ' || drop) ? line.substr(2) : line.substr(1);
    run.step(slot, drop, std::string(text));
  }
}

void runTextVariations(const std::uint8_t* data, std::size_t size) {
  Choices choices(data, size);
  std::string script;
  for (const std::string& step : baseGameScript()) {
    // The connection and the space or '!' are kept as they are, so the input changes what is said
    // but not who acts or in which order.
    script += step.substr(0, 2);
    if (step[1] == ' ') {
      // Draws on one stream of choices for the whole game, so a byte's effect depends on how many
      // the earlier steps used. runScript splits at newlines, so a raw one in the result would cut
      // the step in two.
      script += testing::withHostileText(Json::parse(step.substr(2)),
                                         [&choices] { return choices.next(); });
    }
    script += '\n';
  }
  runScript(script);
}

void readRecord(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  RoomRecord record;
  try {
    // Refusing by an exception derived from std::exception is a valid outcome; anything else
    // thrown leaves this function.
    record = decodeRoomRecord(text, fuzzLimits());
  } catch (const std::exception&) {
    return;
  }
  // Compares records, not bytes, so an accepted input need not be written the way the encoder
  // writes it.
  checkReadsBack(record, encodeRoomRecord(record), "an accepted");
}

// Each step must start with a digit and a space or '!', and text after a space must be valid JSON,
// since runTextVariations cuts and parses it. Order matters: connection 2 drops before start_game
// and returns later under bob's id, and connection 1 drops, then logs in with the token kept for
// its slot.
const std::vector<std::string>& baseGameScript() {
  static const std::vector<std::string> script = {
      R"(0 {"type":"login","payload":{"playerId":"alice","name":"Alice"}})",
      R"(1 {"type":"login","payload":{"playerId":"bob","name":"Bob"}})",
      R"(0 {"type":"create_room","payload":{"roomId":null,"settings":{"turnDuration":45}}})",
      R"(1 {"type":"join_room","payload":{"roomId":"$ROOM"}})",
      R"(2 {"type":"login","payload":{"playerId":"carol","name":"Carol"}})",
      R"(2 {"type":"join_room","payload":{"roomId":"$ROOM"}})",
      "2!",
      R"(0 {"type":"start_game","payload":{}})",
      R"(0 {"type":"game_action","payload":{"action":{"type":"take_gems","playerId":"alice","gems":{"red":1,"blue":1,"green":1}}}})",
      R"(1 {"type":"game_action","payload":{"action":{"type":"reserve_deck","playerId":"bob","tier":1}}})",
      R"(0 {"type":"game_action","payload":{"action":{"type":"buy_card","playerId":"alice","cardId":"t1_a_1"}}})",
      R"(0 {"type":"game_action","payload":{"action":{"type":"pass","playerId":"alice"}}})",
      "1!",
      R"(1 {"type":"login","payload":{"playerId":"bob","name":"Bob","resumeToken":"$TOKEN"}})",
      R"(1 {"type":"join_room","payload":{"roomId":"$ROOM"}})",
      R"(1 {"type":"game_action","payload":{"action":{"type":"reserve_card","playerId":"bob","cardId":"t2_b_3"}}})",
      R"(1 {"type":"game_action","payload":{"action":{"type":"buy_reserved","playerId":"bob","cardId":"t2_b_3"}}})",
      R"(2 {"type":"login","payload":{"playerId":"bob","name":"Impostor","resumeToken":"0123"}})",
      R"(2 {"type":"nonsense","payload":{"anything":"at all"}})",
      R"(0 {"type":"game_action","payload":{"action":{"type":"take_gems","playerId":"alice","gems":{"white":2}}}})",
      R"(1 {"type":"claim","payload":{"seat":2,"decision":"continue"}})",
      R"(1 {"type":"resign","payload":{}})",
      R"(0 {"type":"room_settings","payload":{"settings":{"awayLimitSeconds":60}}})",
      R"(0 {"type":"play_again","payload":{}})",
  };
  return script;
}

}  // namespace glimmora::fuzz

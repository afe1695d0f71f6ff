// The strict readers of client messages, room ids, the command line and the rate limiter.
#include <gtest/gtest.h>

#include <cstdlib>

#include <set>

#include "glimmora_server/host_key.h"
#include "glimmora_server/open_file_limit.h"
#include "glimmora_server/protocol.h"
#include "glimmora_server/rate_limiter.h"
#include "glimmora_server/resume_token.h"
#include "glimmora_server/room_id.h"
#include "glimmora_server/server_log.h"
#include "glimmora_server/server_options.h"
#include "glimmora_server/utf8_text.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

// Checks the small readers that stand between the outside world and the game: UTF-8, log quoting,
// client messages, tokens, room ids, addresses and the command line, and the limiter that paces
// messages. Most tests walk a table of inputs and expected results and name the input when a row
// fails. Client readers report bad input by throwing ProtocolError, while the command line returns
// a result without options but with a message and an exit code. The default data path depends on
// environment variables, which one test changes. The rate limiter is handed its times, so nothing
// here waits.
TEST(Utf8Text, ReadsOnlyWellFormedCharacters) {
  struct Case {
    std::string text;
    std::size_t length;
  };
  const Case cases[] = {
      {"a", 1},
      {"\xc3\xa9", 2},          // é
      {"\xe2\x82\xac", 3},      // €
      {"\xf0\x9f\x92\x8e", 4},  // U+1F48E
      {"\xe2\x82", 0},          // cut short
      {"\x82\xac", 0},          // continuation first
      {"\xc0\xaf", 0},          // overlong '/'
      {"\xe0\x80\xaf", 0},      // overlong
      {"\xed\xa0\x80", 0},      // surrogate U+D800
      {"\xf4\x90\x80\x80", 0},  // above U+10FFFF
      {"\xff", 0},
  };
  for (const Case& c : cases) {
    // A length of 0 means no well-formed character starts there. Each text holds a single
    // character or a broken one, so the same number also tells whether the whole text is valid:
    // "\xe2\x82" has 2 bytes but length 0, and is not.
    EXPECT_EQ(utf8CharacterLength(c.text, 0), c.length) << c.text;
    EXPECT_EQ(isValidUtf8(c.text), c.length == c.text.size()) << c.text;
  }
}

// Long texts are read eight ASCII bytes at a time: a character at any place against those
// words, and a text cut in one, is still read.
TEST(Utf8Text, FindsACharacterAtAnyPlaceInALongText) {
  // Seventeen bytes are two words of eight and one more, so the character starts at each offset
  // within a word and also lies across their borders. At place 7 the two bytes of é are the last
  // of the first word and the first of the second. At place 17 nothing follows it, so a cut
  // character is also met at the very end.
  for (std::size_t place = 0; place <= 17; ++place) {
    for (const auto& [character, valid] : {std::pair<std::string, bool>{"\xc3\xa9", true},
                                           {"\xf0\x9f\x92\x8e", true},
                                           {"\xff", false},
                                           {"\xe2\x82", false},
                                           {"\xed\xa0\x80", false}}) {
      std::string text = std::string(place, 'a') + character + std::string(17 - place, 'b');
      EXPECT_EQ(isValidUtf8(text), valid) << place << " " << text;
    }
  }
}

TEST(ServerLogQuote, CutsBetweenCharactersAndMasksWhatCouldForgeALine) {
  const std::string a31(31, 'a');
  struct Case {
    std::string value;
    std::size_t maxBytes;
    std::string quoted;
  };
  // The limit counts the bytes of the value, not the quotes or the dots. With 31 letters and a
  // three-byte character, 32 bytes leave the character out and 34 hold it exactly, so no dots
  // follow. Broken bytes give one '?' each, but a well-formed character that is masked gives one
  // for all its bytes.
  const Case cases[] = {
      {"plain", 64, "\"plain\""},
      // The character that would cross the limit is left out whole.
      {a31 + "\xe2\x82\xac", 32, "\"" + a31 + "...\""},
      {a31 + "\xe2\x82\xac", 34, "\"" + a31 + "\xe2\x82\xac\""},
      {"\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac", 8, "\"\xe2\x82\xac\xe2\x82\xac...\""},
      // Bytes that are not UTF-8, controls, quotes and bidirectional overrides become '?'.
      {"a\xff"
       "b\xe2\x82",
       64, "\"a?b??\""},
      {"line\nbreak\"\\", 64, "\"line?break??\""},
      {"\xc2\x85x\xe2\x80\xaey", 64, "\"?x?y\""},
  };
  for (const Case& c : cases) {
    std::string quoted = ServerLog::quote(c.value, c.maxBytes);
    EXPECT_EQ(quoted, c.quoted) << c.value;
    // Cutting and masking must not themselves leave half a character in the log.
    EXPECT_TRUE(isValidUtf8(quoted)) << c.value;
  }
}

TEST(MakeMessage, WritesTextThatIsNotUtf8AsReplacementCharacters) {
  OutgoingMessage message = makeError(std::string("bad \xe2\x82 end"));
  // Both bytes of the cut character become a single U+FFFD, unlike the log's one '?' for each
  // byte.
  EXPECT_EQ(*message, "{\"type\":\"error\",\"data\":{\"message\":\"bad \xef\xbf\xbd end\"}}");
}

TEST(ResumeTokens, AreLongRandomAndMatchOnlyThemselves) {
  std::string token = newResumeToken();
  // Sixty-four hexadecimal digits carry 32 bytes.
  EXPECT_EQ(token.size(), 64u);
  EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(newResumeToken(), token);
  EXPECT_TRUE(resumeTokensMatch(token, token));
  std::string changed = token;
  // Picks a digit sure to differ from the random one, and changes only the last, so a comparison
  // that stopped early would wrongly match.
  changed.back() = changed.back() == '0' ? '1' : '0';
  EXPECT_FALSE(resumeTokensMatch(token, changed));
  EXPECT_FALSE(resumeTokensMatch(token, token.substr(1)));
  EXPECT_FALSE(resumeTokensMatch("", ""));
  // What is kept of a token is its SHA-256 (the standard test vector), never the token.
  EXPECT_EQ(resumeTokenHash("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A missing token and a null one both mean that none was given. A value of the wrong type or one
  // of 257 characters is an error instead, so a garbled token is not taken for a fresh login.
  EXPECT_EQ(readResumeToken(Json{{"playerId", "p"}}), std::nullopt);
  EXPECT_EQ(readResumeToken(Json{{"resumeToken", nullptr}}), std::nullopt);
  EXPECT_EQ(readResumeToken(Json{{"resumeToken", "abc"}}), "abc");
  EXPECT_THROW(readResumeToken(Json{{"resumeToken", 7}}), ProtocolError);
  EXPECT_THROW(readResumeToken(Json{{"resumeToken", std::string(257, 'a')}}), ProtocolError);
}

TEST(HostKey, CountsIpv4AddressesAloneAndIpv6ByItsSlash64) {
  namespace ip = boost::asio::ip;
  // An IPv4 address written in its IPv6-mapped form gets the same key as the plain one, so a host
  // cannot be counted twice by the way it connects.
  EXPECT_EQ(hostKey(ip::make_address("192.0.2.7")), "192.0.2.7");
  EXPECT_EQ(hostKey(ip::make_address("::ffff:192.0.2.7")), "192.0.2.7");
  // These two addresses differ only in their last 64 bits, which one network can vary freely, so
  // they share one key and one allowance.
  EXPECT_EQ(hostKey(ip::make_address("2001:db8:1:2:aaaa::1")), "2001:db8:1:2::/64");
  EXPECT_EQ(hostKey(ip::make_address("2001:db8:1:2:bbbb::9")), "2001:db8:1:2::/64");
}

TEST(OpenFileLimit, KeepsDescriptorsAsideForTheProcess) {
  // Of 1024 descriptors 64 are kept aside, but of 100 only half are: taking 64 there would leave
  // just 36 for connections.
  EXPECT_EQ(connectionsWithin(1024), 960u);
  EXPECT_EQ(connectionsWithin(100), 50u);
  // This acts on the test's own process, and the result depends on the machine, so only a lower
  // bound is checked.
  EXPECT_GE(raiseOpenFileLimit(), 64u);
}

TEST(ParseClientMessage, RefusesWhatIsNotAnObjectWithAStringType) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"not json", "Invalid message: not valid JSON"},
      {"{\"type\": \"login\"", "Invalid message: not valid JSON"},
      {"[1, 2]", "Invalid message: expected a JSON object with a string \"type\""},
      {"{\"payload\": {}}", "Invalid message: expected a JSON object with a string \"type\""},
      {"{\"type\": 7}", "Invalid message: expected a JSON object with a string \"type\""},
      {"{\"type\": \"login\", \"payload\": [1]}", "Invalid message: \"payload\" must be an object"},
      {"{\"type\": \"login\", \"payload\": \"x\"}",
       "Invalid message: \"payload\" must be an object"},
  };
  for (const Case& c : cases) {
    try {
      parseClientMessage(c.text, 32);
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const ProtocolError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.text;
    }
  }
}

TEST(ParseClientMessage, RefusesDeepNestingAndReadsAMissingPayloadAsEmpty) {
  // The brackets are balanced, so the text is valid JSON and only the depth limit of 32 can refuse
  // it.
  std::string deep = "{\"type\": \"login\", \"payload\": {\"a\": " + std::string(100, '[') +
                     std::string(100, ']') + "}}";
  EXPECT_THROW(parseClientMessage(deep, 32), ProtocolError);

  ClientMessage start = parseClientMessage("{\"type\": \"start_game\"}", 32);
  EXPECT_EQ(start.type, "start_game");
  // A missing payload becomes an empty object, so the readers of each message can look up their
  // keys without first checking for null.
  EXPECT_EQ(start.payload, Json::object());
  // The type "x" passes too: parsing checks only the shape of a message, not whether its type is
  // known.
  EXPECT_EQ(parseClientMessage("{\"type\": \"x\", \"payload\": null}", 32).payload, Json::object());
}

TEST(ReadLogin, AcceptsVisibleIdsAndPlainNames) {
  ServerLimits limits;
  LoginRequest login = readLogin(Json{{"playerId", "p_1700000000000"}, {"name", "Guest"}}, limits);
  EXPECT_EQ(login.playerId, "p_1700000000000");
  EXPECT_EQ(login.name, "Guest");
  // An id may hold any of these visible signs, and a name may go beyond ASCII.
  EXPECT_EQ(readLogin(Json{{"playerId", "{4b1e-uuid}"}, {"name", "玩家"}}, limits).name, "玩家");

  // Each row breaks one rule and is otherwise acceptable, so a refusal points to that rule. The
  // two texts of 65 characters are too long.
  const Json refused[] = {
      Json{{"name", "Guest"}},
      Json{{"playerId", ""}, {"name", "Guest"}},
      Json{{"playerId", "has space"}, {"name", "Guest"}},
      Json{{"playerId", std::string(65, 'x')}, {"name", "Guest"}},
      Json{{"playerId", 12}, {"name", "Guest"}},
      Json{{"playerId", "p1"}},
      Json{{"playerId", "p1"}, {"name", 5}},
      Json{{"playerId", "p1"}, {"name", "line\nbreak"}},
      Json{{"playerId", "p1"}, {"name", std::string(65, 'n')}},
  };
  for (const Json& payload : refused) {
    EXPECT_THROW(readLogin(payload, limits), ProtocolError) << payload.dump();
  }
}

TEST(ReadTurnDuration, DefaultsTo45AndRefusesAnythingButWholeSecondsInRange) {
  ServerLimits limits;
  // The default applies both without settings and with settings that leave the duration out.
  EXPECT_EQ(readTurnDuration(Json::object(), limits), 45);
  EXPECT_EQ(readTurnDuration(Json{{"settings", Json::object()}}, limits), 45);
  EXPECT_EQ(
      readTurnDuration(Json{{"roomId", nullptr}, {"settings", {{"turnDuration", 90}}}}, limits),
      90);
  // Nothing is rounded or converted: 1.5 and the string "90" are refused. The two huge numbers
  // guard the order of the checks, since the range must be tested before narrowing: as a signed
  // 64-bit value the first would turn into -1, and the low 32 bits of the second are 1.
  const Json refused[] = {
      0, -5, 3601, 1.5, "90", Json(18446744073709551615ull), Json(-9223372036854775807ll)};
  for (const Json& seconds : refused) {
    EXPECT_THROW(readTurnDuration(Json{{"settings", {{"turnDuration", seconds}}}}, limits),
                 ProtocolError)
        << seconds.dump();
  }
  // Settings of the wrong type are an error, not a reason to fall back on the default.
  EXPECT_THROW(readTurnDuration(Json{{"settings", 90}}, limits), ProtocolError);
}

TEST(RoomIds, AreEightUnambiguousCharactersAndReadBackAsTyped) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    std::string id = newRoomId();
    ASSERT_EQ(id.size(), kRoomIdLength);
    EXPECT_EQ(id.find_first_not_of(kRoomIdAlphabet), std::string::npos) << id;
    seen.insert(id);
  }
  // The set drops duplicates, so a size of 1000 means that no id came twice.
  EXPECT_EQ(seen.size(), 1000u);

  // Case, dashes and spaces are evened out before the length is checked: nine typed characters
  // with a dash still give eight. Without the evening out, seven or nine real characters are
  // refused.
  EXPECT_EQ(normalizeRoomId("k7qf-3mzp"), "K7QF3MZP");
  EXPECT_EQ(normalizeRoomId(" K7QF 3MZP "), "K7QF3MZP");
  EXPECT_EQ(normalizeRoomId(""), std::nullopt);
  EXPECT_EQ(normalizeRoomId("K7QF3MZ"), std::nullopt);
  EXPECT_EQ(normalizeRoomId("K7QF3MZPX"), std::nullopt);
  EXPECT_EQ(normalizeRoomId("K7QF3MZ0"), std::nullopt);  // 0 is not in the alphabet

  EXPECT_EQ(readRoomIdToJoin(Json{{"roomId", "k7qf-3mzp"}}), "K7QF3MZP");
  // A number is refused although its eight digits would have the right length as text.
  EXPECT_THROW(readRoomIdToJoin(Json{{"roomId", 12345678}}), ProtocolError);
  EXPECT_THROW(readRoomIdToJoin(Json{{"roomId", ""}}), ProtocolError);
}

TEST(CommandLine, TheDefaultDataFileFollowsTheXdgDataFolder) {
  // Copied into a string at once, because the setenv calls below may invalidate the pointer that
  // getenv returned.
  std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  setenv("HOME", "/home/ann", 1);
  setenv("XDG_DATA_HOME", "/data/ann", 1);
  EXPECT_EQ(defaultDataPath(), "/data/ann/glimmora/server.db");
  // A relative XDG_DATA_HOME is to be ignored.
  setenv("XDG_DATA_HOME", "data", 1);
  EXPECT_EQ(defaultDataPath(), "/home/ann/.local/share/glimmora/server.db");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_EQ(defaultDataPath(), "");
  // With neither variable set there is no folder to derive a path from, so starting without --data
  // is refused with a hint.
  CommandLine nowhere = parseCommandLine({});
  EXPECT_FALSE(nowhere.options);
  EXPECT_NE(nowhere.message.find("give --data PATH"), std::string::npos);
  setenv("HOME", home.c_str(), 1);
}

TEST(CommandLine, ReadsItsOptionsAndExplainsMistakes) {
  // Needs HOME or XDG_DATA_HOME in the environment, because the defaults include a data path. The
  // result is kept for the checks of other defaults further down.
  CommandLine defaults = parseCommandLine({});
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->host, "127.0.0.1");
  EXPECT_EQ(defaults.options->port, 8080);
  EXPECT_EQ(defaults.options->limits.messagesPerSecond, 20);
  EXPECT_EQ(defaults.options->limits.messageBurst, 40);

  // Mixes the two accepted forms, a value after a space and one after an equals sign.
  CommandLine given = parseCommandLine({"--host", "0.0.0.0", "--port=9001", "--threads", "4"});
  ASSERT_TRUE(given.options);
  EXPECT_EQ(given.options->host, "0.0.0.0");
  EXPECT_EQ(given.options->port, 9001);
  EXPECT_EQ(given.options->threads, 4);

  EXPECT_EQ(defaults.options->limits.maxConnectionsPerHost, 64u);
  EXPECT_EQ(defaults.options->limits.roomsPerHostPerMinute, 30u);
  EXPECT_EQ(defaults.options->limits.maxQueuedBytes, 4u * 1024 * 1024);
  EXPECT_EQ(defaults.options->limits.writeTimeout, 15s);

  // The queue size is given in KiB but kept in bytes: 128 becomes 131072.
  CommandLine limits = parseCommandLine(
      {"--max-connections-per-ip=5000", "--rooms-per-ip-per-minute", "900", "--send-queue-kib",
       "128", "--write-timeout", "3", "--max-rooms", "7", "--max-connections", "20000"});
  ASSERT_TRUE(limits.options) << limits.message;
  EXPECT_EQ(limits.options->limits.maxConnectionsPerHost, 5000u);
  EXPECT_EQ(limits.options->limits.roomsPerHostPerMinute, 900u);
  EXPECT_EQ(limits.options->limits.maxQueuedBytes, 128u * 1024);
  EXPECT_EQ(limits.options->limits.writeTimeout, 3s);
  EXPECT_EQ(limits.options->limits.maxRooms, 7u);
  EXPECT_EQ(limits.options->limits.maxConnections, 20000u);

  // What a stranger can leave behind, and which web pages may connect.
  EXPECT_EQ(defaults.options->limits.maxOpenRoomsPerHost, 8u);
  EXPECT_EQ(defaults.options->limits.lobbyTimeout, 30min);
  EXPECT_EQ(defaults.options->limits.abandonedRoomTimeout, 10min);
  EXPECT_EQ(defaults.options->limits.keepFinishedGames, std::chrono::hours(30 * 24));
  EXPECT_TRUE(defaults.options->limits.allowedOrigins.empty());
  // Giving --allow-origin again adds to the list, in the order given, instead of replacing the
  // first.
  CommandLine kept = parseCommandLine(
      {"--open-rooms-per-ip", "2", "--lobby-minutes=5", "--abandoned-game-minutes", "1",
       "--keep-finished-days", "7", "--allow-origin", "https://a.example", "--allow-origin=null"});
  ASSERT_TRUE(kept.options) << kept.message;
  EXPECT_EQ(kept.options->limits.maxOpenRoomsPerHost, 2u);
  EXPECT_EQ(kept.options->limits.lobbyTimeout, 5min);
  EXPECT_EQ(kept.options->limits.abandonedRoomTimeout, 1min);
  EXPECT_EQ(kept.options->limits.keepFinishedGames, std::chrono::hours(7 * 24));
  EXPECT_EQ(kept.options->limits.allowedOrigins,
            (std::vector<std::string>{"https://a.example", "null"}));
  EXPECT_EQ(parseCommandLine({"--allow-origin", ""}).exitCode, 2);

  // The data file: a folder of the user's data directory by default, ":memory:" for none.
  EXPECT_EQ(defaults.options->dataPath, defaultDataPath());
  EXPECT_EQ(parseCommandLine({"--data", ":memory:"}).options->dataPath, "");
  EXPECT_EQ(parseCommandLine({"--data=games.db"}).options->dataPath, "games.db");
  EXPECT_EQ(parseCommandLine({"--data", ""}).exitCode, 2);

  // --store: sqlite:PATH is --data's long form, postgresql:// a database read part by part.
  struct GoodStore {
    const char* value;
    std::string dataPath;
    std::optional<PostgresAddress> postgres;
  };
  // Left out, the port becomes 5432, and the user stays unnamed. An IPv6 host is kept without the
  // brackets it needs in the address.
  const GoodStore goodStores[] = {
      {"sqlite:/srv/games.db", "/srv/games.db", std::nullopt},
      {"sqlite::memory:", "", std::nullopt},
      {"postgresql://glimmora@db.example:6543/games", "",
       PostgresAddress{"glimmora", "db.example", 6543, "games"}},
      {"postgres://10.0.0.7/games", "", PostgresAddress{"", "10.0.0.7", 5432, "games"}},
      {"postgresql://u_1@[::1]:5433/g-1.x", "", PostgresAddress{"u_1", "::1", 5433, "g-1.x"}},
  };
  for (const GoodStore& good : goodStores) {
    CommandLine result = parseCommandLine({"--store", good.value});
    // Stops the test here on a failure, since the next lines read through the options.
    ASSERT_TRUE(result.options) << good.value << ": " << result.message;
    EXPECT_EQ(result.options->dataPath, good.dataPath) << good.value;
    EXPECT_EQ(result.options->postgres, good.postgres) << good.value;
  }
  // Writing the address puts the brackets back, as the colon before the port could not otherwise
  // be told from those of the host.
  EXPECT_EQ(PostgresAddress({"u", "::1", 5433, "g"}).text(), "postgresql://u@[::1]:5433/g");
  // Only a telling part of each message is compared, so its wording may change around it. The rows
  // sit at the edges: ports 0 and 65536 lie just outside the valid range, and 64 letters are one
  // more than PostgreSQL keeps of a name by default.
  const std::pair<std::vector<std::string>, const char*> badStores[] = {
      {{"--store", "mysql://u@h/db"}, "must start with sqlite: or postgresql://"},
      {{"--store", "sqlite:"}, "needs a path"},
      {{"--store", "sqlite:a.db", "--data", "b.db"}, "not two"},
      {{"--store", "postgresql://u:hunter2@h/db"}, "PGPASSWORD"},
      {{"--store", "postgresql://u@h:5432"}, "no database"},
      {{"--store", "postgresql://u@h:0/db"}, "port"},
      {{"--store", "postgresql://u@h:65536/db"}, "port"},
      {{"--store", "postgresql://u@h:/db"}, "without a port"},
      {{"--store", "postgresql://u@/db"}, "host"},
      {{"--store", "postgresql://u@h/db?sslmode=disable"}, "environment"},
      {{"--store", "postgresql://u@h/db;DROP"}, "database must be"},
      {{"--store", "postgresql://u@h/" + std::string(64, 'd')}, "database must be"},
      {{"--store", "postgresql://usÃ©r@h/db"}, "user must be"},
      {{"--store", "postgresql://u@hÿ/db"}, "host"},
      {{"--store", "postgresql://u@[::1/db"}, "closing"},
      {{"--store", "postgresql://u@[h]/db"}, "IPv6"},
      {{"--store", "postgresql://u@/tmp/sock/db"}, "host"},
  };
  for (const auto& [args, message] : badStores) {
    CommandLine result = parseCommandLine(args);
    EXPECT_FALSE(result.options) << args[1];
    EXPECT_EQ(result.exitCode, 2) << args[1];
    EXPECT_NE(result.message.find(message), std::string::npos) << args[1] << ": " << result.message;
    // Whatever was given is not echoed: it may hold a password.
    EXPECT_EQ(result.message.find("hunter2"), std::string::npos);
  }

  // The burst is not an option here but follows the rate at twice its value: 500 gives 1000, as
  // the default 20 gives 40.
  CommandLine fast = parseCommandLine({"--message-rate", "500"});
  ASSERT_TRUE(fast.options);
  EXPECT_EQ(fast.options->limits.messagesPerSecond, 500);
  EXPECT_EQ(fast.options->limits.messageBurst, 1000);

  // Help also comes back without options, so a caller must look at the exit code to tell it from a
  // mistake: 0 here, 2 below.
  CommandLine help = parseCommandLine({"--help"});
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.message.find("--port"), std::string::npos);

  // A number must be whole and fill the entire value, so "80x" and "2.5" fail, and it must lie in
  // its option's range. An unknown option and one without its value fail in the same way.
  for (const auto& wrong : std::vector<std::vector<std::string>>{{"--port", "70000"},
                                                                 {"--port", "80x"},
                                                                 {"--port"},
                                                                 {"--verbose"},
                                                                 {"--threads", "0"},
                                                                 {"--message-rate", "0"},
                                                                 {"--message-rate", "2.5"},
                                                                 {"--max-connections-per-ip", "0"},
                                                                 {"--send-queue-kib", "1"},
                                                                 {"--write-timeout", "-1"}}) {
    CommandLine result = parseCommandLine(wrong);
    EXPECT_FALSE(result.options) << wrong[0];
    EXPECT_EQ(result.exitCode, 2) << wrong[0];
  }
}

TEST(RateLimiter, AllowsABurstThenTheSteadyRate) {
  RateLimiter::Clock::time_point start = RateLimiter::Clock::now();
  // A burst of 3 and a rate of 2 a second, starting full, so three messages pass at the same
  // instant and the fourth does not.
  RateLimiter limiter(3, 2, start);
  EXPECT_TRUE(limiter.allow(start));
  EXPECT_TRUE(limiter.allow(start));
  EXPECT_TRUE(limiter.allow(start));
  EXPECT_FALSE(limiter.allow(start));
  // Half a second at 2 a second earns exactly one message, which this call spends; the next one at
  // the same instant is refused.
  EXPECT_TRUE(limiter.allow(start + 500ms));
  EXPECT_FALSE(limiter.allow(start + 500ms));
  // A long pause refills only up to the burst.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(limiter.allow(start + 60s));
  }
  // A minute would earn 120 messages, but only the burst of 3 was kept and is now spent.
  EXPECT_FALSE(limiter.allow(start + 60s));
}

}  // namespace
}  // namespace glimmora

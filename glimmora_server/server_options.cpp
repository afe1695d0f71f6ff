// Command-line reading for glimmora-server.
#include "glimmora_server/server_options.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>
#include <variant>

#include "glimmora_shared/util/whole_number.h"

namespace glimmora {

namespace {

// Turns the command-line arguments into ServerOptions, or into a text and an exit code.
// parseCommandLine reads them once from left to right and stops at the first error or at a request
// for help. Numeric options go through one table, whose rows hold the bounds and the field to set;
// the four text options are handled in the loop itself. The place where games are kept is settled
// after the loop, as its default depends on what was given. The defaults and bounds in the usage
// text are written by hand and must follow server_options.h and the table.
constexpr const char* kUsage =
    "Usage: glimmora-server [--host ADDRESS] [--port PORT] [--store STORE] [OPTION N]...\n"
    "\n"
    "Runs the Glimmora game server: WebSocket game rooms on any path and GET /health,\n"
    "on one port. Started games are kept in a data file or a PostgreSQL database and\n"
    "resumed after a restart.\n"
    "\n"
    "  --host ADDRESS     address to listen on (default 127.0.0.1; 0.0.0.0 for all interfaces)\n"
    "  --store sqlite:PATH  the SQLite file where games are kept, created with its folder\n"
    "                     (default $XDG_DATA_HOME/glimmora/server.db, or\n"
    "                     ~/.local/share/glimmora/server.db); sqlite::memory: keeps nothing\n"
    "  --store postgresql://USER@HOST:PORT/DATABASE\n"
    "                     a PostgreSQL database where games are kept, which several servers\n"
    "                     can share; a password comes from PGPASSWORD or a password file\n"
    "                     (PGPASSFILE), never from the command line\n"
    "  --data PATH        the same as --store sqlite:PATH\n"
    "  --port PORT        TCP port, 0 for any free one (default 8080)\n"
    "  --threads N        worker threads, 1 to 64 (default 2)\n"
    "  --message-rate N   messages per second one connection may send, after a burst of twice\n"
    "                     that; more closes it as a flood (default 20)\n"
    "  --max-connections N          open connections in all (default 10000; lowered at start\n"
    "                               to what the open-file limit allows)\n"
    "  --max-connections-per-ip N   open connections from one IPv4 address or IPv6 /64,\n"
    "                               loopback included (default 64)\n"
    "  --max-rooms N                rooms open at once (default 5000)\n"
    "  --rooms-per-ip-per-minute N  rooms one address may create in a minute (default 30)\n"
    "  --open-rooms-per-ip N        rooms created from one address open at once (default 8)\n"
    "  --lobby-minutes N            a room whose game has not started is closed after N\n"
    "                               minutes (default 30)\n"
    "  --abandoned-game-minutes N   a started game nobody is connected to is closed and kept\n"
    "                               as abandoned after N minutes (default 10)\n"
    "  --keep-finished-days N       finished and abandoned games are deleted from the data\n"
    "                               file after N days (default 30)\n"
    "  --allow-origin ORIGIN        a web page origin (such as https://example.org) whose\n"
    "                               pages may connect; repeatable. Upgrades naming another\n"
    "                               Origin are refused; those naming none are accepted\n"
    "  --send-queue-kib N           KiB waiting to be sent to one connection before it is\n"
    "                               closed as not reading (default 4096)\n"
    "  --write-timeout SECONDS      time one message may take to be written before the\n"
    "                               connection is closed as not reading (default 15)\n"
    "  --help             show this text\n"
    "\n"
    "On SIGINT or SIGTERM it refuses new logins and rooms, saves every game, closes every\n"
    "connection with code 1012 (service restart) and exits. Logs one line per connection and\n"
    "room event to stderr.\n";

// Leaves the options empty, so that there is nothing to run with, and puts the problem ahead of
// the whole usage text.
CommandLine usageError(const std::string& problem) {
  return CommandLine{std::nullopt, "glimmora-server: " + problem + "\n\n" + kUsage, 2};
}

// An option that takes a whole number within bounds.
struct NumberOption {
  std::string_view name;
  long min;
  long max;
  // Called only with a value already found to lie within min and max, which is why the narrowing
  // casts in the table lose nothing: a port of 65535 just fits 16 bits.
  std::function<void(ServerOptions&, long)> apply;
};

// Built on the first call and kept for the whole run, so pointers to its rows stay valid. The
// array size must equal the number of rows: one too small does not compile, and one too large adds
// a row with an empty name and an empty apply, which an empty argument would match.
const std::array<NumberOption, 13>& numberOptions() {
  static const std::array<NumberOption, 13> options = {{
      {"--port", 0, 65535,
       [](ServerOptions& o, long v) { o.port = static_cast<std::uint16_t>(v); }},
      {"--threads", 1, 64, [](ServerOptions& o, long v) { o.threads = static_cast<int>(v); }},
      {"--message-rate", 1, 1'000'000,
       [](ServerOptions& o, long v) {
         o.limits.messagesPerSecond = static_cast<double>(v);
         // The burst follows the rate, in the same two to one as the defaults: 30 gives 30
         // messages a second after a burst of 60.
         o.limits.messageBurst = 2.0 * static_cast<double>(v);
       }},
      {"--max-connections", 1, 10'000'000,
       [](ServerOptions& o, long v) { o.limits.maxConnections = static_cast<std::size_t>(v); }},
      {"--max-connections-per-ip", 1, 10'000'000,
       [](ServerOptions& o, long v) {
         o.limits.maxConnectionsPerHost = static_cast<std::size_t>(v);
       }},
      {"--max-rooms", 1, 10'000'000,
       [](ServerOptions& o, long v) { o.limits.maxRooms = static_cast<std::size_t>(v); }},
      {"--rooms-per-ip-per-minute", 1, 1'000'000,
       [](ServerOptions& o, long v) {
         o.limits.roomsPerHostPerMinute = static_cast<std::size_t>(v);
       }},
      {"--open-rooms-per-ip", 1, 1'000'000,
       [](ServerOptions& o, long v) {
         o.limits.maxOpenRoomsPerHost = static_cast<std::size_t>(v);
       }},
      {"--lobby-minutes", 1, 24 * 60,
       [](ServerOptions& o, long v) { o.limits.lobbyTimeout = std::chrono::minutes(v); }},
      {"--abandoned-game-minutes", 1, 7 * 24 * 60,
       [](ServerOptions& o, long v) { o.limits.abandonedRoomTimeout = std::chrono::minutes(v); }},
      {"--keep-finished-days", 1, 100 * 365,
       [](ServerOptions& o, long v) { o.limits.keepFinishedGames = std::chrono::hours(24 * v); }},
      {"--send-queue-kib", 64, 1024 * 1024,
       [](ServerOptions& o, long v) {
         // The least value, 64, comes to 65536 bytes, four times the default maxMessageBytes.
         o.limits.maxQueuedBytes = static_cast<std::size_t>(v) * 1024;
       }},
      {"--write-timeout", 1, 3600,
       [](ServerOptions& o, long v) { o.limits.writeTimeout = std::chrono::seconds(v); }},
  }};
  return options;
}

}  // namespace

std::string defaultDataPath() {
  // XDG_DATA_HOME goes first and needs nothing added: /data gives /data/glimmora/server.db, while
  // a HOME of /home/me gives /home/me/.local/share/glimmora/server.db.
  for (auto [variable, below] : {std::pair{"XDG_DATA_HOME", ""}, {"HOME", "/.local/share"}}) {
    const char* folder = std::getenv(variable);
    // An empty or relative folder counts as unset, so the file's place does not depend on the
    // directory the server was started in.
    if (folder != nullptr && folder[0] == '/') {
      return std::string(folder) + below + "/glimmora/server.db";
    }
  }
  return "";
}

// The arguments come without the program's name, since the first is already read as an option.
// When a number or --host is repeated the last one wins, --allow-origin adds up, and a second
// store is refused.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
  ServerOptions options;
  // Kept apart from options.dataPath, where empty means that nothing is kept; here no value means
  // that no path was given yet.
  std::optional<std::string> data;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Seen only where an option is expected: in "--host --help" the second word is taken as the
    // address.
    if (arg == "--help" || arg == "-h") {
      return CommandLine{std::nullopt, kUsage, 0};
    }
    // Both "--port 8080" and "--port=8080".
    std::string name = arg;
    std::optional<std::string> value;
    // Splits at the first '=' only, so a value may hold more of them. "--port=" yields an empty
    // value, not a missing one, and so does not take the next argument.
    if (auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const NumberOption* number = nullptr;
    for (const NumberOption& option : numberOptions()) {
      if (option.name == name) {
        number = &option;
      }
    }
    bool text =
        name == "--host" || name == "--data" || name == "--store" || name == "--allow-origin";
    // Checked before the value is fetched, so an unknown option at the end is reported as unknown,
    // not as lacking a value.
    if (!text && number == nullptr) {
      return usageError("unknown argument '" + arg + "'");
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        return usageError(name + " needs a value");
      }
      // Moves the loop past the value too, or the next round would read it as an option.
      value = args[++i];
    }
    if (number == nullptr) {
      if (value->empty()) {
        return usageError(name == "--host"    ? "--host needs an address"
                          : name == "--data"  ? "--data needs a path"
                          : name == "--store" ? "--store needs sqlite:PATH or postgresql://..."
                                              : "--allow-origin needs an origin");
      }
      if (name == "--host") {
        options.host = *value;
      } else if (name == "--data" || name == "--store") {
        // Covers both kinds of store in either order, and refuses the same path given twice.
        if (data || options.postgres) {
          return usageError("give one --store (or --data), not two");
        }
        // --data takes its whole value as the path. For --store the 7 characters of "sqlite:" are
        // cut off, so "sqlite::memory:" leaves ":memory:".
        if (name == "--data" || value->rfind("sqlite:", 0) == 0) {
          data = name == "--data" ? *value : value->substr(7);
          if (data->empty()) {
            return usageError("--store sqlite: needs a path");
          }
          // Without this the path would go on to be read as a PostgreSQL address.
          continue;
        }
        auto address = parsePostgresAddress(*value);
        if (auto* problem = std::get_if<std::string>(&address)) {
          // The text is not echoed: it may hold a password.
          return usageError("--store: " + *problem);
        }
        options.postgres = std::get<PostgresAddress>(address);
      } else {
        options.limits.allowedOrigins.push_back(*value);
      }
      continue;
    }
    std::optional<long> parsed = parseWholeNumber<long>(*value, number->min, number->max);
    if (!parsed) {
      return usageError(name + " must be a number from " + std::to_string(number->min) + " to " +
                        std::to_string(number->max) + ", not '" + *value + "'");
    }
    number->apply(options, *parsed);
  }
  // The environment is consulted only when no store was named, so a server with --store starts
  // even where HOME is unset.
  if (!data && !options.postgres) {
    data = defaultDataPath();
    if (data->empty()) {
      return usageError("no data folder: HOME and XDG_DATA_HOME are unset; give --data PATH");
    }
  }
  // Empty both for ":memory:" and when PostgreSQL is used; options.postgres tells the two apart.
  options.dataPath = !data || *data == ":memory:" ? "" : *data;
  return CommandLine{options, "", 0};
}

}  // namespace glimmora

// Command-line reading for glimmora-server.
#include "glimmora_server/server_options.h"

#include <charconv>
#include <string_view>

namespace glimmora {

namespace {

constexpr const char* kUsage =
    "Usage: glimmora-server [--host ADDRESS] [--port PORT] [--threads N] [--message-rate N]\n"
    "\n"
    "Runs the Glimmora game server: WebSocket game rooms on any path and GET /health,\n"
    "on one port.\n"
    "\n"
    "  --host ADDRESS     address to listen on (default 127.0.0.1; 0.0.0.0 for all interfaces)\n"
    "  --port PORT        TCP port, 0 for any free one (default 8080)\n"
    "  --threads N        worker threads, 1 to 64 (default 2)\n"
    "  --message-rate N   messages per second one connection may send, after a burst of twice\n"
    "                     that; more closes it as a flood (default 20)\n"
    "  --help             show this text\n"
    "\n"
    "Stops cleanly on SIGINT or SIGTERM. Logs one line per connection and room event to stderr.\n";

std::optional<long> parseNumber(std::string_view text) {
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

CommandLine usageError(const std::string& problem) {
  return CommandLine{std::nullopt, "glimmora-server: " + problem + "\n\n" + kUsage, 2};
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  ServerOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      return CommandLine{std::nullopt, kUsage, 0};
    }
    // Both "--port 8080" and "--port=8080".
    std::string name = arg;
    std::optional<std::string> value;
    if (auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    if (name != "--host" && name != "--port" && name != "--threads" && name != "--message-rate") {
      return usageError("unknown argument '" + arg + "'");
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        return usageError(name + " needs a value");
      }
      value = args[++i];
    }
    if (name == "--host") {
      if (value->empty()) {
        return usageError("--host needs an address");
      }
      options.host = *value;
    } else if (name == "--port") {
      std::optional<long> port = parseNumber(*value);
      if (!port || *port < 0 || *port > 65535) {
        return usageError("--port must be a number from 0 to 65535, not '" + *value + "'");
      }
      options.port = static_cast<std::uint16_t>(*port);
    } else if (name == "--message-rate") {
      std::optional<long> rate = parseNumber(*value);
      if (!rate || *rate < 1 || *rate > 1'000'000) {
        return usageError("--message-rate must be a number from 1 to 1000000, not '" + *value +
                          "'");
      }
      options.limits.messagesPerSecond = static_cast<double>(*rate);
      options.limits.messageBurst = 2.0 * static_cast<double>(*rate);
    } else {
      std::optional<long> threads = parseNumber(*value);
      if (!threads || *threads < 1 || *threads > 64) {
        return usageError("--threads must be a number from 1 to 64, not '" + *value + "'");
      }
      options.threads = static_cast<int>(*threads);
    }
  }
  return CommandLine{options, "", 0};
}

}  // namespace glimmora

// The server's side of one connection: each line of the input is a text frame the server sends,
// read as the client reads a frame (as text, so invalid UTF-8 becomes replacement characters); a
// line "!" closes the connection from the client's side. The reader never lets an exception out;
// what it publishes comes after the frame's handling, in order: a frame's state before its events,
// each event a {"type", "data"} object; a login_ack's resume token goes to the token store and no
// further; a published state writes and reads back equal; the seat names the last player id
// acknowledged; after the close nothing is published.
#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "glimmora_client/core/network/resume_token_store.h"
#include "glimmora_client/net/server_connection.h"

namespace {

using namespace glimmora;

constexpr const char* kServer = "ws://127.0.0.1:8080";

// Delivers what the connection publishes when the fuzzer asks, as the event loop would once the
// frame's handling has returned.
class FuzzConnection final : public ServerConnection {
 public:
  explicit FuzzConnection(ResumeTokenStore& tokens)
      : ServerConnection(QString::fromLatin1(kServer), &tokens) {}

  void frame(const QString& text) { receive(text); }
  void deliver() {
    for (auto& emitSignal : std::exchange(published_, {})) {
      emitSignal();
    }
  }

 protected:
  bool isOpen() const override { return true; }
  void write(const QString&) override {}
  void shutDown() override {}
  void publish(std::function<void()> emitSignal) override {
    if (!isClosed()) {
      published_.push_back(std::move(emitSignal));
    }
  }

 private:
  std::vector<std::function<void()>> published_;
};

// What one frame published, in order.
struct Published {
  int states = 0;
  int eventsBeforeState = 0;
  int events = 0;
};

void check(bool holds) {
  if (!holds) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "server_connection_fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  // The reader's log lines for every malformed frame would cost more than the reading.
  static const QtMessageHandler quiet =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  (void)quiet;

  ResumeTokenStore tokens(nullptr);
  FuzzConnection connection(tokens);
  Published published;
  std::optional<std::string> acknowledged;
  QObject::connect(&connection, &ServerConnection::stateReceived, [&](const GameState& state) {
    ++published.states;
    published.eventsBeforeState += published.events;
    check(GameState::fromJson(state.toJson()) == state);
  });
  QObject::connect(&connection, &ServerConnection::eventReceived, [&](const Json& event) {
    ++published.events;
    check(event.is_object() && event.size() == 2 && event.contains("type") &&
          event.contains("data"));
    const Json& body = event["data"];
    if (event["type"] == "login_ack" && body.is_object()) {
      check(!body.contains("resumeToken"));
      auto playerId = body.find("playerId");
      if (playerId != body.end() && playerId->is_string()) {
        acknowledged = playerId->get<std::string>();
      }
    }
  });

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) {
      end = input.size();
    }
    const std::string_view line = input.substr(start, end - start);
    start = end + 1;
    if (line == "!") {
      connection.close();
      continue;
    }
    published = {};
    connection.frame(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    connection.deliver();
    // A state message's state comes before its events, and once; a closed connection tells
    // nothing.
    check(published.states <= 1 && published.eventsBeforeState == 0);
    check(!connection.isClosed() || published.states + published.events == 0);
    if (acknowledged && connection.seatAddress()) {
      check(connection.seatAddress()->playerId == *acknowledged);
    }
  }
  return 0;
}

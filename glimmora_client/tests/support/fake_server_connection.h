// A server connection for tests: it records the requests it sends and lets the test play the
// server's messages and the connection's end. What the server sends is read as the program reads
// it and delivered at once.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "glimmora_client/net/server_connection.h"

namespace glimmora {

class FakeServerConnection final : public ServerConnection {
  Q_OBJECT

 public:
  explicit FakeServerConnection(const QString& url = QStringLiteral("ws://127.0.0.1:9"))
      : ServerConnection(url, nullptr) {}

  // As the server's message {"type": type, "data": data} arrives.
  void serverSends(const std::string& type, Json data = Json::object()) {
    receive(QString::fromStdString(Json{{"type", type}, {"data", std::move(data)}}.dump()));
  }
  void fail(const QString& error) { failed(error); }
  void drop(const QString& reason, int closeCode) { ended(reason, closeCode); }

  // Each request in short: "login", "login {id} {name}", "create_room {seconds}",
  // "join_room [{room}]", "start_game", "leave_room", "game_action {type}".
  std::vector<std::string> requests;
  // The moves sent, in their wire form.
  std::vector<Json> actions;
  bool closed() const { return isClosed(); }

 protected:
  bool isOpen() const override { return true; }
  void write(const QString& text) override;
  void shutDown() override {}
  void publish(std::function<void()> emitSignal) override {
    if (!isClosed()) {
      emitSignal();
    }
  }
};

}  // namespace glimmora

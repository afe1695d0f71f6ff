// The program's connection to the game server: the protocol of ServerConnection over a WebSocket.
#pragma once

#include <QWebSocket>
#include <memory>

#include "glimmora_client/net/server_connection.h"

namespace glimmora {

class WebSocketConnection final : public ServerConnection {
  Q_OBJECT

 public:
  // Starts connecting to a ws:// or wss:// URL in the background (wss with ordinary certificate
  // verification). Throws GameException when the text is not such a URL.
  WebSocketConnection(const QString& url, ResumeTokenStore* tokens, QObject* parent = nullptr);
  ~WebSocketConnection() override;

  // The lobby's and the reconnecting game's factory: the application's token store.
  static std::unique_ptr<ServerConnection> open(const QString& url);

 protected:
  bool isOpen() const override;
  void write(const QString& text) override;
  void flush() override;
  void shutDown() override;

 private:
  void onSocketError(QAbstractSocket::SocketError error);
  void onDisconnected();

  QWebSocket socket_;
};

}  // namespace glimmora

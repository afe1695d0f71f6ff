// A scripted WebSocket server on 127.0.0.1 for the remote repository's tests: it records the
// frames the client sends and sends whatever frames the test gives it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWebSocket>
#include <QWebSocketServer>

namespace glimmora::test {

class LoopbackWsServer : public QObject {
  Q_OBJECT

 public:
  LoopbackWsServer();
  ~LoopbackWsServer() override;

  // "ws://127.0.0.1:{port}"
  QString url() const;
  // Waits (bounded) until a client has connected.
  bool waitForClient();
  // Waits (bounded) until the client has sent at least `count` frames in all.
  bool waitForFrames(int count);
  const QStringList& received() const { return received_; }
  bool clientConnected() const { return client_ != nullptr; }

  void sendText(const QString& frame);
  // Ends the connection without a close handshake, as a crashed server or lost network would.
  void dropClient();
  // Ends the connection with a close frame carrying `code`.
  void closeClient(int code);

 private:
  QWebSocketServer server_{QStringLiteral("loopback"), QWebSocketServer::NonSecureMode};
  QPointer<QWebSocket> client_;
  QStringList received_;
};

}  // namespace glimmora::test

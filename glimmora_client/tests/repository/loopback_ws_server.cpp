// The scripted server, driven from the test's own event loop.
#include "loopback_ws_server.h"

#include <QHostAddress>
#include <QTest>

namespace glimmora::test {

namespace {

// The waits run the test's event loop, so that the socket signals can fill client_ and received_,
// which the wait conditions read. Sending and closing act on the newest connection, while the
// frames of all connections land in one list.
constexpr int kPatienceMs = 10000;

}  // namespace

LoopbackWsServer::LoopbackWsServer() {
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QWebSocketServer::newConnection, this, [this] {
    QWebSocket* socket = server_.nextPendingConnection();
    socket->setParent(this);
    client_ = socket;
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& frame) { received_.append(frame); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
      // A newer connection may have replaced client_ before an older socket closes; that late
      // signal must not clear it.
      if (client_ == socket) {
        client_ = nullptr;
      }
    });
  });
}

LoopbackWsServer::~LoopbackWsServer() {
  // The accepted sockets sit on TCP sockets that the server member owns: they must go first.
  qDeleteAll(findChildren<QWebSocket*>());
}

QString LoopbackWsServer::url() const {
  return QStringLiteral("ws://127.0.0.1:%1").arg(server_.serverPort());
}

bool LoopbackWsServer::waitForClient() {
  return QTest::qWaitFor([this] { return client_ != nullptr; }, kPatienceMs);
}

bool LoopbackWsServer::waitForFrames(int count) {
  return QTest::qWaitFor([this, count] { return received_.size() >= count; }, kPatienceMs);
}

void LoopbackWsServer::sendText(const QString& frame) {
  if (client_) {
    client_->sendTextMessage(frame);
  }
}

void LoopbackWsServer::closeClient(int code) {
  if (client_) {
    // Closing only starts here: client_ stays set until the disconnected signal, so
    // clientConnected() can still be true right after this call.
    client_->close(static_cast<QWebSocketProtocol::CloseCode>(code), QStringLiteral("closing"));
  }
}

void LoopbackWsServer::dropClient() {
  if (client_) {
    client_->abort();
  }
}

}  // namespace glimmora::test

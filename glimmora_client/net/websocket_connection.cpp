// A connection error goes to the log and to the connection's listeners; an end goes to the log and,
// unless the connection was closed on purpose, to the listeners as a loss.
#include "glimmora_client/net/websocket_connection.h"

#include <QDebug>
#include <QUrl>

#include "glimmora_shared/util/errors.h"

namespace glimmora {

WebSocketConnection::WebSocketConnection(const QString& url, ResumeTokenStore* tokens,
                                         QObject* parent)
    : ServerConnection(url, tokens, parent) {
  QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid() || (parsed.scheme() != "ws" && parsed.scheme() != "wss") ||
      parsed.host().isEmpty()) {
    throw GameException("Not a ws:// or wss:// server address: " + url.toStdString());
  }
  connect(&socket_, &QWebSocket::connected, this, &WebSocketConnection::opened);
  connect(&socket_, &QWebSocket::textMessageReceived, this, &WebSocketConnection::receive);
  connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          &WebSocketConnection::onSocketError);
  connect(&socket_, &QWebSocket::disconnected, this, &WebSocketConnection::onDisconnected);
  socket_.open(parsed);
}

WebSocketConnection::~WebSocketConnection() {
  // Closing here would call back into a half-destroyed object.
  socket_.disconnect(this);
}

std::unique_ptr<ServerConnection> WebSocketConnection::open(const QString& url) {
  return std::make_unique<WebSocketConnection>(url, &ResumeTokenStore::shared());
}

bool WebSocketConnection::isOpen() const {
  return socket_.state() == QAbstractSocket::ConnectedState;
}

void WebSocketConnection::write(const QString& text) {
  socket_.sendTextMessage(text);
}

void WebSocketConnection::flush() {
  socket_.flush();
}

void WebSocketConnection::shutDown() {
  socket_.close();
}

void WebSocketConnection::onSocketError(QAbstractSocket::SocketError kind) {
  // Qt reports a peer that hangs up as an error too; that is the connection ending ("WS Closed",
  // from the disconnected signal), not a failure to report.
  if (kind == QAbstractSocket::RemoteHostClosedError) {
    return;
  }
  QString error = socket_.errorString();
  qWarning().noquote() << "WS Error: " + error;
  failed(error);
}

void WebSocketConnection::onDisconnected() {
  qWarning().noquote() << "WS Closed";
  // A game screen would otherwise wait for states that can no longer arrive.
  QString reason = socket_.closeReason();
  int closeCode = socket_.closeCode();
  // Qt's WebSocket takes the close codes from 1012 (service restart) to 1015 for a protocol
  // error, reported as 1002 with a reason of its own and the code lost. Of those, the game server
  // sends 1012 only, when it restarts.
  if (closeCode == QWebSocketProtocol::CloseCodeProtocolError &&
      reason.startsWith(QStringLiteral("Invalid close code"))) {
    closeCode = kServerRestartingCloseCode;
    reason = QStringLiteral("The server is restarting");
  }
  if (reason.isEmpty()) {
    reason = socket_.error() == QAbstractSocket::UnknownSocketError ||
                     socket_.error() == QAbstractSocket::RemoteHostClosedError
                 ? QStringLiteral("The server closed the connection")
                 : socket_.errorString();
  }
  ended(reason, closeCode);
}

}  // namespace glimmora

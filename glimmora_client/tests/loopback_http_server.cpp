// Reads up to the end of the request head, answers with an empty body and closes.
#include "loopback_http_server.h"

#include <QTcpSocket>

namespace glimmora {

// Each accepted socket carries its own "answered" property, which keeps answer() from replying
// twice and tells the disconnect handler whether to count the connection as abandoned.
LoopbackHttpServer::LoopbackHttpServer(int status) : status_(status) {
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (!socket->property("answered").toBool()) {
          ++abandoned_;
        }
        socket->deleteLater();
      });
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(*socket); });
    }
  });
}

void LoopbackHttpServer::answer(QTcpSocket& socket) {
  if (!socket.canReadLine() || socket.property("answered").toBool()) {
    return;
  }
  // Peeking leaves an incomplete head in the buffer, so the next readyRead sees it again from its
  // first byte.
  const QByteArray head = socket.peek(socket.bytesAvailable());
  if (!head.contains("\r\n\r\n")) {
    return;
  }
  requestLines_.append(QString::fromLatin1(head.left(head.indexOf("\r\n"))));
  if (status_ == kNoAnswer) {
    // Taking the head out keeps a later readyRead from recording it again; "answered" stays unset,
    // so the client's closing counts as abandoned.
    socket.read(head.size());
    return;
  }
  socket.setProperty("answered", true);
  socket.write("HTTP/1.1 " + QByteArray::number(status_) +
               " Test\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  socket.disconnectFromHost();
}

}  // namespace glimmora

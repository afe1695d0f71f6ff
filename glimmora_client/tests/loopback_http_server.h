// A one-purpose HTTP server on 127.0.0.1 for the server test: answers every request with a fixed
// status and remembers the request lines it saw.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTcpServer>

namespace glimmora {

class LoopbackHttpServer : public QObject {
  Q_OBJECT

 public:
  explicit LoopbackHttpServer(int status);

  quint16 port() const { return server_.serverPort(); }
  const QStringList& requestLines() const { return requestLines_; }

 private:
  void answer(QTcpSocket& socket);

  QTcpServer server_;
  int status_;
  QStringList requestLines_;
};

}  // namespace glimmora

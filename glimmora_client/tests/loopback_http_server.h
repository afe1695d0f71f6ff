// A one-purpose HTTP server on 127.0.0.1 for the server test: answers every request with a fixed
// status, or never, and remembers the request lines it saw and the connections the client closed
// before an answer.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTcpServer>

namespace glimmora {

class LoopbackHttpServer : public QObject {
  Q_OBJECT

 public:
  // As the status: the requests are read and never answered.
  static constexpr int kNoAnswer = 0;

  explicit LoopbackHttpServer(int status);

  quint16 port() const { return server_.serverPort(); }
  const QStringList& requestLines() const { return requestLines_; }
  int abandoned() const { return abandoned_; }

 private:
  void answer(QTcpSocket& socket);

  int status_;
  QStringList requestLines_;
  int abandoned_ = 0;
  // Last, so that its sockets, which may report their closing as they go, go first.
  QTcpServer server_;
};

}  // namespace glimmora

// The real glimmora-server executable, started on a loopback port for one test and stopped with
// SIGTERM at the end. Its games are kept in memory unless it is given a data file.
#pragma once

#include <QProcess>
#include <QString>

namespace glimmora::test {

class ServerProcess {
 public:
  // Starts the server with "--data dataPath --port port" (0: a free one) and waits (bounded) until
  // it logs the port it listens on; port() is 0 when it did not.
  explicit ServerProcess(const QString& dataPath = QStringLiteral(":memory:"), quint16 port = 0);
  ~ServerProcess();

  quint16 port() const { return port_; }
  // "ws://127.0.0.1:{port}"
  QString url() const;
  // Sends SIGTERM and waits; the exit code, or -1 when the process had to be killed.
  int stop();
  // Everything the server has logged so far.
  QString output();

 private:
  QProcess process_;
  QString output_;
  quint16 port_ = 0;
};

}  // namespace glimmora::test

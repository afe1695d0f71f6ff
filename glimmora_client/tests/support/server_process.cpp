// Starting and stopping the server process.
#include "server_process.h"

#include <QRegularExpression>

namespace glimmora::test {

namespace {

// Applies to each wait on its own, so a start that keeps logging can take longer in total.
constexpr int kPatienceMs = 10000;

}  // namespace

ServerProcess::ServerProcess(const QString& dataPath, quint16 port) {
  // Merged, so the listening line is found whichever of the two streams the server logs to.
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(
      QStringLiteral(GLIMMORA_SERVER_EXECUTABLE),
      {QStringLiteral("--data"), dataPath, QStringLiteral("--port"), QString::number(port)});
  if (!process_.waitForStarted(kPatienceMs)) {
    return;
  }
  QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
  while (process_.waitForReadyRead(kPatienceMs)) {
    // Matches against everything logged so far, because one read may bring only part of a line.
    QRegularExpressionMatch match = listening.match(output());
    if (match.hasMatch()) {
      port_ = static_cast<quint16>(match.captured(1).toUInt());
      return;
    }
  }
}

ServerProcess::~ServerProcess() {
  stop();
}

QString ServerProcess::url() const {
  return QStringLiteral("ws://127.0.0.1:%1").arg(port_);
}

int ServerProcess::stop() {
  // Lets stop() be called again, as the destructor does after a test stopped the server itself; a
  // killed process still gives -1.
  if (process_.state() == QProcess::NotRunning) {
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }
  process_.terminate();
  if (!process_.waitForFinished(kPatienceMs)) {
    process_.kill();
    process_.waitForFinished(kPatienceMs);
    return -1;
  }
  // Moves the last lines, written during the shutdown, into output_.
  output();
  return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QString ServerProcess::output() {
  output_ += QString::fromUtf8(process_.readAll());
  return output_;
}

}  // namespace glimmora::test

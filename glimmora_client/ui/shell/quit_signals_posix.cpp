// A signal handler may do next to nothing safely: it writes one byte into a socket pair, and the
// event loop, watching the other end, quits.
#include "glimmora_client/ui/shell/quit_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace glimmora {

namespace {

int signalSockets[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
  const char byte = 1;
  // Nothing can be reported from here; a lost byte means the loop is already quitting.
  [[maybe_unused]] ssize_t written = ::write(signalSockets[1], &byte, 1);
}

}  // namespace

void quitOnTerminationSignals(QCoreApplication& app) {
  if (signalSockets[0] != -1) {
    return;
  }
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
    qWarning("Termination signals will end the client without saving: no socket pair");
    return;
  }
  auto* notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
    char byte = 0;
    [[maybe_unused]] ssize_t read = ::read(signalSockets[0], &byte, 1);
    notifier->setEnabled(false);
    QCoreApplication::quit();
  });

  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  // The first signal asks for a quit; the handler is then back to the default, which ends the
  // process, in case the quit itself hangs.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace glimmora

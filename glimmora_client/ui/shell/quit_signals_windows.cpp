// Windows has no termination signals: a console the client runs with reports Ctrl+C, Ctrl+Break
// and its closing to a control handler, which the system runs on a thread of its own. A windowed
// program has no console unless it is given one; logging off and shutting down reach it as
// window messages, which Qt's own session handling receives, not this handler.
#include "glimmora_client/ui/shell/quit_signals.h"

#include <windows.h>

#include <QMetaObject>
#include <atomic>

namespace glimmora {

namespace {

std::atomic<bool> quitAsked{false};

BOOL WINAPI onConsoleControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) {
    return FALSE;
  }
  // A second event while the first quit runs goes to the default handler, which ends the process.
  if (quitAsked.exchange(true)) {
    return FALSE;
  }
  // Past the application's end there is nothing left to quit normally.
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    return FALSE;
  }
  // Posting is safe from any thread; the event loop quits on its own thread.
  QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
  if (event == CTRL_CLOSE_EVENT) {
    // The process ends as soon as this handler returns from a close: it waits here, and the
    // main thread ends the process when the normal quit is done (or the system after its time).
    Sleep(INFINITE);
  }
  return TRUE;
}

}  // namespace

// The handler reaches the application through QCoreApplication::instance(), which lives as long
// as the event loop it quits.
void quitOnTerminationSignals(QCoreApplication& /*app*/) {
  static bool installed = false;
  if (installed) {
    return;
  }
  installed = true;
  if (!SetConsoleCtrlHandler(onConsoleControl, TRUE)) {
    qWarning("Ctrl+C will end the client without saving: no console control handler");
  }
}

}  // namespace glimmora

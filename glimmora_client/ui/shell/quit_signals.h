// Ending the way the desktop asks: on SIGTERM (log out, shut down), SIGHUP (the terminal went away)
// or SIGINT (Ctrl+C) the event loop ends as if the window had been closed, so everything a normal
// quit does still happens: the settings changed in the last moments are written, the game's
// connection is closed. A second signal while that runs ends the process at once. On Windows the
// same holds for Ctrl+C, Ctrl+Break and closing the console, when the client runs with one.
#pragma once

#include <QCoreApplication>

namespace glimmora {

// Makes those signals end the application's event loop. Call once, after the application exists.
void quitOnTerminationSignals(QCoreApplication& app);

}  // namespace glimmora

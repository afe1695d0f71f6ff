// The tests read the screens' texts in English. A first run speaks the language of the system, so
// each test program starts as on an English system, whatever the language of the machine that
// runs it.
#pragma once

#include <QtGlobal>

namespace glimmora {

// Before the application is made: Qt reads the system's locale from the environment then.
inline void runAsOnAnEnglishSystem() {
  qputenv("LC_ALL", "C.UTF-8");
  qunsetenv("LANGUAGE");
}

}  // namespace glimmora

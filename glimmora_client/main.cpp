// The Glimmora desktop client.
#include <QtQml/qqmlextensionplugin.h>

#include "glimmora_client/ui/shell/glimmora_launcher.h"

// The QML module is linked statically and has to be named to be kept.
Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

int main(int argc, char** argv) {
  return glimmora::runGlimmora(argc, argv);
}

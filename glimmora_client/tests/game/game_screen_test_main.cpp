// Runs the tests that drive the client's real window, inside a GUI application prepared like the
// program's, on the offscreen platform.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QGuiApplication>

#include "glimmora_client/tests/support/english_system.h"
#include "glimmora_client/ui/shell/qml_setup.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  glimmora::runAsOnAnEnglishSystem();
  QGuiApplication app(argc, argv);
  glimmora::prepareQmlApplication();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

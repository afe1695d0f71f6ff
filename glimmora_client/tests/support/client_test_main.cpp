// Runs the client's C++ tests inside a QGuiApplication on the offscreen platform.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QGuiApplication>

#include "glimmora_client/tests/support/english_system.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

int main(int argc, char** argv) {
  // Test discovery runs this binary without the test's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  glimmora::runAsOnAnEnglishSystem();
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Runs the Qt Quick Tests of the client's views. Each test file gets its own engine and a state
// container over an empty store in memory, so no test sees the player's real settings.
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QLocale>
#include <QQmlEngine>
#include <memory>
#include <vector>

#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/ui/shell/qml_setup.h"
#include "memory_preferences_store.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

namespace glimmora {

// The views speak English, whatever the language of the machine running the tests.
const QLocale kSystem(QLocale::English, QLocale::UnitedStates);

class QmlTestSetup : public QObject {
  Q_OBJECT

 public slots:
  void applicationAvailable() { prepareQmlApplication(); }

  void qmlEngineAvailable(QQmlEngine* engine) {
    containers_.push_back(
        std::make_unique<ProviderContainer>(std::make_shared<MemoryPreferencesStore>(), kSystem));
    configureEngine(*engine, *containers_.back());
  }

 private:
  // Kept to the end of the run: every engine must be gone before its container.
  std::vector<std::unique_ptr<ProviderContainer>> containers_;
};

}  // namespace glimmora

QUICK_TEST_MAIN_WITH_SETUP(glimmora_client_qml, glimmora::QmlTestSetup)

#include "qml_test_main.moc"

// Runs the game screen's Qt Quick Tests: each test file gets its own engine, a state container
// over an empty store in memory with the fixture's local player, and the fixture repository type.
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QLocale>
#include <QQmlEngine>
#include <memory>
#include <vector>

#include "fixture_repository.h"
#include "game_page_fixture.h"
#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/ui/shell/qml_setup.h"
#include "memory_preferences_store.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

namespace glimmora {

// The views speak English, whatever the language of the machine running the tests.
const QLocale kSystem(QLocale::English, QLocale::UnitedStates);

class GameQmlTestSetup : public QObject {
  Q_OBJECT

 public slots:
  void applicationAvailable() {
    prepareQmlApplication();
    qmlRegisterType<FixtureRepository>("GlimmoraTest", 1, 0, "FixtureRepository");
  }

  void qmlEngineAvailable(QQmlEngine* engine) {
    containers_.push_back(
        std::make_unique<ProviderContainer>(std::make_shared<MemoryPreferencesStore>(), kSystem));
    containers_.back()->identityProvider()->setIdentity(kHuman);
    configureEngine(*engine, *containers_.back());
  }

 private:
  // Kept to the end of the run: every engine must be gone before its container.
  std::vector<std::unique_ptr<ProviderContainer>> containers_;
};

}  // namespace glimmora

QUICK_TEST_MAIN_WITH_SETUP(glimmora_game_qml, glimmora::GameQmlTestSetup)

#include "game_qml_test_main.moc"

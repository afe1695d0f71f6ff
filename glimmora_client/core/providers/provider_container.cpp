// Cells are made lazily: the server address cell, for one, exists only once the settings page has
// been opened.
#include "glimmora_client/core/providers/provider_container.h"

#include <QQmlEngine>

#include "glimmora_client/core/audio/audio_service.h"
#include "glimmora_client/core/audio/qt_audio_player.h"
#include "glimmora_client/core/providers/app_theme_cell.h"
#include "glimmora_client/core/providers/game_setup_notifier.h"
#include "glimmora_client/core/providers/gameplay_settings_notifier.h"
#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/identity_loader.h"
#include "glimmora_client/core/providers/identity_service.h"
#include "glimmora_client/core/providers/language_notifier.h"
#include "glimmora_client/core/providers/saved_game_cell.h"
#include "glimmora_client/core/providers/server_config_notifier.h"
#include "glimmora_client/core/providers/theme_notifier.h"
#include "glimmora_client/core/providers/visual_settings_notifier.h"

namespace glimmora {
namespace {

// Builds the program's shared objects on demand and hands back the same pointer on later calls.
// The cell accessors pass their slot and a maker to madeOnFirstUse; a maker that needs another
// cell calls that cell's accessor, so dependencies are made in the right order by themselves, as
// the theme cell is before the app theme cell. The settings cells share one SettingsService over
// the store. For QML, attach leaves the container's address on the engine under this property
// name, and create reads it back.
constexpr const char* kEngineProperty = "glimmoraProviderContainer";

// The slot is taken by reference so that the new pointer lands in the container's own field. It is
// filled only after make returns, so a maker must not lead back to its own accessor: the slot
// would still be null and a second construction would start.
template <typename Cell, typename Make>
Cell* madeOnFirstUse(Cell*& slot, Make make) {
  if (slot == nullptr) {
    slot = make();
  }
  return slot;
}

}  // namespace

ProviderContainer::ProviderContainer(std::shared_ptr<PreferencesStore> store, QLocale systemLocale,
                                     QObject* parent)
    : QObject(parent), store_(std::move(store)), systemLocale_(std::move(systemLocale)) {}

// The members, the settings service among them, are destroyed before QObject's destructor deletes
// the child cells, so a cell must not use the settings in its own destructor.
ProviderContainer::~ProviderContainer() = default;

void ProviderContainer::attach(QQmlEngine& engine, ProviderContainer& container) {
  // Stored as a QObject pointer because create asks the variant for exactly that type.
  engine.setProperty(kEngineProperty, QVariant::fromValue(static_cast<QObject*>(&container)));
  // attachEngine only records the engine for later changes; the current translation is installed
  // by the notifier's constructor, which runs here at the latest.
  container.languageProvider()->attachEngine(engine);
}

ProviderContainer* ProviderContainer::create(QQmlEngine* engine, QJSEngine*) {
  // A property that was never set gives a null pointer, and so does an object of another class, so
  // both end in the check below.
  auto* container =
      qobject_cast<ProviderContainer*>(engine->property(kEngineProperty).value<QObject*>());
  if (container == nullptr) {
    // Falling back to a container of its own would let a QML view read and write the player's
    // real settings file behind the back of whoever built the engine.
    qFatal("No state container has been attached to this QML engine");
  }
  // The engine would otherwise take ownership of the singleton and delete an object that C++ code
  // made and still holds.
  QJSEngine::setObjectOwnership(container, QJSEngine::CppOwnership);
  return container;
}

SettingsService& ProviderContainer::settingsServiceProvider() {
  if (!settingsService_) {
    settingsService_ = std::make_unique<SettingsService>(store_);
  }
  return *settingsService_;
}

ThemeNotifier* ProviderContainer::themeProvider() {
  return madeOnFirstUse(theme_,
                        [this] { return new ThemeNotifier(settingsServiceProvider(), this); });
}

AppThemeCell* ProviderContainer::appThemeProvider() {
  return madeOnFirstUse(appTheme_, [this] { return new AppThemeCell(*themeProvider(), this); });
}

VisualSettingsNotifier* ProviderContainer::visualSettingsProvider() {
  return madeOnFirstUse(visualSettings_, [this] {
    return new VisualSettingsNotifier(settingsServiceProvider(), this);
  });
}

GameplaySettingsNotifier* ProviderContainer::gameplaySettingsProvider() {
  return madeOnFirstUse(gameplaySettings_, [this] {
    return new GameplaySettingsNotifier(settingsServiceProvider(), this);
  });
}

GameSetupNotifier* ProviderContainer::gameSetupProvider() {
  return madeOnFirstUse(gameSetup_,
                        [this] { return new GameSetupNotifier(settingsServiceProvider(), this); });
}

ServerConfigNotifier* ProviderContainer::serverConfigProvider() {
  return madeOnFirstUse(
      serverConfig_, [this] { return new ServerConfigNotifier(settingsServiceProvider(), this); });
}

IdentityCell* ProviderContainer::identityProvider() {
  return madeOnFirstUse(identity_, [this] { return new IdentityCell(this); });
}

// Gets the container instead of the identity cell, which is therefore looked up only when a
// non-empty name is set.
IdentityService* ProviderContainer::identityServiceProvider() {
  return madeOnFirstUse(identityService_, [this] { return new IdentityService(*this, this); });
}

IdentityLoader* ProviderContainer::identityLoaderProvider() {
  return madeOnFirstUse(identityLoader_, [this] { return new IdentityLoader(*this, this); });
}

// Making the audio service also makes the visual settings cell, and so loads the stored volumes,
// if nothing has used that cell before.
AudioService* ProviderContainer::audioServiceProvider() {
  return madeOnFirstUse(audioService_, [this] {
    return new AudioService(*visualSettingsProvider(), std::make_unique<QtAudioPlayer>(),
                            std::make_unique<QtAudioPlayer>(), this);
  });
}

LanguageNotifier* ProviderContainer::languageProvider() {
  return madeOnFirstUse(language_, [this] {
    return new LanguageNotifier(settingsServiceProvider(), systemLocale_, this);
  });
}

// The path is read once, when the cell is made; a path set after that never reaches it.
SavedGameCell* ProviderContainer::savedGameProvider() {
  return madeOnFirstUse(savedGame_, [this] { return new SavedGameCell(savedGamePath_, this); });
}

}  // namespace glimmora

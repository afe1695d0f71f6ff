// The application-wide state container: makes each named cell on first use and keeps it for the
// run. QML reaches it as the singleton Providers of the engine it has been attached to.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QLocale>
#include <QObject>
#include <memory>

#include "glimmora_client/core/persistence/preferences_store.h"
#include "glimmora_client/core/persistence/settings_service.h"

class QQmlEngine;
class QJSEngine;

namespace glimmora {

class AppThemeCell;
class AudioService;
class GameSetupNotifier;
class GameplaySettingsNotifier;
class IdentityCell;
class IdentityLoader;
class IdentityService;
class LanguageNotifier;
class SavedGameCell;
class ServerConfigNotifier;
class ThemeNotifier;
class VisualSettingsNotifier;

class ProviderContainer : public QObject {
  Q_OBJECT
  Q_MOC_INCLUDE("glimmora_client/core/audio/audio_service.h")
  Q_MOC_INCLUDE("glimmora_client/core/providers/app_theme_cell.h")
  Q_MOC_INCLUDE("glimmora_client/core/providers/game_setup_notifier.h")
  Q_MOC_INCLUDE("glimmora_client/core/providers/gameplay_settings_notifier.h")
  Q_MOC_INCLUDE("glimmora_client/core/providers/identity_cell.h")
  Q_MOC_INCLUDE("glimmora_client/core/providers/identity_loader.h")
  Q_MOC_INCLUDE("glimmora_client/core/providers/identity_service.h")
  Q_MOC_INCLUDE("glimmora_client/core/providers/language_notifier.h")
  Q_MOC_INCLUDE("glimmora_client/core/providers/saved_game_cell.h")
  Q_MOC_INCLUDE("glimmora_client/core/providers/server_config_notifier.h")
  Q_MOC_INCLUDE("glimmora_client/core/providers/theme_notifier.h")
  Q_MOC_INCLUDE("glimmora_client/core/providers/visual_settings_notifier.h")
  QML_NAMED_ELEMENT(Providers)
  QML_SINGLETON
  Q_PROPERTY(glimmora::ThemeNotifier* themeProvider READ themeProvider CONSTANT)
  Q_PROPERTY(glimmora::AppThemeCell* appThemeProvider READ appThemeProvider CONSTANT)
  Q_PROPERTY(
      glimmora::VisualSettingsNotifier* visualSettingsProvider READ visualSettingsProvider CONSTANT)
  Q_PROPERTY(glimmora::GameplaySettingsNotifier* gameplaySettingsProvider READ
                 gameplaySettingsProvider CONSTANT)
  Q_PROPERTY(glimmora::GameSetupNotifier* gameSetupProvider READ gameSetupProvider CONSTANT)
  Q_PROPERTY(
      glimmora::ServerConfigNotifier* serverConfigProvider READ serverConfigProvider CONSTANT)
  Q_PROPERTY(glimmora::IdentityCell* identityProvider READ identityProvider CONSTANT)
  Q_PROPERTY(
      glimmora::IdentityService* identityServiceProvider READ identityServiceProvider CONSTANT)
  Q_PROPERTY(glimmora::IdentityLoader* identityLoaderProvider READ identityLoaderProvider CONSTANT)
  Q_PROPERTY(glimmora::AudioService* audioServiceProvider READ audioServiceProvider CONSTANT)
  Q_PROPERTY(glimmora::LanguageNotifier* languageProvider READ languageProvider CONSTANT)
  Q_PROPERTY(glimmora::SavedGameCell* savedGameProvider READ savedGameProvider CONSTANT)

 public:
  // `systemLocale` gives the language of a first run, before the player has chosen one.
  explicit ProviderContainer(std::shared_ptr<PreferencesStore> store,
                             QLocale systemLocale = QLocale::system(), QObject* parent = nullptr);
  ~ProviderContainer() override;

  // Makes the container the Providers singleton of the engine; it must outlive the engine. The
  // language (the stored one, else the system's) is applied before the engine loads anything,
  // and its texts follow changes.
  static void attach(QQmlEngine& engine, ProviderContainer& container);
  static ProviderContainer* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  SettingsService& settingsServiceProvider();
  ThemeNotifier* themeProvider();
  AppThemeCell* appThemeProvider();
  VisualSettingsNotifier* visualSettingsProvider();
  GameplaySettingsNotifier* gameplaySettingsProvider();
  GameSetupNotifier* gameSetupProvider();
  ServerConfigNotifier* serverConfigProvider();
  IdentityCell* identityProvider();
  IdentityService* identityServiceProvider();
  IdentityLoader* identityLoaderProvider();
  AudioService* audioServiceProvider();
  LanguageNotifier* languageProvider();
  SavedGameCell* savedGameProvider();

  // Where the unfinished offline game is kept; before the saved game cell is first used. None is
  // kept unless a path is given.
  void setSavedGamePath(QString path) { savedGamePath_ = std::move(path); }

 private:
  std::shared_ptr<PreferencesStore> store_;
  QLocale systemLocale_;
  std::unique_ptr<SettingsService> settingsService_;
  // The cells below are children of the container and die with it.
  ThemeNotifier* theme_ = nullptr;
  AppThemeCell* appTheme_ = nullptr;
  VisualSettingsNotifier* visualSettings_ = nullptr;
  GameplaySettingsNotifier* gameplaySettings_ = nullptr;
  GameSetupNotifier* gameSetup_ = nullptr;
  ServerConfigNotifier* serverConfig_ = nullptr;
  IdentityCell* identity_ = nullptr;
  IdentityService* identityService_ = nullptr;
  IdentityLoader* identityLoader_ = nullptr;
  AudioService* audioService_ = nullptr;
  LanguageNotifier* language_ = nullptr;
  QString savedGamePath_;
  SavedGameCell* savedGame_ = nullptr;
};

}  // namespace glimmora

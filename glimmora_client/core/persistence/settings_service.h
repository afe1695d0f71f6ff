// The client's only gateway to its persisted settings: the keys, their types and their defaults.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "glimmora_client/core/persistence/preferences_store.h"
#include "glimmora_client/core/persistence/stored_game_setup.h"

namespace glimmora {

struct AudioSettings {
  double bgm;
  double sfx;
};

struct StoredIdentity {
  std::optional<QString> name;
  std::optional<QString> avatar;
};

// Every call goes straight to the store and keeps nothing. Loads throw PreferencesTypeError for a
// value of the wrong type and PreferencesError for an unreadable store; saves throw
// PreferencesError when the store refuses the write. Values are stored unchecked.
class SettingsService {
 public:
  static constexpr double kDefaultBgmVolume = 0.5;
  static constexpr double kDefaultSfxVolume = 0.8;
  static constexpr bool kDefaultEnableEffects = true;
  static constexpr bool kDefaultGemMarks = true;
  static constexpr int kDefaultTurnDuration = 45;
  static constexpr bool kDefaultTurnAlert = true;
  static constexpr const char* kDefaultServerUrl = "ws://localhost:8080";

  explicit SettingsService(std::shared_ptr<PreferencesStore> store);

  std::optional<QString> loadThemeMode() const;
  void saveThemeMode(const QString& mode);

  AudioSettings loadAudioSettings() const;
  void saveAudioSettings(double bgm, double sfx);

  bool loadVisualSettings() const;
  void saveVisualSettings(bool enableEffects);

  bool loadGemMarks() const;
  void saveGemMarks(bool shown);

  int loadTurnDuration() const;
  void saveTurnDuration(int seconds);

  bool loadTurnAlert() const;
  void saveTurnAlert(bool enabled);

  QString loadServerConfig() const;
  void saveServerConfig(const QString& url);

  StoredIdentity loadIdentity() const;

  // Sanitised (see StoredGameSetup::sanitized); a value of the wrong type reads as its default.
  // Throws only PreferencesError for an unreadable store.
  StoredGameSetup loadGameSetup() const;
  void saveGameSetup(const StoredGameSetup& setup);

  // "default", "en" or "zh_CN" as written; nothing when absent.
  std::optional<QString> loadLanguage() const;
  void saveLanguage(const QString& language);

 private:
  std::shared_ptr<PreferencesStore> store_;
};

}  // namespace glimmora

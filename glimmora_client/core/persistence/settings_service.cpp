// Typed reads are strict because the INI file hands every value back as text in a later run.
#include "glimmora_client/core/persistence/settings_service.h"

#include <QMetaType>
#include <cmath>
#include <limits>

namespace glimmora {
namespace {

constexpr const char* kThemeModeKey = "theme_mode";
constexpr const char* kBgmVolumeKey = "bgm_volume";
constexpr const char* kSfxVolumeKey = "sfx_volume";
constexpr const char* kEnableEffectsKey = "enable_effects";
constexpr const char* kGemMarksKey = "gem_marks";
constexpr const char* kTurnDurationKey = "turn_duration";
constexpr const char* kTurnAlertKey = "turn_alert";
constexpr const char* kServerUrlKey = "server_url";
constexpr const char* kPlayerNameKey = "player_name";
constexpr const char* kPlayerAvatarKey = "player_avatar";
constexpr const char* kLanguageKey = "language";

[[noreturn]] void throwTypeError(const char* key, const char* expected, const QVariant& value) {
  throw PreferencesTypeError("\"" + std::string(key) + "\" holds " +
                             value.toString().toStdString() + " (" + value.typeName() + "), not " +
                             expected);
}

bool isText(const QVariant& value) {
  return value.typeId() == QMetaType::QString;
}

std::optional<QString> readText(const PreferencesStore& store, const char* key) {
  const QVariant value = store.value(key);
  if (!value.isValid()) {
    return std::nullopt;
  }
  // The INI file reads an unquoted comma, as in a hand-edited "Ada, Lovelace", as a list; what
  // was meant is the text, and ", " is how the file writes a list back.
  if (value.typeId() == QMetaType::QStringList) {
    return value.toStringList().join(", ");
  }
  if (!isText(value)) {
    throwTypeError(key, "a text", value);
  }
  return value.toString();
}

std::optional<bool> readBoolean(const PreferencesStore& store, const char* key) {
  const QVariant value = store.value(key);
  if (!value.isValid()) {
    return std::nullopt;
  }
  if (value.typeId() == QMetaType::Bool) {
    return value.toBool();
  }
  if (isText(value) && (value.toString() == "true" || value.toString() == "false")) {
    return value.toString() == "true";
  }
  throwTypeError(key, "a boolean", value);
}

std::optional<qint64> readInteger(const PreferencesStore& store, const char* key) {
  const QVariant value = store.value(key);
  if (!value.isValid()) {
    return std::nullopt;
  }
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
      return value.toLongLong();
    case QMetaType::QString: {
      bool ok = false;
      const qint64 number = value.toString().toLongLong(&ok);
      if (ok) {
        return number;
      }
      break;
    }
    default:
      break;
  }
  throwTypeError(key, "an integer", value);
}

std::optional<double> readReal(const PreferencesStore& store, const char* key) {
  const QVariant value = store.value(key);
  if (!value.isValid()) {
    return std::nullopt;
  }
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
      return value.toDouble();
    case QMetaType::QString: {
      // A real written as 1.0 comes back as "1", so integer text is a real too.
      bool ok = false;
      const double number = value.toString().toDouble(&ok);
      if (ok && std::isfinite(number)) {
        return number;
      }
      break;
    }
    default:
      break;
  }
  throwTypeError(key, "a real", value);
}

}  // namespace

SettingsService::SettingsService(std::shared_ptr<PreferencesStore> store)
    : store_(std::move(store)) {}

std::optional<QString> SettingsService::loadThemeMode() const {
  return readText(*store_, kThemeModeKey);
}

void SettingsService::saveThemeMode(const QString& mode) {
  store_->setValue(kThemeModeKey, mode);
}

AudioSettings SettingsService::loadAudioSettings() const {
  return {readReal(*store_, kBgmVolumeKey).value_or(kDefaultBgmVolume),
          readReal(*store_, kSfxVolumeKey).value_or(kDefaultSfxVolume)};
}

void SettingsService::saveAudioSettings(double bgm, double sfx) {
  store_->setValue(kBgmVolumeKey, bgm);
  store_->setValue(kSfxVolumeKey, sfx);
}

bool SettingsService::loadVisualSettings() const {
  return readBoolean(*store_, kEnableEffectsKey).value_or(kDefaultEnableEffects);
}

void SettingsService::saveVisualSettings(bool enableEffects) {
  store_->setValue(kEnableEffectsKey, enableEffects);
}

bool SettingsService::loadGemMarks() const {
  return readBoolean(*store_, kGemMarksKey).value_or(kDefaultGemMarks);
}

void SettingsService::saveGemMarks(bool shown) {
  store_->setValue(kGemMarksKey, shown);
}

int SettingsService::loadTurnDuration() const {
  const std::optional<qint64> seconds = readInteger(*store_, kTurnDurationKey);
  if (!seconds) {
    return kDefaultTurnDuration;
  }
  if (*seconds < std::numeric_limits<int>::min() || *seconds > std::numeric_limits<int>::max()) {
    throw PreferencesTypeError("\"turn_duration\" holds " + std::to_string(*seconds) +
                               ", too large for a turn duration");
  }
  return static_cast<int>(*seconds);
}

void SettingsService::saveTurnDuration(int seconds) {
  store_->setValue(kTurnDurationKey, static_cast<qint64>(seconds));
}

bool SettingsService::loadTurnAlert() const {
  return readBoolean(*store_, kTurnAlertKey).value_or(kDefaultTurnAlert);
}

void SettingsService::saveTurnAlert(bool enabled) {
  store_->setValue(kTurnAlertKey, enabled);
}

QString SettingsService::loadServerConfig() const {
  return readText(*store_, kServerUrlKey).value_or(kDefaultServerUrl);
}

void SettingsService::saveServerConfig(const QString& url) {
  store_->setValue(kServerUrlKey, url);
}

StoredIdentity SettingsService::loadIdentity() const {
  return {readText(*store_, kPlayerNameKey), readText(*store_, kPlayerAvatarKey)};
}

std::optional<QString> SettingsService::loadLanguage() const {
  return readText(*store_, kLanguageKey);
}

void SettingsService::saveLanguage(const QString& language) {
  store_->setValue(kLanguageKey, language);
}

}  // namespace glimmora

// Typed reads are strict because the INI file hands every value back as text in a later run.
#include "glimmora_client/core/persistence/settings_service.h"

#include <QMetaType>
#include <cmath>
#include <limits>

namespace glimmora {
namespace {

// These names are the file's format: after renaming one, the value saved under the old name is no
// longer found and the load answers as if it were absent.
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
constexpr const char* kSetupPeopleKey = "setup_people";
constexpr const char* kSetupNamesKey = "setup_names";
constexpr const char* kSetupBotsKey = "setup_bots";
constexpr const char* kSetupDifficultiesKey = "setup_difficulties";
constexpr const char* kSetupTurnSecondsKey = "setup_turn_seconds";

// For the text "abc" under turn_duration the message reads: "turn_duration" holds abc (QString),
// not an integer. The noreturn mark lets the readers end on this call without returning a value.
[[noreturn]] void throwTypeError(const char* key, const char* expected, const QVariant& value) {
  throw PreferencesTypeError("\"" + std::string(key) + "\" holds " +
                             value.toString().toStdString() + " (" + value.typeName() + "), not " +
                             expected);
}

bool isText(const QVariant& value) {
  return value.typeId() == QMetaType::QString;
}

// An invalid QVariant is the store's sign for an absent key. It becomes nullopt rather than an
// error, so each load can choose its own default; the other readers follow the same rule.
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

// A boolean saved in this run is still a Bool in the store, while one read from the file is text.
// Both forms have to be accepted, or a setting would load before a restart and throw after it.
std::optional<bool> readBoolean(const PreferencesStore& store, const char* key) {
  const QVariant value = store.value(key);
  if (!value.isValid()) {
    return std::nullopt;
  }
  if (value.typeId() == QMetaType::Bool) {
    return value.toBool();
  }
  // The match is exact, so "True", "1" or "yes" in a hand-edited file ends in the type error
  // below.
  if (isText(value) && (value.toString() == "true" || value.toString() == "false")) {
    return value.toString() == "true";
  }
  throwTypeError(key, "a boolean", value);
}

// Accepts both integer types and decimal text: "45" gives 45, while "45.5" throws. A Double is
// refused as well, so nothing is rounded silently.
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
      // Text too large for 64 bits also clears ok and is reported as a wrong type.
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

// A list as the INI file gives it back: a list of one is read as its one text.
std::optional<QStringList> readTextList(const PreferencesStore& store, const char* key) {
  const QVariant value = store.value(key);
  if (!value.isValid()) {
    return std::nullopt;
  }
  if (value.typeId() == QMetaType::QStringList) {
    return value.toStringList();
  }
  if (!isText(value)) {
    throwTypeError(key, "a list of texts", value);
  }
  // The text "hard" gives a list with that one entry; StoredGameSetup::sanitized later supplies
  // the other seats.
  return QStringList{value.toString()};
}

// A value of the wrong type is left to the default; an unreadable store still fails the read.
template <typename Read>
auto orNothing(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const PreferencesTypeError&) {
    // Absent and wrongly typed values look the same from here on, so one fallback at the caller
    // covers both. PreferencesTypeError has to stay the only type caught, or a store that cannot
    // be read would pass for one full of defaults.
    return std::nullopt;
  }
}

// Out of int's range reads as a number no bound accepts.
int boundedInt(std::optional<qint64> number, int fallback) {
  if (!number) {
    return fallback;
  }
  // The range is tested before the cast because narrowing would wrap: 4294967298 would turn into 2
  // and pass as a valid count of people. Here it becomes the smallest int, which the bounds check
  // rejects.
  return *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()
             ? std::numeric_limits<int>::min()
             : static_cast<int>(*number);
}

}  // namespace

// The store must not be null, since every load and save dereferences it without a test.
SettingsService::SettingsService(std::shared_ptr<PreferencesStore> store)
    : store_(std::move(store)) {}

// There is no default here: nullopt tells the caller that no mode was ever stored, and the text is
// not checked against the known modes.
std::optional<QString> SettingsService::loadThemeMode() const {
  return readText(*store_, kThemeModeKey);
}

void SettingsService::saveThemeMode(const QString& mode) {
  store_->setValue(kThemeModeKey, mode);
}

// An absent volume takes its own default and leaves the other alone, but one of the wrong type
// throws, and then neither volume is returned.
AudioSettings SettingsService::loadAudioSettings() const {
  return {readReal(*store_, kBgmVolumeKey).value_or(kDefaultBgmVolume),
          readReal(*store_, kSfxVolumeKey).value_or(kDefaultSfxVolume)};
}

// These are two separate writes: if the store refuses the second, the new bgm value has already
// been accepted.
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
  // A number that does not fit is reported, not replaced by the default as in loadGameSetup. For
  // example, 3000000000 fits in qint64 but is above int's maximum of 2147483647, so it throws.
  if (*seconds < std::numeric_limits<int>::min() || *seconds > std::numeric_limits<int>::max()) {
    throw PreferencesTypeError("\"turn_duration\" holds " + std::to_string(*seconds) +
                               ", too large for a turn duration");
  }
  return static_cast<int>(*seconds);
}

void SettingsService::saveTurnDuration(int seconds) {
  // As a qint64 the value is a LongLong, one of the types readInteger takes directly while it is
  // still in memory.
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

// Either field can be missing without affecting the other; IdentityLoader decides that both are
// needed.
StoredIdentity SettingsService::loadIdentity() const {
  return {readText(*store_, kPlayerNameKey), readText(*store_, kPlayerAvatarKey)};
}

// Each value is read on its own, so one damaged entry does not cost the others, and only then are
// they judged together. With 4 people stored and no bots entry, bots defaults to 1; that makes 5
// seats, so sanitized sets both counts back to 1.
StoredGameSetup SettingsService::loadGameSetup() const {
  const StoredGameSetup defaults;
  StoredGameSetup raw;
  raw.people =
      boundedInt(orNothing([&] { return readInteger(*store_, kSetupPeopleKey); }), defaults.people);
  raw.bots =
      boundedInt(orNothing([&] { return readInteger(*store_, kSetupBotsKey); }), defaults.bots);
  raw.turnSeconds = boundedInt(
      orNothing([&] { return readInteger(*store_, kSetupTurnSecondsKey); }), defaults.turnSeconds);
  // The list may have any length at this point; sanitized brings it to one entry for each seat
  // after the first.
  raw.names =
      orNothing([&] { return readTextList(*store_, kSetupNamesKey); }).value_or(defaults.names);
  raw.difficulties = orNothing([&] {
                       return readTextList(*store_, kSetupDifficultiesKey);
                     }).value_or(defaults.difficulties);
  return StoredGameSetup::sanitized(std::move(raw));
}

// Writes the setup as given, without bounds; GameSetupNotifier::remember sanitises before calling,
// and loadGameSetup does so again on reading. If one write throws, the values before it stay
// changed.
void SettingsService::saveGameSetup(const StoredGameSetup& setup) {
  store_->setValue(kSetupPeopleKey, static_cast<qint64>(setup.people));
  store_->setValue(kSetupNamesKey, setup.names);
  store_->setValue(kSetupBotsKey, static_cast<qint64>(setup.bots));
  store_->setValue(kSetupDifficultiesKey, setup.difficulties);
  store_->setValue(kSetupTurnSecondsKey, static_cast<qint64>(setup.turnSeconds));
}

std::optional<QString> SettingsService::loadLanguage() const {
  return readText(*store_, kLanguageKey);
}

void SettingsService::saveLanguage(const QString& language) {
  store_->setValue(kLanguageKey, language);
}

}  // namespace glimmora

// A stored mode other than "light" or "dark" means System, which shows the dark theme.
#include "glimmora_client/core/providers/theme_notifier.h"

#include "glimmora_client/core/providers/settings_failure_log.h"
#include "glimmora_client/core/providers/state_change.h"

namespace glimmora {

ThemeNotifier::ThemeNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
  loadTheme();
}

QString ThemeNotifier::modeName(Mode mode) {
  switch (mode) {
    case Mode::Light:
      return "light";
    case Mode::Dark:
      return "dark";
    case Mode::System:
      break;
  }
  return "system";
}

void ThemeNotifier::setTheme(Mode mode) {
  changeState(mode);
  try {
    settings_.saveThemeMode(modeName(mode));
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
}

void ThemeNotifier::loadTheme() {
  try {
    const std::optional<QString> stored = settings_.loadThemeMode();
    if (stored == "dark") {
      changeState(Mode::Dark);
    } else if (stored == "light") {
      changeState(Mode::Light);
    } else if (stored) {
      changeState(Mode::System);
    }
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
}

void ThemeNotifier::changeState(Mode next) {
  replaceState(state_, next, [this](const Mode& previous, const Mode& current) {
    emit stateChanged(previous, current);
  });
}

}  // namespace glimmora

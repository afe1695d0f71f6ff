// A stored mode other than "light" or "dark" means System, which shows the dark theme.
#include "glimmora_client/core/providers/theme_notifier.h"

namespace glimmora {
namespace {

using Mode = ThemeNotifier::Mode;

constexpr StoredNames<Mode, 3> kModeNames = {
    {{Mode::System, "system"}, {Mode::Light, "light"}, {Mode::Dark, "dark"}}};

}  // namespace

ThemeNotifier::ThemeNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent), state_(settings, Mode::System, this, &ThemeNotifier::stateChanged) {
  state_.load([](SettingsService& store) {
    return valueNamed(kModeNames, store.loadThemeMode()).value_or(Mode::System);
  });
}

void ThemeNotifier::setTheme(Mode mode) {
  state_.changeThenStore(mode, [](SettingsService& store, Mode chosen) {
    store.saveThemeMode(storedName(kModeNames, chosen));
  });
}

}  // namespace glimmora

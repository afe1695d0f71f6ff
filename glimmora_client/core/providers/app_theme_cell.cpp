// A fresh theme object is made on every change of mode; the themes themselves hold no state.
#include "glimmora_client/core/providers/app_theme_cell.h"

#include "glimmora_client/ui/theme/dark_glimmora_theme.h"
#include "glimmora_client/ui/theme/light_glimmora_theme.h"

namespace glimmora {

AppThemeCell::AppThemeCell(ThemeNotifier& mode, QObject* parent)
    : QObject(parent), theme_(themeFor(mode.state())) {
  connect(&mode, &ThemeNotifier::stateChanged, this,
          [this](ThemeNotifier::Mode, ThemeNotifier::Mode current) {
            const ThemeData previous = themeData();
            theme_ = themeFor(current);
            if (!(themeData() == previous)) {
              emit themeDataChanged(previous, themeData());
            }
          });
}

std::unique_ptr<GlimmoraTheme> AppThemeCell::themeFor(ThemeNotifier::Mode mode) {
  if (mode == ThemeNotifier::Mode::Light) {
    return std::make_unique<LightGlimmoraTheme>();
  }
  return std::make_unique<DarkGlimmoraTheme>();
}

}  // namespace glimmora

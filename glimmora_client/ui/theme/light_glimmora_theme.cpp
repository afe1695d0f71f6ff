// The colour roles of the light theme.
#include "glimmora_client/ui/theme/light_glimmora_theme.h"

namespace glimmora {

// Fills the same roles as the dark theme, in a fresh ThemeData, so a switch carries no colour over
// from the other.
ThemeData LightGlimmoraTheme::themeData() const {
  ThemeData data;
  // Must be set, because a new ThemeData starts out dark.
  data.dark = false;
  data.primary = QColor(0xB8860B);
  data.onPrimary = QColor(Qt::white);
  data.secondary = QColor(Qt::white);
  data.onSecondary = QColor(Qt::black);
  data.error = QColor(0xB00020);
  data.onError = QColor(Qt::white);
  data.surface = QColor(0xEEEEEE);
  data.onSurface = QColor(Qt::black);
  data.background = QColor(Qt::white);
  data.onBackground = QColor(Qt::black);
  data.scaffoldBackground = QColor(0xF5F5F5);
  data.primaryColor = QColor(0xB8860B);
  data.fontFamily = kThemeFontFamily;
  return data;
}

}  // namespace glimmora

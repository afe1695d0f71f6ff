// The colour roles of the dark theme.
#include "glimmora_client/ui/theme/dark_glimmora_theme.h"

namespace glimmora {

// Each colour role needs a value here, since a QColor left out would stay invalid; useMaterial3
// keeps its default.
ThemeData DarkGlimmoraTheme::themeData() const {
  ThemeData data;
  data.dark = true;
  // Six hex digits give an opaque RGB colour: 0xD4AF37 is red 212, green 175, blue 55.
  data.primary = QColor(0xD4AF37);
  data.onPrimary = QColor(Qt::black);
  data.secondary = QColor(0x2C2C2C);
  data.onSecondary = QColor(Qt::black);
  data.error = QColor(0xCF6679);
  data.onError = QColor(Qt::black);
  data.surface = QColor(0x1E1E1E);
  data.onSurface = QColor(Qt::white);
  data.background = QColor(0x121212);
  data.onBackground = QColor(Qt::white);
  data.scaffoldBackground = QColor(0x121212);
  data.primaryColor = QColor(0xD4AF37);
  data.fontFamily = kThemeFontFamily;
  return data;
}

}  // namespace glimmora

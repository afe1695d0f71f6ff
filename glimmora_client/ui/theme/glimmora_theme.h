// The common base of the two visual themes; each is stateless and made afresh on every switch.
#pragma once

#include "glimmora_client/ui/theme/theme_data.h"

namespace glimmora {

class GlimmoraTheme {
 public:
  virtual ~GlimmoraTheme() = default;
  virtual ThemeData themeData() const = 0;
};

// The bundled typeface every text style uses.
inline constexpr const char* kThemeFontFamily = "Cinzel";

}  // namespace glimmora

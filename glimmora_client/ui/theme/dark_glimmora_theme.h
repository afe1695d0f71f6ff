// Gold on near-black: the theme of a first run and of the "System" choice.
#pragma once

#include "glimmora_client/ui/theme/glimmora_theme.h"

namespace glimmora {

class DarkGlimmoraTheme final : public GlimmoraTheme {
 public:
  ThemeData themeData() const override;
};

}  // namespace glimmora

// Dark goldenrod on white and light grey.
#pragma once

#include "glimmora_client/ui/theme/glimmora_theme.h"

namespace glimmora {

class LightGlimmoraTheme final : public GlimmoraTheme {
 public:
  ThemeData themeData() const override;
};

}  // namespace glimmora

// The colour roles of both themes, role by role.
#include <gtest/gtest.h>

#include "glimmora_client/ui/theme/dark_glimmora_theme.h"
#include "glimmora_client/ui/theme/light_glimmora_theme.h"

namespace glimmora {
namespace {

// One row of the table: a colour role with the value expected of it in each theme.
struct Role {
  const char* name;
  // A pointer to member, so one row reads the same field from both themes in the loop below.
  QColor ThemeData::*field;
  const char* dark;
  const char* light;
};

// A new role needs only a new row with its two colours.
TEST(ThemeTest, BothThemesHaveTheirExactColours) {
  const ThemeData dark = DarkGlimmoraTheme().themeData();
  const ThemeData light = LightGlimmoraTheme().themeData();
  const Role roles[] = {
      {"primary", &ThemeData::primary, "#D4AF37", "#B8860B"},
      {"onPrimary", &ThemeData::onPrimary, "#000000", "#FFFFFF"},
      {"secondary", &ThemeData::secondary, "#2C2C2C", "#FFFFFF"},
      {"onSecondary", &ThemeData::onSecondary, "#000000", "#000000"},
      {"error", &ThemeData::error, "#CF6679", "#B00020"},
      {"onError", &ThemeData::onError, "#000000", "#FFFFFF"},
      {"surface", &ThemeData::surface, "#1E1E1E", "#EEEEEE"},
      {"onSurface", &ThemeData::onSurface, "#FFFFFF", "#000000"},
      {"background", &ThemeData::background, "#121212", "#FFFFFF"},
      {"onBackground", &ThemeData::onBackground, "#FFFFFF", "#000000"},
      {"scaffoldBackground", &ThemeData::scaffoldBackground, "#121212", "#F5F5F5"},
      {"primaryColor", &ThemeData::primaryColor, "#D4AF37", "#B8860B"},
  };
  for (const Role& role : roles) {
    // The rows share these two lines, so the name says which role failed. A "#RRGGBB" text makes
    // an opaque colour, so a translucent one would fail too.
    EXPECT_EQ(dark.*role.field, QColor(role.dark)) << role.name;
    EXPECT_EQ(light.*role.field, QColor(role.light)) << role.name;
  }
  // The flag is checked apart from the colours, since swapping the two themes' flags would change
  // no role above.
  EXPECT_TRUE(dark.dark);
  EXPECT_FALSE(light.dark);
  EXPECT_EQ(dark.fontFamily, "Cinzel");
  EXPECT_EQ(light.fontFamily, "Cinzel");
}

}  // namespace
}  // namespace glimmora

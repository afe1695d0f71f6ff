// Cinzel has no CJK glyphs; naming the CJK families as its substitutes makes Qt take the Chinese
// labels from one of them before trying arbitrary system fonts.
#include "glimmora_client/ui/theme/bundled_fonts.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include "glimmora_client/ui/theme/glimmora_theme.h"

namespace glimmora {

void loadBundledFonts() {
  const QStringList files = {
      "Cinzel-Regular.ttf",   "Cinzel-Medium.ttf", "Cinzel-SemiBold.ttf",       "Cinzel-Bold.ttf",
      "Cinzel-ExtraBold.ttf", "Cinzel-Black.ttf",  "MaterialIcons-Regular.ttf",
  };
  for (const QString& file : files) {
    const QString path = ":/assets/fonts/" + file;
    if (QFontDatabase::addApplicationFont(path) < 0) {
      qWarning().noquote() << "Font Error: cannot load" << path;
    }
  }
  // Debian's fonts-noto-cjk on Linux, the system's own on Windows.
  QFont::insertSubstitutions(kThemeFontFamily, {"Noto Sans CJK SC", "Microsoft YaHei"});
  // Names and running text ask for Noto Sans CJK by name (TextFaces.qml); where it is missing the
  // system's own CJK face, which has both cases too, takes its place.
  QFont::insertSubstitution("Noto Sans CJK SC", "Microsoft YaHei");
  // The application's default font is what every Text item starts from, not only the controls
  // that take the window's font, so the whole scene is in the theme's face without naming it on
  // each item.
  QFont scene = QGuiApplication::font();
  scene.setFamilies({kThemeFontFamily});
  QGuiApplication::setFont(scene);
}

}  // namespace glimmora

// The current visual theme (appThemeProvider), derived from the theme mode and following it.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>

#include "glimmora_client/core/providers/theme_notifier.h"
#include "glimmora_client/ui/theme/glimmora_theme.h"

namespace glimmora {

class AppThemeCell : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")
  Q_PROPERTY(glimmora::ThemeData themeData READ themeData NOTIFY themeDataChanged)

 public:
  explicit AppThemeCell(ThemeNotifier& mode, QObject* parent = nullptr);

  // Dark for both Dark and System: the operating system's brightness is not consulted.
  static std::unique_ptr<GlimmoraTheme> themeFor(ThemeNotifier::Mode mode);

  const GlimmoraTheme& theme() const { return *theme_; }
  ThemeData themeData() const { return theme_->themeData(); }

 signals:
  void themeDataChanged(const glimmora::ThemeData& previous, const glimmora::ThemeData& current);

 private:
  std::unique_ptr<GlimmoraTheme> theme_;
};

}  // namespace glimmora

// The description of one visual theme that the window hands to the Material style.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

namespace glimmora {

// A value type for QML: the properties are CONSTANT and have no change signals, so a theme change
// reaches bindings only when the whole value is replaced, not when one member is altered.
class ThemeData {
  Q_GADGET
  QML_VALUE_TYPE(themeData)
  Q_PROPERTY(bool dark MEMBER dark CONSTANT)
  Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
  Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
  Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
  Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT)
  Q_PROPERTY(QColor error MEMBER error CONSTANT)
  Q_PROPERTY(QColor onError MEMBER onError CONSTANT)
  Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
  Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT)
  Q_PROPERTY(QColor background MEMBER background CONSTANT)
  Q_PROPERTY(QColor onBackground MEMBER onBackground CONSTANT)
  Q_PROPERTY(QColor scaffoldBackground MEMBER scaffoldBackground CONSTANT)
  Q_PROPERTY(QColor primaryColor MEMBER primaryColor CONSTANT)
  Q_PROPERTY(QString fontFamily MEMBER fontFamily CONSTANT)
  Q_PROPERTY(bool useMaterial3 MEMBER useMaterial3 CONSTANT)

 public:
  bool dark = true;
  // A default QColor is invalid, so whoever builds a ThemeData has to fill in each role.
  QColor primary;
  QColor onPrimary;
  QColor secondary;
  QColor onSecondary;
  QColor error;
  QColor onError;
  QColor surface;
  QColor onSurface;
  QColor background;
  QColor onBackground;
  QColor scaffoldBackground;
  QColor primaryColor;
  QString fontFamily;
  // Neither theme's themeData() touches this, so it is true for both.
  bool useMaterial3 = true;

  // Compares member by member; a field added later is included without a change here.
  bool operator==(const ThemeData&) const = default;
};

}  // namespace glimmora

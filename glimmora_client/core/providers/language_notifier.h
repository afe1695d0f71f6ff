// The language of the screens (languageProvider): English or Simplified Chinese, the system's own
// on a first run. Loaded once at creation and applied at once, to the engines attached, on every
// change.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QTranslator>

#include "glimmora_client/core/providers/settings_holder.h"

class QQmlEngine;

namespace glimmora {

class LanguageNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")
  Q_PROPERTY(Language state READ state NOTIFY stateChanged)

 public:
  enum class Language { English, SimplifiedChinese };
  Q_ENUM(Language)

  // `system` is the locale of the operating system, whose language a first run speaks.
  LanguageNotifier(SettingsService& settings, const QLocale& system, QObject* parent = nullptr);

  Language state() const { return state_.value(); }

  // The new language applies at once and is then stored; a failed store keeps it for the run.
  Q_INVOKABLE void setLanguage(glimmora::LanguageNotifier::Language language);

  // The engine's texts follow every later change; the engine may be destroyed first.
  void attachEngine(QQmlEngine& engine);

  // The first of the locale's preferred languages that the screens speak: Chinese for any
  // Chinese, English for English and for a locale that names neither.
  static Language spokenIn(const QLocale& locale);

 signals:
  void stateChanged(glimmora::LanguageNotifier::Language previous,
                    glimmora::LanguageNotifier::Language current);

 private:
  void applyTranslation();

  // Always installed in the application: the texts are written partly in each language.
  QTranslator translator_;
  QList<QPointer<QQmlEngine>> engines_;
  SettingsHolder<Language> state_;
};

}  // namespace glimmora

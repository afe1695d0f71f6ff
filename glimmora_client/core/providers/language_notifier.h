// The language of the screens (languageProvider): the texts as written, English or Simplified
// Chinese. Loaded once at creation and applied at once, to the engines attached, on every change.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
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
  // Default shows every text as the screens write it, without a translation.
  enum class Language { Default, English, SimplifiedChinese };
  Q_ENUM(Language)

  explicit LanguageNotifier(SettingsService& settings, QObject* parent = nullptr);

  Language state() const { return state_.value(); }

  // The new language applies at once and is then stored; a failed store keeps it for the run.
  Q_INVOKABLE void setLanguage(glimmora::LanguageNotifier::Language language);

  // The engine's texts follow every later change; the engine may be destroyed first.
  void attachEngine(QQmlEngine& engine);

 signals:
  void stateChanged(glimmora::LanguageNotifier::Language previous,
                    glimmora::LanguageNotifier::Language current);

 private:
  void applyTranslation();

  // Installed in the application while a language other than Default is chosen.
  QTranslator translator_;
  QList<QPointer<QQmlEngine>> engines_;
  SettingsHolder<Language> state_;
};

}  // namespace glimmora

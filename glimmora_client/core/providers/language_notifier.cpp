// The translations are compiled into the program under :/i18n; the default language installs none,
// so the screens show their texts exactly as written.
#include "glimmora_client/core/providers/language_notifier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

#include "glimmora_client/core/providers/settings_failure_log.h"
#include "glimmora_client/core/providers/state_change.h"

namespace glimmora {
namespace {

QString translationFile(LanguageNotifier::Language language) {
  return language == LanguageNotifier::Language::English
             ? QStringLiteral(":/i18n/glimmora_en.qm")
             : QStringLiteral(":/i18n/glimmora_zh_CN.qm");
}

}  // namespace

LanguageNotifier::LanguageNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
  load();
}

QString LanguageNotifier::languageName(Language language) {
  switch (language) {
    case Language::English:
      return "en";
    case Language::SimplifiedChinese:
      return "zh_CN";
    case Language::Default:
      break;
  }
  return "default";
}

void LanguageNotifier::setLanguage(Language language) {
  changeState(language);
  try {
    settings_.saveLanguage(languageName(language));
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
}

void LanguageNotifier::attachEngine(QQmlEngine& engine) {
  engines_.append(&engine);
}

void LanguageNotifier::load() {
  try {
    const std::optional<QString> stored = settings_.loadLanguage();
    if (stored == languageName(Language::English)) {
      changeState(Language::English);
    } else if (stored == languageName(Language::SimplifiedChinese)) {
      changeState(Language::SimplifiedChinese);
    }
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
}

void LanguageNotifier::changeState(Language next) {
  replaceState(state_, next, [this](const Language& previous, const Language& current) {
    applyTranslation();
    emit stateChanged(previous, current);
  });
}

void LanguageNotifier::applyTranslation() {
  QCoreApplication::removeTranslator(&translator_);
  if (state_ != Language::Default) {
    if (translator_.load(translationFile(state_))) {
      QCoreApplication::installTranslator(&translator_);
    } else {
      qWarning().noquote() << "Settings Error: no translation at" << translationFile(state_);
    }
  }
  engines_.removeAll(nullptr);
  for (QQmlEngine* engine : std::as_const(engines_)) {
    engine->retranslate();
  }
}

}  // namespace glimmora

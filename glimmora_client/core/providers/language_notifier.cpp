// The translations are compiled into the program under :/i18n. The screens write their texts
// partly in English and partly in Chinese, so one of the two translations is always installed.
#include "glimmora_client/core/providers/language_notifier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

namespace glimmora {
namespace {

using Language = LanguageNotifier::Language;

constexpr StoredNames<Language, 2> kLanguageNames = {
    {{Language::English, "en"}, {Language::SimplifiedChinese, "zh_CN"}}};

QString translationFile(Language language) {
  return language == Language::English ? QStringLiteral(":/i18n/glimmora_en.qm")
                                       : QStringLiteral(":/i18n/glimmora_zh_CN.qm");
}

}  // namespace

LanguageNotifier::LanguageNotifier(SettingsService& settings, const QLocale& system,
                                   QObject* parent)
    : QObject(parent), state_(settings, spokenIn(system), this, &LanguageNotifier::stateChanged) {
  // Connected first, so that every other listener already reads the new texts.
  connect(this, &LanguageNotifier::stateChanged, this, &LanguageNotifier::applyTranslation);
  // Earlier versions stored "default" for the texts as written, both languages mixed on one
  // screen: like any name not known here it now means the system's language.
  state_.load([this](SettingsService& store) {
    return valueNamed(kLanguageNames, store.loadLanguage()).value_or(state());
  });
  applyTranslation();
}

Language LanguageNotifier::spokenIn(const QLocale& locale) {
  for (const QString& name : locale.uiLanguages()) {
    switch (QLocale(name).language()) {
      case QLocale::Chinese:
        return Language::SimplifiedChinese;
      case QLocale::English:
        return Language::English;
      default:
        break;
    }
  }
  return Language::English;
}

void LanguageNotifier::setLanguage(Language language) {
  state_.changeThenStore(language, [](SettingsService& store, Language chosen) {
    store.saveLanguage(storedName(kLanguageNames, chosen));
  });
}

void LanguageNotifier::attachEngine(QQmlEngine& engine) {
  engines_.append(&engine);
}

void LanguageNotifier::applyTranslation() {
  QCoreApplication::removeTranslator(&translator_);
  if (translator_.load(translationFile(state()))) {
    QCoreApplication::installTranslator(&translator_);
  } else {
    qWarning().noquote() << "Settings Error: no translation at" << translationFile(state());
  }
  engines_.removeAll(nullptr);
  for (QQmlEngine* engine : std::as_const(engines_)) {
    engine->retranslate();
  }
}

}  // namespace glimmora

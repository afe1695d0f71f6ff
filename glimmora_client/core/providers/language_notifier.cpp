// The translations are compiled into the program under :/i18n; the default language installs none,
// so the screens show their texts exactly as written.
#include "glimmora_client/core/providers/language_notifier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

namespace glimmora {
namespace {

using Language = LanguageNotifier::Language;

constexpr StoredNames<Language, 3> kLanguageNames = {{{Language::Default, "default"},
                                                      {Language::English, "en"},
                                                      {Language::SimplifiedChinese, "zh_CN"}}};

QString translationFile(Language language) {
  return language == Language::English ? QStringLiteral(":/i18n/glimmora_en.qm")
                                       : QStringLiteral(":/i18n/glimmora_zh_CN.qm");
}

}  // namespace

LanguageNotifier::LanguageNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent), state_(settings, Language::Default, this, &LanguageNotifier::stateChanged) {
  // Connected first, so that every other listener already reads the new texts.
  connect(this, &LanguageNotifier::stateChanged, this, &LanguageNotifier::applyTranslation);
  state_.load([](SettingsService& store) {
    return valueNamed(kLanguageNames, store.loadLanguage()).value_or(Language::Default);
  });
  applyTranslation();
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
  if (state() != Language::Default) {
    if (translator_.load(translationFile(state()))) {
      QCoreApplication::installTranslator(&translator_);
    } else {
      qWarning().noquote() << "Settings Error: no translation at" << translationFile(state());
    }
  }
  engines_.removeAll(nullptr);
  for (QQmlEngine* engine : std::as_const(engines_)) {
    engine->retranslate();
  }
}

}  // namespace glimmora

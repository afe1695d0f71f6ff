// The summary is made here rather than in QML so that both screens say the same thing, and says
// the bots' strengths as their seats hold them: the strength a bot plays at is read from its name.
#include "glimmora_client/ui/welcome/saved_game_offer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <algorithm>

#include "glimmora_client/ui/game/bot_turn.h"
#include "glimmora_client/ui/game/game_view_data.h"

namespace glimmora {

namespace {

QString difficultyLabel(BotDifficulty difficulty) {
  switch (difficulty) {
    case BotDifficulty::easy:
      return SavedGameOffer::tr("简单");
    case BotDifficulty::standard:
      return SavedGameOffer::tr("标准");
    case BotDifficulty::hard:
      return SavedGameOffer::tr("困难");
    case BotDifficulty::expert:
      return SavedGameOffer::tr("大师");
  }
  return {};
}

}  // namespace

QString savedGameSummary(const LocalGameSave& save) {
  QStringList people;
  std::vector<BotDifficulty> bots;
  for (const PlayerIdentity& seat : save.state.players()) {
    if (seat.isBot()) {
      bots.push_back(difficultyFromName(seat.name()));
    } else {
      people.append(QString::fromStdString(seat.name()));
    }
  }
  //: Between the names in a saved game's summary.
  const QString separator = SavedGameOffer::tr("、");
  //: The saved game's round, first in its summary.
  QStringList parts{SavedGameOffer::tr("第 %1 轮").arg(save.round)};
  if (people.size() > 1) {
    parts.append(people.join(separator));
  }
  if (!bots.empty()) {
    const bool alike = std::all_of(bots.begin(), bots.end(),
                                   [&](BotDifficulty difficulty) { return difficulty == bots[0]; });
    QStringList levels;
    for (BotDifficulty difficulty : bots) {
      levels.append(difficultyLabel(difficulty));
      if (alike) {
        break;
      }
    }
    //: A saved game's bots and their difficulties: "3 bots: Hard", "2 bots: Easy, Hard".
    parts.append(SavedGameOffer::tr("%n 个电脑：%1", "", static_cast<int>(bots.size()))
                     .arg(levels.join(separator)));
  }
  return parts.join(QStringLiteral(" · "));
}

SavedGameOffer::SavedGameOffer(QObject* parent) : QObject(parent) {
  // The summary follows the language.
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->installEventFilter(this);
  }
}

bool SavedGameOffer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
    emit summaryChanged();
  }
  return QObject::eventFilter(watched, event);
}

void SavedGameOffer::continueSavedGame() {
  if (savedGames_ == nullptr || !savedGames_->save() || identity_ == nullptr) {
    return;
  }
  const std::vector<PlayerIdentity>& seats = savedGames_->save()->state.players().items();
  // A save always seats a person: its reader refuses one that does not.
  auto person = std::find_if(seats.begin(), seats.end(),
                             [](const PlayerIdentity& seat) { return !seat.isBot(); });
  identity_->setIdentity(*person);
  emit savedGameRequested(seatsData(seats), savedGames_->save()->turnSeconds);
}

void SavedGameOffer::setSavedGames(SavedGameCell* savedGames) {
  if (savedGames == savedGames_) {
    return;
  }
  if (savedGames_ != nullptr) {
    disconnect(savedGames_, nullptr, this, nullptr);
  }
  savedGames_ = savedGames;
  if (savedGames != nullptr) {
    connect(savedGames, &SavedGameCell::saveChanged, this, &SavedGameOffer::summaryChanged);
  }
  emit inputsChanged();
  emit summaryChanged();
}

void SavedGameOffer::setIdentity(IdentityCell* identity) {
  if (identity != identity_) {
    identity_ = identity;
    emit inputsChanged();
  }
}

QString SavedGameOffer::summary() const {
  return savedGames_ != nullptr && savedGames_->save() ? savedGameSummary(*savedGames_->save())
                                                       : QString();
}

}  // namespace glimmora

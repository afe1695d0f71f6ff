/*
 * Translates a bot's generated name by splitting it into level and number and putting both into a
 * translated pattern; any other name passes through unchanged.
 */
#include "glimmora_client/ui/game/seat_names.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace glimmora {

QString seatDisplayName(const PlayerIdentity& seat) {
  static const QRegularExpression botName(QStringLiteral("^(EASY|STD|HARD|EXPERT) BOT (\\d+)$"));
  const QString name = QString::fromStdString(seat.name());
  // Only bots are matched, so a person who chose the name "HARD BOT 1" keeps it as typed.
  const QRegularExpressionMatch match =
      seat.isBot() ? botName.match(name) : QRegularExpressionMatch();
  if (!match.hasMatch()) {
    return name;
  }
  const QString word = match.captured(1);
  // The pattern admits four words only, so the last branch can only be EXPERT.
  const QString level = word == "EASY"   ? QCoreApplication::translate("BotName", "EASY")
                        : word == "STD"  ? QCoreApplication::translate("BotName", "STD")
                        : word == "HARD" ? QCoreApplication::translate("BotName", "HARD")
                                         : QCoreApplication::translate("BotName", "EXPERT");
  //: A bot's name: its difficulty and its number among the bots.
  return QCoreApplication::translate("BotName", "%1 BOT %2").arg(level, match.captured(2));
}

}  // namespace glimmora

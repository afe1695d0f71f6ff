/*
 * Checks a local game's choices and returns the first broken rule as translated text: the seat
 * count comes first, then, for two or more people, each name in seat order.
 */
#include "glimmora_client/ui/welcome/setup_rules.h"

#include <QCoreApplication>

#include "glimmora_client/core/persistence/stored_game_setup.h"

namespace glimmora {

QString setupProblem(const QStringList& names, int bots) {
  const qsizetype seats = names.size() + bots;
  // The test for negative bots is needed beside the sum: three names and -1 bots would otherwise
  // count as two seats.
  if (names.isEmpty() || bots < 0 || seats < 2 || seats > StoredGameSetup::kMaxSeats) {
    return QCoreApplication::translate("SetupRules", "一局需要 2 到 4 个座位，至少一位玩家");
  }
  if (names.size() == 1) {
    return {};
  }
  QStringList seen;
  for (qsizetype i = 0; i < names.size(); ++i) {
    // Comparing trimmed names makes " Ada" and "ada" clash below.
    const QString name = names[i].trimmed();
    if (name.isEmpty()) {
      //: %1 is the player's seat number.
      return QCoreApplication::translate("SetupRules", "玩家 %1 需要一个名字").arg(i + 1);
    }
    if (nameLength(name) > StoredGameSetup::kMaxNameLength) {
      //: %1 is the player's seat number, %2 the longest name allowed.
      return QCoreApplication::translate("SetupRules", "玩家 %1 的名字超过 %2 个字")
          .arg(i + 1)
          .arg(StoredGameSetup::kMaxNameLength);
    }
    if (seen.contains(name, Qt::CaseInsensitive)) {
      return QCoreApplication::translate("SetupRules", "两位玩家不能同名：%1").arg(name);
    }
    seen.append(name);
  }
  return {};
}

}  // namespace glimmora

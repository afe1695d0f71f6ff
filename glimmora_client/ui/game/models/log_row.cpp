// The first event of a turn is its move; a noble's visit and the end of the game ride along.
#include "glimmora_client/ui/game/models/log_row.h"

#include "glimmora_client/ui/game/game_view_data.h"

namespace glimmora {

// Folds the events of one turn into a single row. MoveLog passes what describeMove found between
// two states; each event fills only the fields of its kind, so a buy, a noble's visit and the
// game's end can share one entry. The list model then reads the row by role.
LogRow LogRow::of(int serial, int round, const std::vector<MoveEvent>& events, const QString& name,
                  bool isLocal) {
  LogRow row;
  // The id is the row's key and must not repeat: serial 7 gives "move_7". MoveLog draws the
  // serials for its taken-back entries from the same counter.
  row.entryId = QStringLiteral("move_%1").arg(serial);
  row.round = round;
  // Stands unless a move event below replaces it.
  row.kind = QStringLiteral("resumed");
  for (const MoveEvent& event : events) {
    switch (event.kind) {
      case MoveEventKind::take:
      case MoveEventKind::buy:
      case MoveEventKind::reserve:
      case MoveEventKind::pass:
        row.kind = QString::fromLatin1(moveEventKindName(event.kind));
        row.playerName = name;
        row.isLocal = isLocal;
        row.gems = gemEntries(event.gems);
        row.card = event.card ? cardData(*event.card, false) : QVariantMap();
        // 0 stands for no pile.
        row.blindTier = event.fromTier.value_or(0);
        row.gold = event.gold;
        break;
      case MoveEventKind::noble:
        row.noble = event.noble ? nobleData(*event.noble) : QVariantMap();
        break;
      case MoveEventKind::finished:
        // `kind` is left alone, so a buy that ends the game still reads "buy".
        row.finished = true;
        row.locked = event.locked;
        break;
      // The starting values already describe this entry, and its player name stays empty.
      case MoveEventKind::resumed:
        break;
    }
  }
  return row;
}

QHash<int, QByteArray> LogRow::roleNames() {
  return {{kEntryId, "entryId"}, {kRound, "round"},         {kPlayerName, "playerName"},
          {kIsLocal, "isLocal"}, {kKind, "kind"},           {kGems, "gems"},
          {kCard, "card"},       {kBlindTier, "blindTier"}, {kGold, "gold"},
          {kNoble, "noble"},     {kFinished, "finished"},   {kLocked, "locked"}};
}

QVariant LogRow::value(int role) const {
  switch (role) {
    case kEntryId:
      return entryId;
    case kRound:
      return round;
    case kPlayerName:
      return playerName;
    case kIsLocal:
      return isLocal;
    case kKind:
      return kind;
    case kGems:
      return gems;
    case kCard:
      return card;
    case kBlindTier:
      return blindTier;
    case kGold:
      return gold;
    case kNoble:
      return noble;
    case kFinished:
      return finished;
    case kLocked:
      return locked;
    default:
      return {};
  }
}

}  // namespace glimmora

// The local game's setup as last chosen (gameSetupProvider): loaded at creation, so the bot setup
// opens on the choices of the last game, and stored whenever a game is started from it.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

#include "glimmora_client/core/persistence/stored_game_setup.h"
#include "glimmora_client/core/providers/settings_holder.h"

namespace glimmora {

class GameSetupNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")
  // See StoredGameSetup.
  Q_PROPERTY(int people READ people NOTIFY stateChanged)
  Q_PROPERTY(QStringList names READ names NOTIFY stateChanged)
  Q_PROPERTY(int bots READ bots NOTIFY stateChanged)
  Q_PROPERTY(QStringList difficulties READ difficulties NOTIFY stateChanged)
  Q_PROPERTY(int turnSeconds READ turnSeconds NOTIFY stateChanged)

 public:
  explicit GameSetupNotifier(SettingsService& settings, QObject* parent = nullptr);

  const StoredGameSetup& state() const { return state_.value(); }
  // Sanitised like a stored setup, then kept for the run even when the store fails.
  void remember(const StoredGameSetup& setup);

  int people() const { return state().people; }
  const QStringList& names() const { return state().names; }
  int bots() const { return state().bots; }
  const QStringList& difficulties() const { return state().difficulties; }
  int turnSeconds() const { return state().turnSeconds; }

 signals:
  void stateChanged(const glimmora::StoredGameSetup& previous,
                    const glimmora::StoredGameSetup& current);

 private:
  SettingsHolder<StoredGameSetup> state_;
};

}  // namespace glimmora

// The states of the game screen the screenshot tool can show.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace glimmora {

// More rounds than any game lasts.
inline constexpr int kMostRounds = 100;

struct SceneRequest {
  QString scene;
  QString theme;
  QSize size{1100, 700};
  int seats = 4;
  // Rounds the bots play for every seat before the picture.
  int rounds = 9;
  bool effects = true;
  // "en" or "zh_CN"; empty: the system's language, as on a first run.
  QString language{};
};

// "board", "selection", "hover-card", ...: the scenes captureScene draws.
const QStringList& gameScenes();

// Throws std::runtime_error naming what went wrong.
QImage captureScene(const SceneRequest& request);

}  // namespace glimmora

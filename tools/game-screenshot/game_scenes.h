// The states of the game screen the screenshot tool can show.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace glimmora {

struct SceneRequest {
  QString scene;
  QString theme;
  QSize size{1100, 700};
  int seats = 4;
  // Rounds the bots play for every seat before the picture.
  int rounds = 9;
  bool effects = true;
};

// Throws std::runtime_error naming what went wrong.
QImage captureScene(const SceneRequest& request);

}  // namespace glimmora

// The local save on the disk.
#include "glimmora_client/repository/local_game_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace glimmora {

namespace {

// Read a little past the largest save the reader accepts, so that it still says "too large".
constexpr qint64 kReadLimit = 512 * 1024;
constexpr int kMaxSetAsideTries = 100;

QString setAside(const QString& path) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  for (int attempt = 1; attempt <= kMaxSetAsideTries; ++attempt) {
    QString target = path + QStringLiteral(".damaged-") + stamp;
    if (attempt > 1) {
      target += QLatin1Char('-') + QString::number(attempt);
    }
    // QFile::rename never replaces an existing file.
    if (!QFileInfo::exists(target) && QFile::rename(path, target)) {
      return target;
    }
  }
  return {};
}

}  // namespace

QString LocalGameFile::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/local-game.json");
}

LocalGameFile::Loaded LocalGameFile::load() const {
  QFile file(path_);
  if (!file.exists()) {
    return {};
  }
  Loaded loaded;
  if (!file.open(QIODevice::ReadOnly)) {
    loaded.problem = "the file cannot be opened: " + file.errorString().toStdString();
  } else {
    const QByteArray bytes = file.read(kReadLimit);
    file.close();
    try {
      loaded.save = decodeLocalGameSave(std::string_view(bytes.constData(), bytes.size()));
      return loaded;
    } catch (const std::exception& error) {
      loaded.problem = error.what();
    }
  }
  loaded.setAsidePath = setAside(path_);
  return loaded;
}

void LocalGameFile::write(const std::string& text) const {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) {
    throw std::runtime_error("cannot write " + path_.toStdString() + ": " +
                             file.errorString().toStdString());
  }
  file.write(text.data(), static_cast<qint64>(text.size()));
  // The rename must not reach the disk before the text does, or a crash of the machine could
  // leave an empty file under the save's name.
  bool flushed = file.flush();
#ifdef Q_OS_UNIX
  flushed = flushed && ::fsync(file.handle()) == 0;
#endif
  if (!flushed) {
    file.cancelWriting();
  }
  if (!file.commit()) {
    throw std::runtime_error("cannot write " + path_.toStdString() + ": " +
                             file.errorString().toStdString());
  }
}

void LocalGameFile::clear() const {
  QFile::remove(path_);
}

}  // namespace glimmora

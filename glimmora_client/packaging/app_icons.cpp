// glimmora-app-icons: makes the application's icons for the desktop's hicolor theme from the
// logo: the cut diamond that stands for the O of the wordmark, cropped square, scaled to each size.
// Usage: glimmora-app-icons LOGO.png OUTPUT_DIR ICON_NAME SIZE...
// Writes OUTPUT_DIR/{SIZE}x{SIZE}/apps/ICON_NAME.png for each size.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QStringList>
#include <cstdio>

namespace {

// Where the diamond sits in the 900x360 logo, with room for its glow. The letters beside it come
// within kClearRadius of its centre, so everything beyond that fades out.
constexpr QSize kLogoSize(900, 360);
constexpr QRect kEmblem(522, 93, 140, 140);
constexpr double kKeptRadius = 60;
constexpr double kClearRadius = 64;

QImage emblemOf(const QImage& logo) {
  QImage emblem = logo.copy(kEmblem).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&emblem);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  QRadialGradient mask(QPointF(kEmblem.width() / 2.0, kEmblem.height() / 2.0), kClearRadius);
  mask.setColorAt(kKeptRadius / kClearRadius, Qt::black);
  mask.setColorAt(1, Qt::transparent);
  painter.fillRect(emblem.rect(), mask);
  return emblem;
}

int fail(const QString& message) {
  std::fprintf(stderr, "glimmora-app-icons: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    return fail("usage: glimmora-app-icons LOGO.png OUTPUT_DIR ICON_NAME SIZE...");
  }
  const QImage logo(QString::fromLocal8Bit(argv[1]));
  if (logo.isNull()) {
    return fail(QString("cannot read the logo %1").arg(argv[1]));
  }
  if (logo.size() != kLogoSize) {
    return fail(QString("the logo is %1x%2, not the 900x360 picture whose emblem this crops")
                    .arg(logo.width())
                    .arg(logo.height()));
  }
  const QImage emblem = emblemOf(logo);
  const QString outputDir = QString::fromLocal8Bit(argv[2]);
  const QString iconName = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    bool ok = false;
    const int size = QString(argv[i]).toInt(&ok);
    if (!ok || size < 8 || size > kEmblem.width()) {
      return fail(
          QString("size %1 is not a number from 8 to %2").arg(argv[i]).arg(kEmblem.width()));
    }
    const QString dir = QString("%1/%2x%2/apps").arg(outputDir).arg(size);
    const QString file = dir + "/" + iconName + ".png";
    if (!QDir().mkpath(dir) ||
        !emblem.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(file)) {
      return fail("cannot write " + file);
    }
  }
  return 0;
}

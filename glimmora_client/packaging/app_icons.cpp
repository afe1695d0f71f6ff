// glimmora-app-icons: makes the application's icons for the desktop's hicolor theme from the
// logo: the cut diamond that stands for the O of the wordmark, cropped square, scaled to each size.
// Usage: glimmora-app-icons LOGO.png OUTPUT_DIR ICON_NAME SIZE...
// Writes OUTPUT_DIR/{SIZE}x{SIZE}/apps/ICON_NAME.png for each size.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "glimmora_shared/util/whole_number.h"

namespace {

// Where the diamond sits in the 900x360 logo, with room for its glow. The letters beside it come
// within kClearRadius of its centre, so everything beyond that fades out.
constexpr QSize kLogoSize(900, 360);
constexpr QRect kEmblem(522, 93, 140, 140);
constexpr double kKeptRadius = 60;
constexpr int kSmallestSide = 8;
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

int fail(const QString& message, int status = 1) {
  std::fprintf(stderr, "glimmora-app-icons: %s\n", qPrintable(message));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Makes the application's icons from the logo: writes OUTPUT_DIR/SIZExSIZE/apps/"
      "ICON_NAME.png for each size.");
  parser.addHelpOption();
  parser.addPositionalArgument("LOGO.png", "The 900x360 logo.");
  parser.addPositionalArgument("OUTPUT_DIR", "Where the hicolor folders go.");
  parser.addPositionalArgument("ICON_NAME", "The icon's file name, without .png.");
  parser.addPositionalArgument(
      "SIZE...",
      QString("Sides in pixels, from %1 to %2.").arg(kSmallestSide).arg(kEmblem.width()));
  if (!parser.parse(app.arguments())) {
    return fail(parser.errorText(), 2);
  }
  if (parser.isSet("help")) {
    parser.showHelp(0);
  }
  const QStringList args = parser.positionalArguments();
  if (args.size() < 4) {
    return fail("takes LOGO.png OUTPUT_DIR ICON_NAME SIZE... (--help tells more)", 2);
  }
  std::vector<int> sizes;
  for (const QString& text : args.mid(3)) {
    const auto size =
        glimmora::parseWholeNumber<int>(text.toStdString(), kSmallestSide, kEmblem.width());
    if (!size) {
      return fail(QString("size %1 is not a whole number from %2 to %3")
                      .arg(text)
                      .arg(kSmallestSide)
                      .arg(kEmblem.width()),
                  2);
    }
    sizes.push_back(*size);
  }
  const QImage logo(args[0]);
  if (logo.isNull()) {
    return fail("cannot read the logo " + args[0]);
  }
  if (logo.size() != kLogoSize) {
    return fail(QString("the logo is %1x%2, not the 900x360 picture whose emblem this crops")
                    .arg(logo.width())
                    .arg(logo.height()));
  }
  const QImage emblem = emblemOf(logo);
  for (int size : sizes) {
    const QString dir = QString("%1/%2x%2/apps").arg(args[1]).arg(size);
    const QString file = dir + "/" + args[2] + ".png";
    if (!QDir().mkpath(dir) ||
        !emblem.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(file)) {
      return fail("cannot write " + file);
    }
  }
  return 0;
}

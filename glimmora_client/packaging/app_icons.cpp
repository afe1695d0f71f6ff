// glimmora-app-icons: makes the application's icons for the desktop's hicolor theme from the
// logo: the cut diamond that stands for the O of the wordmark, cropped square, scaled to each size.
// Usage: glimmora-app-icons [--ico FILE] LOGO.png OUTPUT_DIR ICON_NAME SIZE...
// Writes OUTPUT_DIR/{SIZE}x{SIZE}/apps/ICON_NAME.png for each size, and with --ico a Windows icon
// holding every size, for the program's resources there.
#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QSaveFile>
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

void putLittleEndian(QByteArray& out, quint32 value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.append(static_cast<char>((value >> (8 * i)) & 0xff));
  }
}

// An .ico file whose entries are PNG pictures, which Windows reads since Vista: a six-byte header,
// a sixteen-byte entry per picture, then the pictures. A side of 256 is written as 0.
QByteArray windowsIcon(const std::vector<QImage>& pictures) {
  std::vector<QByteArray> encoded;
  for (const QImage& picture : pictures) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    encoded.push_back(png);
  }
  QByteArray out;
  putLittleEndian(out, 0, 2);
  putLittleEndian(out, 1, 2);
  putLittleEndian(out, static_cast<quint32>(pictures.size()), 2);
  quint32 offset = static_cast<quint32>(6 + 16 * pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    putLittleEndian(out, static_cast<quint32>(pictures[i].width() % 256), 1);
    putLittleEndian(out, static_cast<quint32>(pictures[i].height() % 256), 1);
    putLittleEndian(out, 0, 2);   // no palette, reserved
    putLittleEndian(out, 1, 2);   // colour planes
    putLittleEndian(out, 32, 2);  // bits per pixel
    putLittleEndian(out, static_cast<quint32>(encoded[i].size()), 4);
    putLittleEndian(out, offset, 4);
    offset += static_cast<quint32>(encoded[i].size());
  }
  for (const QByteArray& png : encoded) {
    out.append(png);
  }
  return out;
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
  const QCommandLineOption ico("ico", "Also writes a Windows icon with every size.", "FILE");
  parser.addOption(ico);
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
  std::vector<QImage> pictures;
  for (int size : sizes) {
    pictures.push_back(emblem.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const QString dir = QString("%1/%2x%2/apps").arg(args[1]).arg(size);
    const QString file = dir + "/" + args[2] + ".png";
    if (!QDir().mkpath(dir) || !pictures.back().save(file)) {
      return fail("cannot write " + file);
    }
  }
  if (parser.isSet(ico)) {
    QSaveFile file(parser.value(ico));
    if (!file.open(QIODevice::WriteOnly) || file.write(windowsIcon(pictures)) < 0 ||
        !file.commit()) {
      return fail("cannot write " + file.fileName());
    }
  }
  return 0;
}

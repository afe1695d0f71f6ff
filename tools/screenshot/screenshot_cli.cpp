/*
 * Turns a tool's arguments into checked values and renders one picture to a file. A command line
 * is used in two steps: options are added to the parser, then process() parses, and only after
 * that can the value getters be asked. A value that cannot be used goes to fail(), which does not
 * return, so the getters need no error result. runScreenshotTool() ties this to Qt's start-up and
 * reports rendering and saving failures by its return value instead.
 */
#include "screenshot_cli.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

#include "glimmora_client/ui/shell/qml_setup.h"
#include "glimmora_shared/util/whole_number.h"

namespace glimmora::screenshot {
namespace {

std::optional<int> wholeNumberIn(const QString& text, int min, int max) {
  return parseWholeNumber<int>(text.toStdString(), min, max);
}

}  // namespace

void preferOffscreenPlatform() {
  // True for a variable that is unset or set to nothing, so an empty value is replaced too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

ToolCommandLine::ToolCommandLine(const QString& description) {
  parser_.setApplicationDescription(description);
  parser_.addHelpOption();
}

void ToolCommandLine::process(const QStringList& arguments, const QStringList& positionals) {
  // Set before anything can fail, because fail() begins its message with it:
  // "/usr/bin/glimmora-game-screenshot" becomes "glimmora-game-screenshot".
  tool_ = QFileInfo(arguments.value(0)).fileName();
  // parse() only reports errors, whereas QCommandLineParser::process() would end the program
  // itself with its own status. That leaves --help to be handled by hand below.
  if (!parser_.parse(arguments)) {
    fail(parser_.errorText());
  }
  // Comes before the count check, so --help works without the positional arguments.
  if (parser_.isSet("help")) {
    parser_.showHelp(0);
  }
  if (parser_.positionalArguments().size() != positionals.size()) {
    fail(positionals.isEmpty() ? QStringLiteral("takes no arguments besides its options")
                               : "takes the arguments " + positionals.join(' '));
  }
}

int ToolCommandLine::wholeNumber(const QCommandLineOption& option, int fallback, int min,
                                 int max) const {
  const QString name = option.names().constFirst();
  if (!parser_.isSet(name)) {
    return fallback;
  }
  const QString value = parser_.value(name);
  const std::optional<int> number = wholeNumberIn(value, min, max);
  if (!number) {
    // The typed value is filled in last, so a "%2" inside it is printed as it stands and not taken
    // for a placeholder.
    fail(QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\"")
             .arg(name)
             .arg(min)
             .arg(max)
             .arg(value));
  }
  return *number;
}

std::optional<QPoint> ToolCommandLine::numberPair(const QCommandLineOption& option, QChar separator,
                                                  int min, int max, const QString& form) const {
  const QString name = option.names().constFirst();
  if (!parser_.isSet(name)) {
    return std::nullopt;
  }
  const QString value = parser_.value(name);
  const QStringList parts = value.split(separator);
  // value() gives an empty string for a part that is not there, so both reads are sound before the
  // count is checked. "1100x" fails on its empty second part; "1100x700x2" has two good numbers
  // and fails on its three parts.
  const auto first = wholeNumberIn(parts.value(0), min, max);
  const auto second = wholeNumberIn(parts.value(1), min, max);
  if (parts.size() != 2 || !first || !second) {
    fail(QStringLiteral("--%1 takes %2, each a whole number from %3 to %4, not \"%5\"")
             .arg(name, form)
             .arg(min)
             .arg(max)
             .arg(value));
  }
  return QPoint(*first, *second);
}

QString ToolCommandLine::choice(const QCommandLineOption& option, const QString& fallback,
                                const QStringList& choices) const {
  const QString name = option.names().constFirst();
  if (!parser_.isSet(name)) {
    return fallback;
  }
  const QString value = parser_.value(name);
  if (!choices.contains(value)) {
    fail(QStringLiteral("--%1 takes %2, not \"%3\"").arg(name, choices.join(", "), value));
  }
  return value;
}

QCommandLineOption ToolCommandLine::sizeOption() {
  return {"size", "The window's size, WIDTHxHEIGHT (default 1100x700).", "WxH"};
}

QSize ToolCommandLine::windowSize(const QCommandLineOption& option) const {
  const QPoint size =
      numberPair(option, 'x', 1, kLargestSide, "WIDTHxHEIGHT").value_or(QPoint(1100, 700));
  return {size.x(), size.y()};
}

QString ToolCommandLine::choice(int index, const QString& name, const QStringList& choices) const {
  const QString value = parser_.positionalArguments().value(index);
  if (!choices.contains(value)) {
    fail(QStringLiteral("%1 is one of %2, not \"%3\"").arg(name, choices.join(", "), value));
  }
  return value;
}

void ToolCommandLine::fail(const QString& message) const {
  const std::string tool = tool_.toStdString();
  std::cerr << tool << ": " << message.toStdString() << "\n"
            << "Run " << tool << " --help for what it takes.\n";
  // std::exit() does not unwind the stack, so destructors of local objects in the callers do not
  // run.
  std::exit(2);
}

// The subject's name is kept in capitals for the help and the messages, "scene" becoming "SCENE".
// The size option is kept because process() looks it up again after parsing.
ScreenshotCommandLine::ScreenshotCommandLine(const QString& description, const QString& subject,
                                             const QStringList& subjects)
    : ToolCommandLine(description),
      subjectName_(subject.toUpper()),
      subjects_(subjects),
      sizeOption_(sizeOption()) {
  parser().addPositionalArgument(subjectName_, subjects.join(", "));
  parser().addPositionalArgument("THEME", "dark, light or system");
  parser().addPositionalArgument("OUTPUT.png", "Where the picture goes.");
  parser().addOption(sizeOption_);
}

void ScreenshotCommandLine::process(const QStringList& arguments) {
  // Ensures exactly three positional arguments, so the indexes 0 to 2 below exist.
  ToolCommandLine::process(arguments, {subjectName_, "THEME", "OUTPUT.png"});
  subject_ = choice(0, subjectName_, subjects_);
  theme_ = choice(1, "THEME", {"dark", "light", "system"});
  output_ = parser().positionalArguments().value(2);
  size_ = windowSize(sizeOption_);
}

int runScreenshotTool(int& argc, char** argv, ScreenshotCommandLine& command,
                      const std::function<QImage()>& capture) {
  // Must precede the application object, which picks its platform while being constructed.
  preferOffscreenPlatform();
  QGuiApplication app(argc, argv);
  // Read from Qt and not from argv, since the application has by then removed the options it
  // handles itself, such as -platform.
  command.process(QCoreApplication::arguments());
  prepareQmlApplication();
  const std::string tool = QCoreApplication::applicationName().toStdString();
  const QString path = command.output();
  try {
    // save() chooses the format from the path's suffix and also returns false for a null image, so
    // an empty capture ends up here as well.
    if (!capture().save(path)) {
      std::cerr << tool << ": cannot write " << path.toStdString() << "\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << tool << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace glimmora::screenshot

// The command line of the screenshot and timing tools, on QCommandLineParser: --help, the
// SUBJECT THEME OUTPUT.png arguments and --size the screenshot tools share, and values checked
// with a message that names the option and what it takes.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace glimmora::screenshot {

// Chooses Qt's offscreen platform unless QT_QPA_PLATFORM names another; call before the
// application object exists.
void preferOffscreenPlatform();

// Larger pictures than this are no screen a player has.
inline constexpr int kLargestSide = 8192;

class ToolCommandLine {
 public:
  explicit ToolCommandLine(const QString& description);

  // The tool's own options and arguments are added here before process().
  QCommandLineParser& parser() { return parser_; }

  // Reads the program's arguments, its own path first. --help prints the help and ends the
  // program with 0; an unknown option, a missing value or other arguments than `positionals`
  // (their names) end it with 2 and a message on stderr.
  void process(const QStringList& arguments, const QStringList& positionals = {});

  // The option's value, or `fallback` when it is not given, when it is a whole number in
  // [min, max]; ends the program with 2 otherwise.
  int wholeNumber(const QCommandLineOption& option, int fallback, int min, int max) const;
  // Two whole numbers in [min, max] joined by `separator` ("1100x700", "40,12"), or nothing when
  // the option is not given; ends with 2, naming `form`, when the value is not that.
  std::optional<QPoint> numberPair(const QCommandLineOption& option, QChar separator, int min,
                                   int max, const QString& form) const;
  // --size WxH, the window's size, for windowSize().
  static QCommandLineOption sizeOption();
  // The window's size given by `option` (see sizeOption()), or 1100x700 when it is not given;
  // ends with 2 when the value is not two whole numbers from 1 to kLargestSide joined by an x.
  QSize windowSize(const QCommandLineOption& option) const;
  // The option's value, or `fallback`, when it is one of `choices`; ends with 2 otherwise.
  QString choice(const QCommandLineOption& option, const QString& fallback,
                 const QStringList& choices) const;
  // The positional argument at `index` when it is one of `choices`; ends with 2 otherwise.
  QString choice(int index, const QString& name, const QStringList& choices) const;

  // Prints "TOOL: message" and a pointer to --help, and ends the program with 2.
  [[noreturn]] void fail(const QString& message) const;

 private:
  QCommandLineParser parser_;
  // The program's file name, which the messages begin with.
  QString tool_;
};

// SUBJECT THEME OUTPUT.png [--size WxH]: what every screenshot tool takes.
class ScreenshotCommandLine : public ToolCommandLine {
 public:
  // `subject` names the first argument ("screen", "scene"); `subjects` are its values.
  ScreenshotCommandLine(const QString& description, const QString& subject,
                        const QStringList& subjects);

  void process(const QStringList& arguments);

  QString subject() const { return subject_; }
  QString theme() const { return theme_; }
  QString output() const { return output_; }
  QSize size() const { return size_; }

 private:
  QString subjectName_;
  QStringList subjects_;
  QCommandLineOption sizeOption_;
  QString subject_;
  QString theme_;
  QString output_;
  QSize size_;
};

// The whole of a screenshot tool's run: the application on the offscreen platform (unless
// QT_QPA_PLATFORM names another), the command line read, the picture `capture` renders written to
// OUTPUT.png. Returns 0, or 1 with the reason on stderr; a command line it cannot use ends the
// program with 2. `capture` reads the tool's own options from `command`.
int runScreenshotTool(int& argc, char** argv, ScreenshotCommandLine& command,
                      const std::function<QImage()>& capture);

}  // namespace glimmora::screenshot

// Saves a game over the file named on the command line, again and again, until it is killed: the
// save tests kill it at random moments and read what it left.
#include <QCoreApplication>

#include "glimmora_client/repository/local_game_file.h"
#include "glimmora_client/tests/game_services/save_fixture.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    return 2;
  }
  const glimmora::LocalGameFile file(QString::fromLocal8Bit(argv[1]));
  const std::string saves[] = {glimmora::encodeLocalGameSave(glimmora::test::savedGameUnderWay(1)),
                               glimmora::encodeLocalGameSave(glimmora::test::savedGameUnderWay(2))};
  for (unsigned long i = 0;; ++i) {
    file.write(saves[i % 2]);
  }
}

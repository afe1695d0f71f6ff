// Command-line parsing and the help text of the arena.
#include "arena_options.h"

#include <optional>
#include <stdexcept>

#include "glimmora_shared/util/whole_number.h"

namespace glimmora {

namespace {

// Reads the arguments from left to right into an ArenaOptions and supplies the help text. Each
// argument is split at an equals sign if it has one, then matched by name; options with a value
// fetch it through takeValue, which may consume the next argument, and plain switches refuse one
// through noValue. parseNumber and parseSeats check the values. Errors leave as
// std::invalid_argument with text meant for the user, and whether seats are required is decided
// only after the last argument.
constexpr std::size_t kMinSeats = 2;
constexpr std::size_t kMaxSeats = 4;

// The type sets the upper limit and min the lower one. The message mentions the minimum only when
// it is above 0, so --seed just asks for a whole number.
template <typename Int>
Int parseNumber(const std::string& option, const std::string& text, Int min) {
  std::optional<Int> value = parseWholeNumber<Int>(text, min);
  if (!value) {
    throw std::invalid_argument(option + " needs a whole number" +
                                (min > 0 ? " of at least " + std::to_string(min) : "") +
                                ", got \"" + text + "\"");
  }
  return *value;
}

std::vector<BotDifficulty> parseSeats(const std::string& text) {
  std::vector<BotDifficulty> seats;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    // For "hard,easy" the first comma is at 4, giving "hard" and a new start of 5; then no comma
    // is found, and a length of npos takes the rest, "easy". A trailing comma leaves an empty last
    // name, which is looked up like any other.
    std::string name = text.substr(start, comma == std::string::npos ? comma : comma - start);
    try {
      // The lookup's own exception is replaced by one that names the option and lists the valid
      // words.
      seats.push_back(botDifficultyFromName(name));
    } catch (const std::invalid_argument&) {
      throw std::invalid_argument("--seats: \"" + name +
                                  "\" is not a bot difficulty (easy, standard, hard or expert)");
    }
    if (comma == std::string::npos) {
      break;
    }
    start = comma + 1;
  }
  // Checked after the whole list is read, so an unknown name is reported ahead of a wrong count.
  if (seats.size() < kMinSeats || seats.size() > kMaxSeats) {
    throw std::invalid_argument("--seats needs two to four bots, got " +
                                std::to_string(seats.size()));
  }
  return seats;
}

}  // namespace

ArenaOptions parseArenaOptions(const std::vector<std::string>& args, int cores) {
  ArenaOptions options;
  // Replaces the struct's default of 1; a --threads option can still override it.
  options.threads = cores;
  bool seatsGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string option = args[i];
    std::string value;
    bool inlineValue = false;
    // Only arguments starting with "--" are split, and only at the first equals sign. "--games=50"
    // becomes "--games" and "50", while "-h=1" stays whole and ends as an unknown option.
    if (auto equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
      // The value has to be copied out before the next line cuts it off the option.
      value = option.substr(equals + 1);
      option = option.substr(0, equals);
      // A flag of its own, because an empty value is still a value: "--json=" must be refused, and
      // "--games=" must not take the next argument.
      inlineValue = true;
    }
    auto takeValue = [&]() -> const std::string& {
      if (!inlineValue) {
        if (i + 1 >= args.size()) {
          throw std::invalid_argument(option + " needs a value");
        }
        // Moves the outer loop's index on, so the value is not read again as an option. Whatever
        // follows is taken, even another option: "--games --json" tries "--json" as the number and
        // fails. Call this at most once per option.
        value = args[++i];
      }
      return value;
    };
    auto noValue = [&] {
      if (inlineValue) {
        throw std::invalid_argument(option + " takes no value");
      }
    };
    if (option == "--help" || option == "-h") {
      noValue();
      // Parsing goes on after --help, so a bad argument later on still throws.
      options.help = true;
    } else if (option == "--rotate") {
      noValue();
      options.rotate = true;
    } else if (option == "--signature") {
      noValue();
      options.signature = true;
    } else if (option == "--json") {
      noValue();
      options.json = true;
    } else if (option == "--seats") {
      options.seats = parseSeats(takeValue());
      seatsGiven = true;
    } else if (option == "--games") {
      options.games = parseNumber<int>(option, takeValue(), 1);
    } else if (option == "--seed") {
      options.seed = parseNumber<std::uint64_t>(option, takeValue(), 0);
      // 0 is a valid seed, so the number alone cannot tell whether one was given.
      options.seedGiven = true;
    } else if (option == "--threads") {
      options.threads = parseNumber<int>(option, takeValue(), 1);
    } else if (option == "--budget") {
      options.budget = parseNumber<std::uint64_t>(option, takeValue(), 1);
    } else if (option == "--max-turns") {
      options.maxTurns = parseNumber<int>(option, takeValue(), 1);
    } else {
      throw std::invalid_argument("unknown option \"" + option + "\"");
    }
  }
  // Help and the signature do without a seat list. Seats are tracked by seatsGiven, and the check
  // waits until here because the options may come in any order.
  if (!seatsGiven && !options.help && !options.signature) {
    throw std::invalid_argument("--seats is required, for example --seats hard,standard");
  }
  return options;
}

std::string arenaHelp(int cores) {
  // The raw text is interrupted once to insert the core count, and its second part starts with the
  // parenthesis that closes "(default: ...". Inside the text a closing parenthesis must not be
  // followed directly by a double quote, which would end the literal.
  return R"(Usage: glimmora-arena --seats LIST [options]
       glimmora-arena --signature

Plays games between bots from deal to finish with the standard deck, and reports who wins and
how long each kind of bot thinks per move.

Options:
  --seats LIST    two to four bots in seat order, separated by commas, each easy, standard,
                  hard or expert (for example expert,hard). Seat 1 moves first in every game.
  --games N       number of games (default 100)
  --seed S        seed for the deals and the bots' random choices, a whole number from 0 to
                  18446744073709551615; the same seed replays the same games whatever the
                  thread count (default: a random seed, shown in the report)
  --threads T     games played in parallel (default: all cores, here )" +
         std::to_string(cores) + R"()
  --rotate        game n seats the list rotated by n places (game 2 of expert,hard seats
                  hard first): over a multiple of the seat count every bot sits in every seat
                  equally often. The report stays by the bots' places in the list.
  --budget N      simulated moves per expert decision, in place of its 800 ms time limit: the
                  same seed then replays the same games on any machine
  --max-turns M   seat turns (one move of one seat) after which a game that has not finished
                  counts as unfinished (default 400)
  --json          print the report as one JSON object instead of tables
  --signature     play a fixed set of seeded games between every pair of the easy, standard
                  and hard bots and print one hash of their final states: it changes exactly
                  when one of these bots changes its choices
  --help          show this text

The report gives, per seat: difficulty, games, wins, win rate and mean final score; then the
mean number of seat turns per game, the unfinished games, the mean, 95th-percentile and longest
thinking time per move of each difficulty, for each pair of difficulties the Elo difference
with its 95 % interval, and games per second.

The Elo difference of a pair comes from how often bots of one difficulty finish ahead of bots of
the other (more points, then fewer purchased cards; level counts half), averaged per finished
game; the interval is the normal approximation from the spread of those per-game scores.

The winner of a finished game is the player with the most points; a tie goes to the player with
fewer purchased cards; a tie after that is shared, each of the k tied seats getting 1/k of a win.
With --rotate, "seat" in the report means the bot's place in the --seats list.
Unfinished games have no winner. While the games run, a progress bar shows on standard error
when it is a terminal.
)";
}

}  // namespace glimmora

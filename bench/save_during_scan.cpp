// How long a save waits while another process searches the same archive, as on two
// workstations sharing the folder:
//   save_during_scan FOLDER [CARDS] [ROUNDS]
// Writes a vehicle archive of CARDS cards (100,000 unless given) into FOLDER, times a
// search of it alone, then ROUNDS times starts the search in a second process and, as
// soon as that one is reading the cards, saves one card from this process and times the
// save. The same again with a slow search (a pause every few cards, as a busy machine
// would give), where a save that waited for the whole scan would show at once.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/archive/card_save.h"
#include "core/search/result_line.h"
#include "generator.h"

namespace {

using namespace carvetra;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The search as the search window runs it (every card listed); pauseEvery > 0 sleeps a
// millisecond every that many cards. ready, when not -1, gets a byte once the first card
// is being read.
bool search(const std::string& path, int pauseEvery, int ready) {
  std::string line;
  std::vector<std::string> lines;
  return scanArchive(path, veicoloLayout().size(), [&](const std::uint8_t* record, std::int64_t index) {
    if (index == 0 && ready >= 0) (void)!::write(ready, "r", 1);
    if (pauseEvery > 0 && index % pauseEvery == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    line.clear();
    appendResultLine(LineFormat::Veicolo, record, line);
    lines.push_back(line);
    return true;
  });
}

struct Round {
  double scan;  // the search in the other process, from its start to its end
  double save;  // the save in this process, from the moment the search reads cards
};

Round saveDuringSearch(const std::string& path, const Record& card, std::int64_t index, int pauseEvery) {
  int ready[2];
  if (::pipe(ready) != 0) return {-1, -1};
  const Clock::time_point start = Clock::now();
  const pid_t searcher = ::fork();
  if (searcher == 0) {
    ::close(ready[0]);
    ::_exit(search(path, pauseEvery, ready[1]) ? 0 : 1);
  }
  ::close(ready[1]);
  char byte;
  const bool reading = ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  const Clock::time_point saveStart = Clock::now();
  std::string error;
  const bool saved = reading && saveCard(path, card, index, nullptr, {}, &error).kind == SaveOutcome::Saved;
  const double save = millisecondsSince(saveStart);
  int status = 0;
  ::waitpid(searcher, &status, 0);
  const double scan = millisecondsSince(start);
  if (!saved || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "round failed: %s\n", error.c_str());
    return {-1, -1};
  }
  return {scan, save};
}

void report(const char* what, std::vector<Round> rounds, double alone) {
  std::sort(rounds.begin(), rounds.end(), [](const Round& a, const Round& b) { return a.save < b.save; });
  double longestScan = 0;
  for (const Round& r : rounds) longestScan = std::max(longestScan, r.scan);
  std::printf(
      "%-13s search alone %8.1f ms | with a save: search up to %8.1f ms, save waits median %7.1f ms, max %7.1f ms\n",
      what, alone, longestScan, rounds[rounds.size() / 2].save, rounds.back().save);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "uso: %s CARTELLA [SCHEDE] [PROVE]\n", argv[0]);
    return 2;
  }
  const std::string path = std::string(argv[1]) + "/Veicoli.pro";
  const std::int64_t cards = argc > 2 ? std::stoll(argv[2]) : 100000;
  const int rounds = argc > 3 ? std::stoi(argv[3]) : 9;
  if (!bench::writeArchive(path, Archive::Veicoli, cards)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  const Record card = bench::generateCard(Archive::Veicoli, 7, 0);
  const struct {
    const char* what;
    int pauseEvery;
  } kinds[] = {{"search", 0}, {"slow search", 50}};
  for (const auto& kind : kinds) {
    const Clock::time_point start = Clock::now();
    if (!search(path, kind.pauseEvery, -1)) return 1;
    const double alone = millisecondsSince(start);
    std::vector<Round> measured;
    for (int i = 0; i < rounds; ++i) {
      const Round r = saveDuringSearch(path, card, cards / 2, kind.pauseEvery);
      if (r.save < 0) return 1;
      measured.push_back(r);
    }
    report(kind.what, measured, alone);
  }
  return 0;
}

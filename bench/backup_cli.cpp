// The daily copy as a whole process, for bench/compare: makes the copy of the data
// folder FOLDER for the day DAY ("yyyy-mm-dd") and prints how it went.
//   backup_cli FOLDER DAY
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/backup/daily_copy.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[2]).size() != 10) {
    std::fprintf(stderr, "uso: backup_cli CARTELLA aaaa-mm-gg\n");
    return 2;
  }
  const std::string day = argv[2];
  const std::chrono::year_month_day date{std::chrono::year{std::atoi(day.substr(0, 4).c_str())},
                                         std::chrono::month{static_cast<unsigned>(std::atoi(day.substr(5, 2).c_str()))},
                                         std::chrono::day{static_cast<unsigned>(std::atoi(day.substr(8, 2).c_str()))}};
  const carvetra::DailyCopyResult result = carvetra::makeDailyCopy(argv[1], date);
  static const char* const names[] = {"fatta", "già fatta", "in corso altrove", "interrotta", "non riuscita"};
  std::printf("copia %s %s\n", names[static_cast<int>(result.outcome)], result.error.c_str());
  return result.outcome == carvetra::CopyOutcome::Failed ? 1 : 0;
}

// Archive reading at the sizes the offices reach: a whole scan, the last card, a count.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "archive/archive_file.h"
#include "generator.h"

namespace carvetra::bench {
namespace {

const std::string& archiveOf(std::int64_t cards) {
  static std::map<std::int64_t, std::string> files;
  auto& path = files[cards];
  if (path.empty()) {
    path = (std::filesystem::temp_directory_path() / ("carvetra-bench-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(cards) + ".pro"))
               .string();
    writeArchive(path, Archive::Veicoli, cards);
  }
  return path;
}

void BM_ScanWholeArchive(benchmark::State& state) {
  const std::string& path = archiveOf(state.range(0));
  for (auto _ : state) {
    std::int64_t filled = 0;
    scanArchive(path, veicoloLayout().size(), [&](const std::uint8_t* rec, std::int64_t) {
      filled += rec[0];
      return true;
    });
    benchmark::DoNotOptimize(filled);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * veicoloLayout().size());
}
BENCHMARK(BM_ScanWholeArchive)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadLastCard(benchmark::State& state) {
  const std::string& path = archiveOf(state.range(0));
  Record card(veicoloLayout());
  for (auto _ : state) {
    const std::int64_t n = countCards(path, card.layout().size());
    readCard(path, n - 1, card);
    benchmark::DoNotOptimize(card.data());
  }
}
BENCHMARK(BM_ReadLastCard)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_CountForNumbering(benchmark::State& state) {
  const std::string& path = archiveOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(countCards(path, veicoloLayout().size()));
}
BENCHMARK(BM_CountForNumbering)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace carvetra::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (std::int64_t n : {1000, 10000, 100000}) std::filesystem::remove(carvetra::bench::archiveOf(n));
  return 0;
}

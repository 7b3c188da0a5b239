// Archive reading at the sizes the offices reach: a whole scan, the last card (what an
// editor shows first), the count that numbers a new certificate.
#include <benchmark/benchmark.h>

#include "bench_archives.h"
#include "core/archive/archive_file.h"

namespace carvetra::bench {
namespace {

void BM_ScanWholeArchive(benchmark::State& state) {
  const std::string& path = benchArchives().archive(Archive::Veicoli, state.range(0));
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
  const std::string& path = benchArchives().archive(Archive::Veicoli, state.range(0));
  Record card(veicoloLayout());
  for (auto _ : state) {
    const std::int64_t n = countCards(path, card.layout().size());
    readCard(path, n - 1, card);
    benchmark::DoNotOptimize(card.data());
  }
}
BENCHMARK(BM_ReadLastCard)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_CountForNumbering(benchmark::State& state) {
  const std::string& path = benchArchives().archive(Archive::Certificati, state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(countCards(path, certificatoLayout().size()));
}
BENCHMARK(BM_CountForNumbering)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace carvetra::bench

BENCHMARK_MAIN();

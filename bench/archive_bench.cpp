// Archive reading at the sizes the offices reach: a whole scan, the last card (what an
// editor shows first), the count that numbers a new certificate; and the saves of an
// editor, which compare the stored card first and, for a certificate, check its number
// against every other card of the year.
#include <benchmark/benchmark.h>

#include "bench_archives.h"
#include "core/archive/archive_file.h"
#include "core/archive/card_save.h"
#include "core/editors/certificate_numbers.h"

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

// An editor saving the card it shows, as it was loaded: the stored card is compared
// under its lock, then written and flushed.
void BM_SaveCardChecked(benchmark::State& state) {
  const std::string& path = benchArchives().archive(Archive::Veicoli, state.range(0));
  Record card(veicoloLayout());
  const std::int64_t last = countCards(path, card.layout().size()) - 1;
  readCard(path, last, card);
  for (auto _ : state) benchmark::DoNotOptimize(saveCard(path, card, last, &card).kind);
}
BENCHMARK(BM_SaveCardChecked)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same for a certificate, whose number is first looked for in every other card.
void BM_SaveCertificateCheckingItsNumber(benchmark::State& state) {
  const std::string& path = benchArchives().archive(Archive::Certificati, state.range(0));
  const std::string settings = benchArchives().file("Carvetra.ini");
  Record card(certificatoLayout());
  const std::int64_t last = countCards(path, card.layout().size()) - 1;
  readCard(path, last, card);
  std::string proposal;
  for (auto _ : state) {
    const SaveCheck check = uniqueCertificateNumber(card, last, settings, 2024, proposal);
    benchmark::DoNotOptimize(saveCard(path, card, last, &card, check).kind);
  }
}
BENCHMARK(BM_SaveCertificateCheckingItsNumber)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carvetra::bench

BENCHMARK_MAIN();

#pragma once
// Realistic archives of any size for benchmarks and fault tests: Italian names, places,
// plates, dates and notes, a share of flags and attachments; the same seed gives the
// same bytes.
#include <cstdint>
#include <string>

#include "archive/record.h"

namespace carvetra::bench {

enum class Archive { Veicoli, Deleghe, Certificati };

const RecordLayout& layoutOf(Archive archive);
// One card, the index-th of the archive generated from seed.
Record generateCard(Archive archive, std::uint64_t seed, std::int64_t index);
// Writes count cards to path (replacing it) in one sequential pass.
bool writeArchive(const std::string& path, Archive archive, std::int64_t count, std::uint64_t seed = 1);

}  // namespace carvetra::bench

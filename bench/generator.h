#pragma once
// Realistic archives of any size for benchmarks and fault tests: Italian names, places,
// plates, dates and notes, a share of flags and attachments; the same seed gives the
// same bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/archive/archives.h"
#include "core/archive/record.h"

namespace carvetra::bench {

using carvetra::Archive;
using carvetra::layoutOf;

// The year of the generated certificates, and so of their yearly archive.
inline constexpr int kCertificatiYear = 2021;

// "veicoli", "deleghe" or "certificati".
std::optional<Archive> archiveNamed(std::string_view name);
// The name the program gives the archive in its data folder: "Veicoli.pro",
// "Deleghe.pro", "2021.pra".
std::string fileNameOf(Archive archive);

// One card, the index-th of the archive generated from seed.
Record generateCard(Archive archive, std::uint64_t seed, std::int64_t index);
// Writes count cards to path (replacing it) in one sequential pass.
bool writeArchive(const std::string& path, Archive archive, std::int64_t count, std::uint64_t seed = 1);
// Writes the three archives of a data folder, count cards each, creating the folder.
bool writeDataFolder(const std::string& folder, std::int64_t count, std::uint64_t seed = 1);

}  // namespace carvetra::bench

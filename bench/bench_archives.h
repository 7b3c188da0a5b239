#pragma once
// The generated archives the benchmarks of one run share: each written on first use
// into a temporary folder of the run, which goes when the run ends.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "generator.h"

namespace carvetra::bench {

class BenchArchives {
 public:
  BenchArchives() : folder_(std::filesystem::temp_directory_path() / ("carvetra-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~BenchArchives() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  BenchArchives(const BenchArchives&) = delete;
  BenchArchives& operator=(const BenchArchives&) = delete;

  const std::string& archive(Archive kind, std::int64_t cards) {
    std::string& path = files_[{kind, cards}];
    if (path.empty()) {
      path = file(std::to_string(cards) + "-" + fileNameOf(kind));
      writeArchive(path, kind, cards);
    }
    return path;
  }
  std::string file(const std::string& name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
  std::map<std::pair<Archive, std::int64_t>, std::string> files_;
};

// The archives of this run.
inline BenchArchives& benchArchives() {
  static BenchArchives archives;
  return archives;
}

}  // namespace carvetra::bench

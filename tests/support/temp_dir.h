#pragma once
// A folder of its own for each test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace carvetra::test {

// A path the program names in UTF-8, as the standard library takes it on this system
// (on Windows a plain string would be read in the ANSI code page).
inline std::filesystem::path fsPath(const std::string& utf8) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#else
  return std::filesystem::path(utf8);
#endif
}

inline std::string utf8Of(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
#else
  return path.string();
#endif
}

class TempDir {
 public:
  TempDir() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device random;
    for (;;) {
      const std::filesystem::path candidate = base / ("carvetra-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate)) {
        path_ = utf8Of(candidate);
        return;
      }
    }
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(fsPath(path_), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(fsPath(path_), ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The folder with its trailing separator, as the program joins file names to it.
  std::string folder() const { return path_ + "/"; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(fsPath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(fsPath(path), std::ios::binary | std::ios::trunc) << bytes;
}

// Takes every write permission bit away, as a read-only attribute would.
inline void makeReadOnly(const std::string& path) {
  using std::filesystem::perms;
  std::error_code ec;
  std::filesystem::permissions(fsPath(path), perms::owner_write | perms::group_write | perms::others_write,
                               std::filesystem::perm_options::remove, ec);
}

}  // namespace carvetra::test

#pragma once
// Settings files in the form Windows' private-profile functions read and write:
// Windows-1252 text, CRLF line ends, section and key names compared without regard to
// ASCII case, values trimmed. A write changes only the line of its key (or adds the
// section or key) and leaves every other line byte for byte as it was. Every entry
// stays on one line: CR, LF and NUL in a value, key or section name are written as
// blanks, so no text can add sections or keys to the file.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace carvetra {

inline constexpr std::size_t kNoSizeLimit = static_cast<std::size_t>(-1);

class IniFile {
 public:
  // Reads the file; a missing or unreadable file reads as an empty one. False only when
  // the file exists but cannot be read, so that rewriting it would lose its other lines.
  // A file larger than limit bytes is not read at all and counts as unreadable: anyone
  // can leave a file of gigabytes under the name in a shared folder.
  bool load(const std::string& path, std::string* error = nullptr, std::size_t limit = kNoSizeLimit);
  void parse(std::string_view cp1252Bytes);

  // The value as UTF-8, trimmed; missing file, section or key give the empty text.
  std::string value(std::string_view section, std::string_view key) const;
  void setValue(std::string_view section, std::string_view key, std::string_view utf8Value);

  // The file's bytes as they would be written.
  std::string bytes() const;
  bool save(const std::string& path, std::string* error = nullptr) const;

 private:
  struct Line {
    std::string text;  // without its line end
    std::string eol;   // "\r\n", "\n" or "" for a last line without one
  };
  // Index of the section header line, or -1.
  int findSection(std::string_view section) const;
  // Index of the key line within the section starting after header, or -1.
  int findKey(int header, std::string_view key) const;
  // One past the last line of the section whose header is at index header.
  int sectionEnd(int header) const;

  std::vector<Line> lines_;
};

// Changes the file under an exclusive lock that every change of it takes: the file is
// read afresh under the lock, change sets the keys of one action, and the whole is
// written back, so the keys another workstation changed meanwhile stay as it left them.
// A file larger than limit is left as it is, the change not made.
bool updateIniFile(const std::string& path, const std::function<void(IniFile&)>& change, std::string* error = nullptr,
                   std::size_t limit = kNoSizeLimit);

// One value in one call, under the lock of updateIniFile.
bool iniWrite(const std::string& path, std::string_view section, std::string_view key, std::string_view utf8Value,
              std::string* error = nullptr);

}  // namespace carvetra

/*
 * Keeps a settings file as a list of lines, each with its own line end, so writing it back repeats
 * every untouched byte. load reads under a size cap and parse splits the bytes. value and setValue
 * find a section header, then a key among the lines before the next header, comparing trimmed
 * names without ASCII case. updateIniFile holds the file's lock from the fresh load through the
 * atomic save, so a change cannot be lost between the read and the write.
 */
#include "core/ini/ini.h"

#include <algorithm>

#include "core/io/file.h"
#include "core/io/whole_file.h"
#include "core/text/text.h"

namespace carvetra {

namespace {

// " key " and "KEY" are the same name.
bool sameName(std::string_view a, std::string_view b) { return asciiUpper(trimmed(a)) == asciiUpper(trimmed(b)); }

// The name of a section header line ("[Name]"), or nothing when the line is not one.
bool sectionName(std::string_view line, std::string_view& name) {
  const std::string_view t = trimmed(line);
  if (t.empty() || t.front() != '[') return false;
  const auto close = t.find(']');
  // Without a closing bracket the name runs to the line's end, and text after ']' is ignored:
  // "[A]x" names A.
  name = t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
  return true;
}

bool keyOf(std::string_view line, std::string_view& key, std::string_view& value) {
  // Split at the first '=', so a value may itself hold '='.
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = trimmed(line.substr(0, eq));
  value = trimmed(line.substr(eq + 1));
  return true;
}

// A name or value in Windows-1252 on one line: a line break or NUL inside it would end
// the entry and start lines of its own.
std::string oneLine(std::string_view utf8) {
  std::string out = toCp1252(utf8);
  for (char& c : out)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return out;
}

// The whole file, or false when it is missing, is no regular file, cannot be read or
// holds more than limit bytes; no more than limit + 1 bytes are ever read.
bool readAtMost(const std::string& path, std::size_t limit, std::string& bytes, std::string* error) {
  bytes.clear();
  const io::File file = io::openRegular(path, io::Access::Read, false, error);
  if (!file) return false;
  char buf[65536];
  bool ok = true;
  for (;;) {
    // kNoSizeLimit is checked first because limit + 1 would wrap to 0 for it; otherwise reading
    // stops one byte past the limit, enough to tell the file is too big.
    const std::size_t room = limit == kNoSizeLimit ? sizeof buf : std::min(sizeof buf, limit + 1 - bytes.size());
    // The offset is the bytes kept so far, so each read continues where the last stopped.
    const std::int64_t got = file.readUpToAt(buf, room, static_cast<std::int64_t>(bytes.size()));
    if (got < 0) {
      ok = io::fail(error, "read", path);
      break;
    }
    if (got == 0) break;
    bytes.append(buf, static_cast<std::size_t>(got));
    if (bytes.size() > limit) {
      if (error) *error = "read " + path + ": larger than " + std::to_string(limit) + " bytes, left unread";
      ok = false;
      break;
    }
  }
  // A failed read leaves nothing partial behind.
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace

bool IniFile::load(const std::string& path, std::string* error, std::size_t limit) {
  std::string bytes;
  if (readAtMost(path, limit, bytes, error)) {
    parse(bytes);
    return true;
  }
  parse({});
  // After a failed read the lines are empty, and the result is true only when nothing stands at
  // the path once links are followed.
  return io::examineFollowing(path).kind == io::Kind::Missing;
}

void IniFile::parse(std::string_view bytes) {
  lines_.clear();
  std::size_t start = 0;
  while (start < bytes.size()) {
    const auto nl = bytes.find('\n', start);
    if (nl == std::string_view::npos) {
      // A last line without a newline keeps an empty end, so saving adds none.
      lines_.push_back({std::string(bytes.substr(start)), ""});
      break;
    }
    std::size_t end = nl;
    std::string eol = "\n";
    // CRLF and LF are kept per line, so mixed line ends come back as they were; a lone CR stays in
    // the text.
    if (end > start && bytes[end - 1] == '\r') {
      --end;
      eol = "\r\n";
    }
    lines_.push_back({std::string(bytes.substr(start, end - start)), eol});
    start = nl + 1;
  }
}

int IniFile::findSection(std::string_view section) const {
  std::string_view name;
  // The first header of the name is the section; a repeated section further down is never read or
  // written.
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i)
    if (sectionName(lines_[i].text, name) && sameName(name, section)) return i;
  return -1;
}

int IniFile::sectionEnd(int header) const {
  std::string_view name;
  // Every line up to the next header belongs to the section, blank lines included.
  int i = header + 1;
  while (i < static_cast<int>(lines_.size()) && !sectionName(lines_[i].text, name)) ++i;
  return i;
}

int IniFile::findKey(int header, std::string_view key) const {
  std::string_view k, v;
  const int end = sectionEnd(header);
  // The first matching key wins; a duplicate later in the section is neither read nor changed.
  for (int i = header + 1; i < end; ++i)
    if (keyOf(lines_[i].text, k, v) && sameName(k, key)) return i;
  return -1;
}

std::string IniFile::value(std::string_view section, std::string_view key) const {
  const int header = findSection(section);
  if (header < 0) return {};
  const int line = findKey(header, key);
  if (line < 0) return {};
  std::string_view k, v;
  keyOf(lines_[line].text, k, v);
  // The stored value is Windows-1252, turned into UTF-8 before trimming.
  return trim(fromCp1252(v));
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view utf8Value) {
  // The value is trimmed as written, matching what value returns.
  const std::string entry = oneLine(key) + "=" + std::string(trimmed(oneLine(utf8Value)));
  // A last line without its line end gets one before anything follows it.
  auto endLastLine = [this] {
    if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = "\r\n";
  };
  const int header = findSection(section);
  if (header < 0) {
    endLastLine();
    lines_.push_back({"[" + oneLine(section) + "]", "\r\n"});
    lines_.push_back({entry, "\r\n"});
    return;
  }
  const int line = findKey(header, key);
  if (line >= 0) {
    lines_[line].text = entry;
    return;
  }
  // New keys go after the section's last non-blank line, before any blank separator.
  int at = sectionEnd(header);
  while (at > header + 1 && trimmed(lines_[at - 1].text).empty()) --at;
  // Only at the end of the file can the line before the insertion lack its line end.
  if (at == static_cast<int>(lines_.size())) endLastLine();
  lines_.insert(lines_.begin() + at, Line{entry, "\r\n"});
}

std::string IniFile::bytes() const {
  std::string out;
  for (const auto& l : lines_) out += l.text + l.eol;
  return out;
}

bool IniFile::save(const std::string& path, std::string* error) const {
  return io::writeFileAtomically(path, bytes(), error);
}

bool updateIniFile(const std::string& path, const std::function<void(IniFile&)>& change, std::string* error,
                   std::size_t limit) {
  // The lock lives until the function returns, after the save.
  const io::File lock = io::lockReplacedFile(path, error);
  if (!lock) return false;
  IniFile ini;
  // A failed load skips the change, since saving would overwrite lines never read.
  bool ok = ini.load(path, error, limit);
  if (ok) {
    change(ini);
    ok = ini.save(path, error);
  }
  return ok;
}

bool iniWrite(const std::string& path, std::string_view section, std::string_view key, std::string_view utf8Value,
              std::string* error) {
  return updateIniFile(
      path, [&](IniFile& ini) { ini.setValue(section, key, utf8Value); }, error);
}

}  // namespace carvetra

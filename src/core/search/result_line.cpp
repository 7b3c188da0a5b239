#include "core/search/result_line.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <span>
#include <string_view>

#include "core/archive/archive_file.h"
#include "core/archive/text.h"

namespace carvetra {

namespace {

constexpr int kWhole = -1;

// A literal text, or a column of one field (or two joined by a blank) of a width.
struct Piece {
  std::string_view literal;
  FieldName field;
  FieldName joined = {};
  int width = kWhole;
};

constexpr Piece text(std::string_view literal) { return {literal, {}, {}, 0}; }
constexpr Piece column(FieldName field, int width) { return {{}, field, {}, width}; }
constexpr Piece column(FieldName field, FieldName joined, int width) { return {{}, field, joined, width}; }

constexpr std::array kVeicolo = {
    column("Proprietario", 28), text("  Tel. "), column("Preferenziale", 14), text("  Mezzo: "),
    column("Marca", "Modello", 28), text("  Targa: "), column("Targa", 10), text("  "),
    column("Note", kWhole)};

constexpr std::array kVeicoloQuestioni = {
    column("Proprietario", 28), text("  Tel. "), column("Preferenziale", 14), text("  Mezzo: "),
    column("Marca", "Modello", 28), text("  Targa: "), column("Targa", 10), text("  "),
    column("Questioni", kWhole)};

constexpr std::array kDelega = {
    text("Data: "), column("Data", 10), text("  "), column("Marca", "Modello", 28),
    text("  Targa: "), column("Targa", 10), text("  A: "), column("Consegnatario", 26),
    text("  Da: "), column("Proprietario", 28), text("  C.F. "), column("CodFiscPro", kWhole)};

constexpr std::array kCertificato = {
    text("Cert. n. "), column("NumCert", 12), text("  Data: "), column("Data", 10), text("  "),
    column("Marca", "Modello", 26), text("  Targa: "), column("Targa", 10), text("  Cons. "),
    column("Consegnatario", 25), text("  Prop. "), column("Proprietario", kWhole)};

constexpr std::span<const Piece> piecesOf(LineFormat which) {
  switch (which) {
    case LineFormat::Veicolo: return kVeicolo;
    case LineFormat::VeicoloQuestioni: return kVeicoloQuestioni;
    case LineFormat::Delega: return kDelega;
    case LineFormat::Certificato: break;
  }
  return kCertificato;
}

constexpr bool fieldsKnown(LineFormat which) {
  const RecordLayout& layout = lineLayout(which);
  for (const Piece& p : piecesOf(which)) {
    if (!p.field.empty() && !layout.hasText(p.field.view())) return false;
    if (!p.joined.empty() && !layout.hasText(p.joined.view())) return false;
  }
  return true;
}
static_assert(fieldsKnown(LineFormat::Veicolo) && fieldsKnown(LineFormat::VeicoloQuestioni) &&
              fieldsKnown(LineFormat::Delega) && fieldsKnown(LineFormat::Certificato));

// A piece with its fields looked up once in the layout; field -1 is a literal.
struct ResolvedPiece {
  std::string_view literal;
  int field = -1;
  int joined = -1;
  int width = kWhole;
};

struct Format {
  const RecordLayout* layout;
  std::vector<ResolvedPiece> pieces;
};

Format resolve(LineFormat which) {
  const RecordLayout& layout = lineLayout(which);
  Format f{&layout, {}};
  for (const Piece& p : piecesOf(which)) {
    if (p.field.empty()) {
      f.pieces.push_back({p.literal, -1, -1, 0});
      continue;
    }
    // Every field is known (checked above when the program is built).
    f.pieces.push_back({{}, layout.indexOf(p.field), p.joined.empty() ? -1 : layout.indexOf(p.joined), p.width});
  }
  return f;
}

const Format& format(LineFormat which) {
  static const std::array<Format, 4> formats = {
      resolve(LineFormat::Veicolo),
      resolve(LineFormat::VeicoloQuestioni),
      resolve(LineFormat::Delega),
      resolve(LineFormat::Certificato),
  };
  return formats[static_cast<std::size_t>(which)];
}

void appendColumn(std::string& out, std::size_t start, int width) {
  if (width == kWhole) return;
  out.resize(start + static_cast<std::size_t>(width), ' ');
}

}  // namespace

void appendResultLine(LineFormat which, const std::uint8_t* record, std::string& out) {
  const Format& f = format(which);
  for (const ResolvedPiece& p : f.pieces) {
    if (p.field < 0) {
      out += p.literal;
      continue;
    }
    const std::size_t start = out.size();
    out += trimmed(slotBytes(*f.layout, record, p.field));
    if (p.joined >= 0) {
      out += ' ';
      out += trimmed(slotBytes(*f.layout, record, p.joined));
    }
    appendColumn(out, start, p.width);
  }
}

std::string resultLine(LineFormat which, const Record& card) {
  std::string line;
  appendResultLine(which, card.data(), line);
  return fromCp1252(line);
}

namespace {

// Disks of this machine. On them a failed read is as unlikely as a failed memory
// access; a network share may drop while a card is being read, which a map would turn
// into the end of the program instead of an error message.
bool onLocalDisk(int fd) {
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
      return true;
    default:
      return false;
  }
}

// A card cut off under a map would end the program with a signal when it is read.
// While the scan holds a read lease, another process that opens the archive to write
// or cut it waits until the scan is over; and no lease is granted while some process
// has it open to write. The break of the lease is announced with a signal whose
// default is to be ignored, instead of SIGIO, whose default ends the program.
bool holdReadLease(int fd) {
  return ::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
}

// The archive read through a map a few megabytes at a time: the memory the program
// holds stays small whatever the size of the archive.
class MappedScan {
 public:
  MappedScan(const std::string& path, int recordSize) : path_(path), recordSize_(recordSize) {}
  ~MappedScan() {
    if (fd_ >= 0) close();
  }
  MappedScan(const MappedScan&) = delete;
  MappedScan& operator=(const MappedScan&) = delete;

  enum class Opened { Mapped, Elsewhere, Failed };

  // Opens the file as ArchiveFile::open does, so that both ways refuse and create alike.
  Opened open() {
    if (!canWrite(path_)) {
      errno = EACCES;
      fail("open");
      return Opened::Failed;
    }
    const int created = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (created < 0) {
      fail("open");
      return Opened::Failed;
    }
    ::close(created);
    // A read lease needs a descriptor that cannot write.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
      fail("open");
      return Opened::Failed;
    }
    if (!onLocalDisk(fd_) || !holdReadLease(fd_) || !countWhole()) return Opened::Elsewhere;
    return Opened::Mapped;
  }

  enum class Visited { Done, Stopped, Unmappable, Failed };

  Visited visitAll(const std::function<bool(const std::uint8_t*, std::int64_t)>& visit) {
    const std::int64_t perMap = std::max<std::int64_t>(1, kMapBytes / recordSize_);
    std::int64_t index = 0;
    while (index < total_) {
      const std::int64_t n = std::min(perMap, total_ - index);
      const std::uint8_t* first = map(index, n);
      if (!first) {
        // The first map failing means this system does not map such files; a later
        // one, that the cards could not be read.
        if (index == 0) return Visited::Unmappable;
        if (errno == EFAULT) errno = EIO;
        fail("read");
        return Visited::Failed;
      }
      for (std::int64_t k = 0; k < n; ++k)
        if (!visit(first + k * recordSize_, index + k)) return Visited::Stopped;
      index += n;
    }
    return Visited::Done;
  }

  bool close() {
    unmap();
    const int fd = fd_;
    fd_ = -1;
    // Given back at once: a copy of the descriptor in a child process would keep it.
    ::fcntl(fd, F_SETLEASE, F_UNLCK);
    return ::close(fd) == 0 || fail("close");
  }
  const std::string& error() const { return error_; }

 private:
  static constexpr std::int64_t kMapBytes = 8 << 20;

  bool countWhole() {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    total_ = st.st_size / recordSize_;
    return true;
  }

  // Maps n cards from index and brings them in at once, so that a card that cannot be
  // read is an error here and never a signal while it is visited.
  const std::uint8_t* map(std::int64_t index, std::int64_t n) {
    unmap();
    const off_t at = static_cast<off_t>(index) * recordSize_;
    const off_t page = ::sysconf(_SC_PAGESIZE);
    const off_t start = at - at % page;
    const std::size_t length = static_cast<std::size_t>(at - start + n * recordSize_);
    void* base = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd_, start);
    if (base == MAP_FAILED) return nullptr;
    base_ = base;
    length_ = length;
    if (::madvise(base, length, MADV_POPULATE_READ) != 0) {
      const int cause = errno;
      unmap();
      errno = cause;
      return nullptr;
    }
    return static_cast<const std::uint8_t*>(base) + (at - start);
  }

  void unmap() {
    if (base_) ::munmap(base_, length_);
    base_ = nullptr;
    length_ = 0;
  }

  bool fail(const char* what) {
    error_ = std::string(what) + " " + path_ + ": " + std::strerror(errno);
    return false;
  }

  std::string path_;
  int recordSize_;
  int fd_ = -1;
  std::int64_t total_ = 0;
  void* base_ = nullptr;
  std::size_t length_ = 0;
  std::string error_;
};

}  // namespace

bool scanCards(const std::string& path, int recordSize,
               const std::function<bool(const std::uint8_t*, std::int64_t)>& visit, std::string* error) {
  MappedScan scan(path, recordSize);
  const MappedScan::Opened opened = scan.open();
  if (opened == MappedScan::Opened::Failed) {
    if (error) *error = scan.error();
    return false;
  }
  const MappedScan::Visited visited =
      opened == MappedScan::Opened::Mapped ? scan.visitAll(visit) : MappedScan::Visited::Unmappable;
  const bool closed = scan.close();
  if (visited == MappedScan::Visited::Unmappable) return scanArchive(path, recordSize, visit, error);
  const bool ok = visited != MappedScan::Visited::Failed && closed;
  if (!ok && error) *error = scan.error();
  return ok;
}

bool collectLines(const std::string& path, LineFormat which,
                  const std::function<bool(const std::uint8_t*)>& accept, ResultList& out, std::string* error) {
  std::string line;
  return scanCards(
      path, lineLayout(which).size(),
      [&](const std::uint8_t* record, std::int64_t index) {
        if (accept && !accept(record)) return true;
        line.clear();
        appendResultLine(which, record, line);
        out.lines.push_back(fromCp1252(line));
        out.positions.push_back(index);
        return true;
      },
      error);
}

}  // namespace carvetra

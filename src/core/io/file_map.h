#pragma once
// Reading a file in place, through a map of it, instead of copying it out block by
// block: for the searches, lists and exports of archives of hundreds of megabytes the
// copy was most of their time. A map is safe only where a card cannot vanish under it:
// on a disk of this machine, and while nobody cuts the file short (on Linux a read
// lease tells, on Windows the system refuses to cut a mapped file).
#include <cstddef>
#include <cstdint>

#include "core/io/file.h"

namespace carvetra::io {

// The permission to read an open file in place, given back when it goes.
class InPlaceReading {
 public:
  // Takes it when the file is on a disk of this machine and can be held so.
  explicit InPlaceReading(const File& file);
  ~InPlaceReading();
  InPlaceReading(const InPlaceReading&) = delete;
  InPlaceReading& operator=(const InPlaceReading&) = delete;

  explicit operator bool() const { return held_; }
  // True once another process waits to write or cut the file: the reader then gives
  // the map back and goes on block by block.
  bool wanted() const;

 private:
  const File& file_;
  bool held_ = false;
};

// A read-only map of length bytes of an open file from at, all brought in at once, so
// that a card that cannot be read is found here and never by a fault while it is read.
class FileMap {
 public:
  FileMap() = default;
  ~FileMap() { unmap(); }
  FileMap(const FileMap&) = delete;
  FileMap& operator=(const FileMap&) = delete;

  // The first byte mapped, or nullptr when the map failed.
  const std::uint8_t* map(const File& file, std::int64_t at, std::size_t length);
  void unmap();

 private:
  void* base_ = nullptr;
  std::size_t length_ = 0;
};

}  // namespace carvetra::io

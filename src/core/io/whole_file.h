#pragma once
// Files the program reads and writes whole: settings, password, exports, attachments.
#include <functional>
#include <string>
#include <string_view>

#include "core/io/file.h"

namespace carvetra::io {

// Replaces the file at path with bytes so that a crash or a full disk never leaves it
// half written: the bytes go to a temporary file in the same folder, reach the disk,
// and only then take the old file's name. On failure the old file is untouched.
// A file without write permission is refused, even for the superuser, and so is a
// pipe, socket or folder under that name; a link there is replaced, its target untouched.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);
// The same with the content streamed: fill writes it to the open temporary file.
bool writeFileAtomically(const std::string& path, const std::function<bool(File&)>& fill, std::string* error = nullptr);

// Copies the file at source over target in the same way: the copy goes to a temporary
// file beside target, reaches the disk, and only then takes target's name, so a copy
// that fails half-way (a full disk, an unreadable source) leaves an earlier target
// whole. A target folder without write permission is refused, even for the superuser;
// a source or target that is not a regular file (a pipe, say) is refused at once.
bool copyFileAtomically(const std::string& source, const std::string& target, std::string* error = nullptr);

// Copies every byte of from, from its start, to the end of what to has written.
bool copyAll(const File& from, File& to);

// The whole file, or false when it is missing, is no regular file or cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes, std::string* error = nullptr);

// An exclusive lock on a file that is replaced by rename (a settings file): the file is
// opened, created empty when missing, and locked; when the name meanwhile points to a
// newer file, that one is locked instead. The lock goes with the returned file. A file
// that is not a regular one (a pipe, a folder) is refused at once instead of being
// waited on. The lock covers one byte far past the end, as the append lock of an
// archive does, so that it keeps nobody from reading the file (Windows would refuse
// reads of locked bytes even to the lock's holder through another handle).
File lockReplacedFile(const std::string& path, std::string* error);

}  // namespace carvetra::io

#pragma once
// Copying a chosen file into the attachment folder. A scan of a few pages is copied in a
// moment, but anyone may attach a video of gigabytes, so the copy reports its progress,
// can be stopped between two blocks, and leaves nothing behind when it does not finish.
#include <cstdint>
#include <functional>
#include <string>

namespace carvetra {

// A file at least this large is copied with a progress window, off the windows' thread.
inline constexpr std::int64_t kLargeAttachment = std::int64_t{8} << 20;

// Makes the attachment folder when it is missing. A folder (or, when it is missing, the
// program folder) without write permission is refused, even for the superuser.
bool prepareAttachmentFolder(const std::string& folder, std::string* error = nullptr);

// What stands in the attachment folder under the name a chosen file would take.
enum class AttachmentTarget {
  Free,      // nothing: the copy goes ahead
  Taken,     // another file (or a link): the user is asked before it is replaced
  SameFile,  // the chosen file itself, already in the folder: nothing to copy
  Other,     // a folder, pipe or the like, which the copy refuses
};
AttachmentTarget attachmentTarget(const std::string& source, const std::string& target);

// The size of the chosen file, or -1 when it cannot be told.
std::int64_t attachmentSize(const std::string& source);

enum class CopyEnd { Copied, Stopped, Failed };

// Copies source over target through a temporary file beside it, which takes target's
// name only once the whole copy is on the disk: until then an earlier target stays
// whole, and a copy that fails or is stopped leaves neither a piece of target nor its
// temporary file. progress is called after each block with the bytes copied and the
// size of the source; returning false stops the copy (Stopped), as does the end of the
// session (io::endRequested).
CopyEnd copyAttachment(const std::string& source, const std::string& target,
                       const std::function<bool(std::int64_t done, std::int64_t total)>& progress,
                       std::string* error = nullptr);

}  // namespace carvetra

#pragma once
// The names of a card's attachments and the files they stand for. Every card of every
// archive shares one attachment folder beside the program, and a card keeps only each
// file's bare name, so these rules decide what can reach that folder and what a card's
// name can open. Names come from cards written elsewhere and from whatever files lie
// where the user browses: they are treated as hostile.
#include <string>
#include <string_view>

namespace carvetra {

// The most characters a card keeps of an attachment name (its File01..File03 slots).
inline constexpr int kAttachmentNameCapacity = 250;

// The bare file name a stored name refers to: trimmed, taken after the last folder
// separator of either system (a card written on Windows may carry backslashes). Empty
// when nothing of a file name is left ("", ".", "..", a name with a NUL), so that a
// damaged or crafted card never points outside the attachment folder.
std::string attachmentFileName(std::string_view storedName);

// The name under which a chosen file (its path or name, UTF-8) is copied into the
// attachment folder and kept on the card: the bare file name with each character that
// Windows-1252 cannot hold, byte that is not UTF-8 or control character replaced by
// "_", cut to what the card keeps. The card then stores exactly this name, so "Apri" finds the file. Empty
// when the file has no usable name.
std::string storableAttachmentName(std::string_view chosen);

// The attachment folder in the program folder (given with its trailing separator).
std::string attachmentFolder(std::string_view programFolder);

// The file a stored name refers to in the attachment folder; empty when it refers to
// none.
std::string attachmentPath(std::string_view programFolder, std::string_view storedName);

}  // namespace carvetra

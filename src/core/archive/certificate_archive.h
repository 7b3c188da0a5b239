#pragma once
// The yearly archives of certificates: one file per calendar year, "2021.pra", beside
// the program.
#include <string>
#include <string_view>

namespace carvetra {

// The year the year window takes: four digits, nothing else. Besides a year of fewer
// or more digits, this refuses text pasted past the window's key filter, such as
// "../x", which would name an archive outside the program folder.
bool isCertificateYear(std::string_view text);

// The file name of a year's archive: the year followed by ".pra".
std::string certificateArchiveName(std::string_view year);

}  // namespace carvetra

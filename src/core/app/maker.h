#pragma once
// Who makes the program and where to reach them: the one place these addresses live.

namespace carvetra {

inline constexpr const char* kProductName = "Carvetra";
// The project's version, given by the build.
inline constexpr const char* kVersion = CARVETRA_VERSION;
inline constexpr const char* kMakerName = "Carvetra Software";
inline constexpr const char* kMakerEmail = "info@carvetra.example";
inline constexpr const char* kMakerWebsite = "https://www.carvetra.example";

}  // namespace carvetra

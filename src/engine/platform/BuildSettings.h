#pragma once

// Values supplied with the build, as CMake cache variables.
namespace engine::BuildSettings {

extern const char* const kVersion;
extern const char* const kSaveKey;
extern const char* const kAdAppKey;
extern const char* const kPackageId;

}  // namespace engine::BuildSettings

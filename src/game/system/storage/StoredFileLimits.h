#pragma once

#include <cstddef>

namespace game {

// The one settings place of the stored-file reader's limits. A stored file is a few kilobytes to a few
// megabytes; the payload cap keeps a damaged or hostile file (a small file that inflates to gigabytes) from
// taking the memory and minutes of start-up with it. Configuration and tests may lower or raise it; the
// engine's static reset restores the built-in value.
class StoredFileLimits {
public:
    // Far above any real save, options or system data file.
    static constexpr std::size_t kDefaultMaxPayloadBytes = std::size_t{64} * 1024 * 1024;

    // The most bytes a stored file's payload may inflate to.
    static std::size_t MaxPayloadBytes();
    // Throws eng::ArgumentOutOfRangeException for 0.
    static void SetMaxPayloadBytes(std::size_t bytes);
    static void ClearOverride();

    // The most stored text (Base64, line breaks not counted) a payload within `maxPayloadBytes` can come
    // from: the worst case of raw deflate on incompressible bytes, the cipher's padding and Base64's growth.
    static std::size_t MaxStoredTextBytes(std::size_t maxPayloadBytes);
};

}  // namespace game

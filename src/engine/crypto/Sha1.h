#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace eng {

// SHA-1 from the system's crypto library. Used only where a short token of a text is wanted, never to
// protect anything.
class Sha1 {
public:
    static constexpr std::size_t kDigestSize = 20;
    using Digest = std::array<std::uint8_t, kDigestSize>;

    static Digest Hash(std::span<const std::uint8_t> bytes);
};

}  // namespace eng

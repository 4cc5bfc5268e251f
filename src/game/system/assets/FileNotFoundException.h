#pragma once

#include <string>

#include "engine/core/Errors.h"

namespace game {

// The input-output error of the file-not-found kind: the object registry raises it for an asset name that a
// known group does not hold, and callers that tolerate a missing asset catch exactly this kind.
class FileNotFoundException : public eng::IOException {
public:
    explicit FileNotFoundException(const std::string& message) : eng::IOException(message) {}
    const char* Kind() const noexcept override { return "FileNotFoundException"; }
};

}  // namespace game

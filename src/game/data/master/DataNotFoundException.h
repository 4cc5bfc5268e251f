#pragma once

#include <string>

#include "engine/core/Errors.h"

namespace game {

// The one error for missing master data: a required record that its table does not hold. The message names
// the record class before the id.
class DataNotFoundException : public eng::Exception {
public:
    explicit DataNotFoundException(const std::string& message) : eng::Exception(message) {}
    const char* Kind() const noexcept override { return "DataNotFoundException"; }
};

}  // namespace game

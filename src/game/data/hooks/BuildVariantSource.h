#pragma once

#include <cstdint>

namespace game {

// The one class a build defines to say which variant it is.
class BuildVariantSource {
public:
    virtual ~BuildVariantSource() = default;
    virtual std::int32_t VariantId() const = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of MeasureHolder: the build variant's measurement, which event scripts start and stop and
// whose result they keep. What it measures is the variant's own.
class MeasureProvider : public virtual RuleProvider {
public:
    virtual void Setup(const std::string& value) = 0;
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual bool IsActive() const = 0;
    virtual std::int32_t GetResult() const = 0;
};

}  // namespace game

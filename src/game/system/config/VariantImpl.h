#pragma once

#include <cstdint>

namespace game {

class OwnedCharacter;

// The contracts of the three build-variant extension points that VariantImplSelector chooses among. Each
// implementation class declares its variant first; the operations beyond it join a contract as the code
// that calls them is built.
class VariantImplA {
public:
    virtual ~VariantImplA() = default;
    virtual std::int32_t VariantId() const = 0;
};

class VariantImplB {
public:
    virtual ~VariantImplB() = default;
    virtual std::int32_t VariantId() const = 0;
};

class VariantImplC {
public:
    virtual ~VariantImplC() = default;
    virtual std::int32_t VariantId() const = 0;
    // The cost actually charged for an ability whose base cost is `baseCost` (after an action in battle,
    // and for ability use outside battle).
    virtual std::int32_t AdjustAbilityCost(const OwnedCharacter* user, std::int32_t baseCost) const = 0;
};

}  // namespace game

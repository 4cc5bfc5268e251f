#pragma once

#include <cstdint>

namespace game {

class OwnedCharacter;
class OwnedItem;

// One effect of an item used outside battle, as the party rules apply it to a saved character: prepared
// against the character (which works out what would change), then carried out. The battle's effect handlers
// stand behind it (ItemUseSeams).
class ItemEffectHandler {
public:
    // The outcome kind of a preparation that would change nothing.
    static constexpr std::int32_t kNoChange = 2;

    virtual ~ItemEffectHandler() = default;

    virtual void Prepare(OwnedCharacter& character, const OwnedItem& item) = 0;
    virtual void Finish() = 0;
    // The outcome kind of the latest preparation.
    virtual std::int32_t GetOutcome() const = 0;
};

}  // namespace game

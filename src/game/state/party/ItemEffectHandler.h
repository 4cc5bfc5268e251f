#pragma once

#include <cstdint>

namespace game {

class MasterRecord;
class OwnedCharacter;
class OwnedItem;

// One effect of an item or an ability used outside battle, as the party rules apply it to a saved character:
// prepared against the character (which works out what would change), then carried out. The battle's effect
// handlers stand behind it (ItemUseSeams).
class ItemEffectHandler {
public:
    // The outcome kind of a preparation that would change nothing.
    static constexpr std::int32_t kNoChange = 2;

    virtual ~ItemEffectHandler() = default;

    virtual void Prepare(OwnedCharacter& character, const OwnedItem& item) = 0;
    // The preparation for an ability the user uses on the target. An effect only items have prepares
    // nothing, so its outcome stays what it was.
    virtual void PrepareForAbility(OwnedCharacter& /*user*/, OwnedCharacter& /*target*/,
                                   const MasterRecord& /*ability*/) {}
    virtual void Finish() = 0;
    // The outcome kind of the latest preparation.
    virtual std::int32_t GetOutcome() const = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/hooks/RecordFieldEntry.h"
#include "game/data/hooks/RuleProvider.h"

namespace game {

// A rule base whose defaults answer from the entry with key 4 of the provider's entry dictionary: its
// flags word (rules 1 and 2), its three values (3 to 5) and its two references (10 and 11); rules 6 to 9
// answer false. A dictionary without entry 4 is a key-not-found error for every reading rule.
class RecordFieldProvider : public virtual RuleProvider {
public:
    static constexpr std::int32_t kEntryKey = 4;

    virtual const std::unordered_map<std::int32_t, RecordFieldEntry>& Entries() const = 0;

    virtual std::uint32_t Rule1() const { return Entry().flags; }
    virtual std::uint32_t Rule2() const { return Entry().flags; }
    virtual std::int32_t Rule3() const { return Entry().valueA; }
    virtual std::int32_t Rule4() const { return Entry().valueB; }
    virtual std::int32_t Rule5() const { return Entry().valueC; }
    virtual bool Rule6() const { return false; }
    virtual bool Rule7() const { return false; }
    virtual bool Rule8() const { return false; }
    virtual bool Rule9() const { return false; }
    virtual const void* Rule10() const { return Entry().referenceA; }
    virtual const void* Rule11() const { return Entry().referenceB; }

protected:
    const RecordFieldEntry& Entry() const {
        const auto& entries = Entries();
        const auto found = entries.find(kEntryKey);
        if (found == entries.end())
            throw eng::KeyNotFoundException(
                fmt::format("the record fields have no entry with key {}", kEntryKey));
        return found->second;
    }
};

}  // namespace game

/*
 * Gives neutral answers for the extra pages: empty lists, tests that fail and no entry.
 * ListPagesHook answers the same without a provider, so a variant overrides only what it adds.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class MasterRecord;

// Provider base of ListPagesHook (hub slot MenuHookE).
class ListPagesProvider : public SlotProvider<HubSlot::MenuHookE> {
public:
    virtual std::vector<std::int32_t> GetPageA() const { return {}; }
    virtual std::vector<std::int32_t> GetPageB() const { return {}; }
    virtual std::vector<std::int32_t> GetPageC() const { return {}; }
    virtual bool PageFlag(std::int32_t /*page*/) const { return false; }
    virtual bool PageTest(std::int32_t /*page*/, std::int32_t /*value*/) const { return false; }
    // Null means no entry, so a caller has to test the pointer.
    virtual const MasterRecord* GetPageEntry(std::int32_t /*page*/, std::int32_t /*row*/,
                                             std::int32_t /*column*/) const {
        return nullptr;
    }
};

}  // namespace game

#pragma once

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/RecordFilterProvider.h"

namespace game {

// The hook of hub slot RulesHookA: which records the rules' record selection and filter keep.
class RecordFilterHook final : public HookOf<RecordFilterProvider> {
public:
    using HookOf<RecordFilterProvider>::Accepts;
    bool Accepts(const OwnedCharacter& character, const MasterRecord* record) const {
        return Provider() != nullptr ? Provider()->CanUseRecord(character, record) : true;
    }
    // Without a provider the rules' own match of the two records (DefaultMatch).
    bool Matches(const MasterRecord* a, const MasterRecord* b) const {
        return Provider() != nullptr ? Provider()->Matches(a, b) : RecordFilterProvider::DefaultMatch(a, b);
    }
};

}  // namespace game

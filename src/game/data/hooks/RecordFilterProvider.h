#pragma once

#include "game/data/hooks/SlotProvider.h"

namespace game {

class MasterRecord;
class OwnedCharacter;

// Provider base of RecordFilterHook (hub slot RulesHookA).
class RecordFilterProvider : public SlotProvider<HubSlot::RulesHookA> {
public:
    // The rules' own match of two records, which the game rules install; without it two records match
    // when they are the same record.
    using MatchFunction = bool (*)(const MasterRecord* a, const MasterRecord* b);
    static void SetDefaultMatch(MatchFunction match);
    static bool DefaultMatch(const MasterRecord* a, const MasterRecord* b);

    // Whether the rules' record selection lets the character choose the command or ability record now
    // (asked after the null checks and before the rules' own tests); by default every record.
    virtual bool CanUseRecord(const OwnedCharacter& /*character*/, const MasterRecord* /*record*/) const {
        return true;
    }
    virtual bool Matches(const MasterRecord* a, const MasterRecord* b) const { return DefaultMatch(a, b); }
    // Whether the battle's command list keeps a command for a party character (its character record
    // given beside it). By default the game rules' match of the pair where the game rules installed one;
    // without one every command is kept.
    virtual bool CanUseCommand(const OwnedCharacter& /*character*/, const MasterRecord* characterRecord,
                               const MasterRecord* command) const {
        return GameRuleAllows(characterRecord, command);
    }
    static bool GameRuleAllows(const MasterRecord* a, const MasterRecord* b);
};

}  // namespace game

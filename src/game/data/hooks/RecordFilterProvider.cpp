/*
 * Holds one shared match function, which DefaultMatch and GameRuleAllows both read and
 * SetDefaultMatch replaces.
 */
#include "game/data/hooks/RecordFilterProvider.h"

#include "engine/core/StaticReset.h"

namespace game {

namespace {
RecordFilterProvider::MatchFunction& MatchSlot() {
    static RecordFilterProvider::MatchFunction match = nullptr;
    // Once this reset runs, both readers use their fallbacks until SetDefaultMatch is called
    // again.
    ENG_REGISTER_STATIC_RESET([] { match = nullptr; });
    return match;
}
}  // namespace

void RecordFilterProvider::SetDefaultMatch(MatchFunction match) {
    MatchSlot() = match;
}

bool RecordFilterProvider::DefaultMatch(const MasterRecord* a, const MasterRecord* b) {
    const MatchFunction match = MatchSlot();
    // With none installed, two different records fail here but pass GameRuleAllows.
    return match != nullptr ? match(a, b) : a == b;
}

bool RecordFilterProvider::GameRuleAllows(const MasterRecord* a, const MasterRecord* b) {
    const MatchFunction match = MatchSlot();
    return match != nullptr ? match(a, b) : true;
}

}  // namespace game

/*
 * Looks up motion names by id in one shared map, which the first lookup fills from a plain list of
 * names. A name's position in that list fixes its id. The map is not written again, so a reference
 * from Get stays valid until statics are destroyed at exit.
 */
#include "game/field/render/IdTextTable.h"

#include <map>

namespace game::render {

namespace {

const std::map<std::int32_t, std::string>& MotionTexts() {
    static const std::map<std::int32_t, std::string> texts = [] {
        // "Jump" is entry 28, so id 28 answers it; a name inserted in the middle would shift every
        // later id.
        static constexpr const char* kNames[] = {
            "Idle",       "Ready",     "Walk",      "Run",        "Advance",     "Retreat",    "Attack",
            "AttackLoop", "AttackEnd", "Chant",     "ChantLoop",  "Cast",        "CastEnd",    "Item",
            "Throw",      "Guard",     "GuardLoop", "Damage",     "DamageHeavy", "Dodge",      "Weak",
            "Down",       "Dead",      "Revive",    "Victory",    "VictoryLoop", "Escape",     "EscapeLoop",
            "Jump",       "JumpLand",  "Defend",    "Special",    "SpecialLoop", "SpecialEnd", "Summon",
            "SummonEnd",  "Steal",     "Charge",    "ChargeLoop", "Release",     "Limit",      "LimitEnd",
            "Stagger",    "Sleep",     "Stone",     "Frozen",     "Enter",       "Exit",       "TurnLeft",
            "TurnRight",  "Hover",     "Fall",      "Rise",       "Swing",       "Thrust",     "Shoot",
            "Reload",     "Kick",      "Punch",     "Roar",       "Flinch",      "Taunt",      "Pray",
            "Rest",       "Extra"};
        // 65 names match ids 0 to 64; adding a name without raising kLastId stops the build.
        static_assert(sizeof(kNames) / sizeof(kNames[0]) == IdTextTable::kLastId - IdTextTable::kFirstId + 1);
        std::map<std::int32_t, std::string> table;
        for (std::int32_t id = IdTextTable::kFirstId; id <= IdTextTable::kLastId; ++id)
            table.emplace(id, kNames[id - IdTextTable::kFirstId]);
        return table;
    }();
    return texts;
}

}  // namespace

const std::string& IdTextTable::Get(std::int32_t id) {
    // Static because Get returns a reference, which a plain local would leave dangling.
    static const std::string empty;
    const auto it = MotionTexts().find(id);
    return it != MotionTexts().end() ? it->second : empty;
}

bool IdTextTable::Contains(std::int32_t id) {
    return MotionTexts().contains(id);
}

std::size_t IdTextTable::Count() {
    return MotionTexts().size();
}

}  // namespace game::render

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class BattleAction;
class BattleUnit;

// The expansion of a command that repeats the party's latest action (a first command of kind 616): the
// party's submitted actions are walked from the newest, and the first one that may be repeated is copied for
// the repeating unit (same commands, targets, menu entry and items); a linked two-part action comes with its
// partner part, first; with nothing to repeat, the unit gets a plain action on a random able opponent.
//
// What the game data leaves out of the repeat: the menu entries (id set kExcludedEntrySet of `table79`, at
// most eight) and commands (set kExcludedCommandSet, at most thirteen) never repeated, and two command
// substitutions (the game constants `RepeatSubstitution1` and `2`: value the command, value2 the earlier
// command repeated in its place). Main thread only; it keeps no state of its own.
class RepeatCommandExpansion {
public:
    using ActionPtr = std::shared_ptr<BattleAction>;
    using ActionList = std::vector<ActionPtr>;

    static constexpr std::int32_t kRepeatCommandKind = 616;
    static constexpr std::int32_t kExcludedEntrySet = 300;
    static constexpr std::int32_t kExcludedCommandSet = 301;
    static constexpr const char* kSubstitutionKeys[2] = {"RepeatSubstitution1", "RepeatSubstitution2"};

    RepeatCommandExpansion() = delete;

    // Whether the action's first command is the repeat command kind.
    static bool IsRepeatCommand(const BattleAction& action);
    // The actions the actor repeats, in the order they are to be scheduled; empty only when nothing may be
    // repeated and no able opponent is left for the plain action. Every one is marked a copy, and one whose
    // first command has no effect set (int 29 = 0) is stripped of its commands as a submitted party action
    // is.
    static ActionList BuildRepeatActions(BattleUnit* actor);
    // A copy of the source action (from the given place of the party's submitted actions) for the actor; none
    // when the source may not be repeated.
    static ActionPtr CopyAction(BattleUnit* actor, const BattleAction* source, std::int32_t position);
    // The plain action on a random able opponent; none when there is no able opponent.
    static ActionPtr CreateFallbackAction(BattleUnit* actor);
};

}  // namespace game

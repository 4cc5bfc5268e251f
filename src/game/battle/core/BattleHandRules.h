#pragma once

#include <cstdint>

namespace game {

class BattleAction;

// The battle's hand tests of an action's equipment (which hand strikes): each answers whether the actor's
// class-kind hand is kept. A repeated strike (the modes that pass the hand chosen before) alternates: it
// keeps the class-kind hand only when the previous strike used the other hand (or none); a hand-tested
// plain command and any other action keep it. BattleManager's set-up installs them as the battle seams'
// hand tests unless stand-ins are there.
class BattleHandRules {
public:
    static bool TestWithPreviousHand(const BattleAction& action, std::int32_t previousHand);
    static bool TestCommandHand(const BattleAction& action);
    static bool TestDefaultHand(const BattleAction& action);
    static void InstallIfUnset();
};

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

class AutoBattleBehaviour;
class PartyAutoBehaviour;

// A party member's behaviour (one of the three the controllers count as the player's input): it opens the
// command window on the unit's turn or, in one of two automatic modes, lets a second behaviour choose: the
// automatic battle mode follows the menu host's open flag (the player's hide switch), the variant mode the
// battle's variant flag; each mode's behaviour is built anew whenever its flag changes.
class PartyInputBehaviour final : public AiBehaviourBase {
public:
    // Command kinds (int 4) that keep the regular-command flag of a chosen action clear.
    static constexpr std::int32_t kSpecialKinds[3] = {15, 27, 603};
    // The holder condition that lets a unit take input whatever the battle system says.
    static constexpr std::int32_t kInputCondition = 506;
    // A state value from which the unit takes no commands.
    static constexpr std::int32_t kBusyState = 2;
    // The action kinds of chosen actions: one action alone, or one of several.
    static constexpr std::int32_t kSingleInputKind = 12;
    static constexpr std::int32_t kMultipleInputKind = 13;

    // Makes VariantBehaviourFactory hand out this class as the party-input behaviour (start-up calls it).
    static void Register();

    // UpdateModes; then, with neither mode on, the command window once the command-input gate lets it.
    void Act() override;
    void ActAlt() override {}
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}
    bool QueryState() override { return CanTakeInput(); }

    // Follows the two flags (rebuilding a mode's behaviour when its flag changed) and, with a mode on, lets
    // its behaviour choose and hands its actions to OnCommandsChosen (see the source).
    void UpdateModes();
    // For each action in order: its regular-command flag set unless its first command is of kind 15, 27 or
    // 603; submitted when neither mode is on (a mode's behaviour has submitted it already); then its kind
    // set to 13 when several came, 12 for one.
    void OnCommandsChosen(const std::vector<ActionPtr>& actions) override;
    // Whether the unit takes input now (see the source).
    bool CanTakeInput();
    // Whether the action's first command is of kind 15, 27 or 603.
    static bool IsSpecialCommand(const BattleAction& action);

    bool IsAutoMode() const { return autoMode_; }
    bool IsVariantMode() const { return variantMode_; }
    AutoBattleBehaviour* GetAutoBehaviour() const { return autoBehaviour_.get(); }
    PartyAutoBehaviour* GetVariantBehaviour() const { return variantBehaviour_.get(); }

private:
    bool autoMode_ = false;
    bool variantMode_ = false;
    std::shared_ptr<AutoBattleBehaviour> autoBehaviour_;
    std::shared_ptr<PartyAutoBehaviour> variantBehaviour_;
};

}  // namespace game

#pragma once

#include "game/state/owned/BattleUnit.h"

namespace game {

// A party member's battle unit: it stands on the party side and reads its parameters from the member's
// status. Its view and condition behaviours are the base unit's (GetView, GetConditionBehaviours).
class PartyBattleUnit final : public BattleUnit {
public:
    // The character may be null (a unit without character data has no parameters).
    explicit PartyBattleUnit(OwnedCharacter* character);

    bool IsPartyUnit() const override { return true; }
    OwnedCharacter* GetCharacter() const override { return character_; }
    // The character's number (0 without a character).
    std::int32_t GetIdentityValue() const override;
    // The timed behaviours of the record's condition are marked ended.
    void OnConditionRemoved(const ConditionRecord& record) override;

    // The index in the party formation (-1 until placed) and the two display values the party tick hands to
    // the view's hands (the second also changes the motion kind of command 609).
    std::int32_t partySlot = -1;
    std::int32_t displayValueA = 0;
    std::int32_t displayValueB = 0;
    // The value a replayed action leaves on the member; its attack's end clears it.
    std::int32_t replayValue = 0;
    // The two look values of the foe whose attack the member borrowed (the battle's borrow looks); 0 until
    // it borrows one.
    std::int32_t borrowedLookA = 0;
    std::int32_t borrowedLookB = 0;

protected:
    // The battle's time system is told (BattleSeams::partyUnitBusy). Then, when the unit is the actor of the
    // action the queue executes: a command of kind 16 goes on when the battle rules let the unit continue;
    // a command of the two battle id lists only in build variant 6; any other only when the rules double or
    // quadruple the unit's repeats and let the action go on. Going on, a unit that acts in the priority line
    // calls the rules' busy hook.
    void OnBusyRaised() override;

private:
    OwnedCharacter* character_;
};

}  // namespace game

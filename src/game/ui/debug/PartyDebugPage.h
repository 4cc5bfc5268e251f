#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/ui/debug/DebugPageBase.h"
#include "game/ui/debug/PartyDebugView.h"

namespace game {

// The debug menu's page that edits the party: a character added from master data, characters put into
// formation slots or taken out, money added, the user record's capped counter raised (never past its cap),
// an amount of points handed to the build variant's victory reward rule for the active characters, every
// learnable entry learnt, and progress added to one kind of achievement. Each is one button; numbers come
// from input fields (an unreadable number does nothing), choices from dropdowns. It is worked by the
// pointer alone: it reads no pad input, is busy only while its question popup is up, and its frame step
// does nothing. Main thread only.
class PartyDebugPage : public DebugPageBase {
public:
    static constexpr const char* kTitle = "Party";
    // Between a character's name and its id in the member choice.
    static constexpr const char* kSeparator = " #";
    // The build variant whose character choice lists the character records themselves.
    static constexpr std::int32_t kRecordVariant = 5;
    // The game constant capping the user record's counter.
    static constexpr const char* kCounterCapKey = "StepCountCap";
    // The achievement kind the progress button adds to.
    static constexpr std::int32_t kProgressKind = 3;

    std::string GetTitle() override { return kTitle; }
    // Binds the buttons' clicks and fills the choices (the character choice from the records loaded by then).
    void Initialize() override;
    bool IsBusy() override { return IsPopupOpen(); }
    void UpdatePage() override {}
    // Shown: a character choice still empty (the menu is built before the master data loads) is filled.
    void SetShown(bool shown) override;

    void AddSelectedCharacter();
    void GiveReward();
    void AddMoney();
    void AddToCounter();
    void SetMember();
    void RemoveMember();
    void LearnAll();
    void AddAchievementProgress();

    // The character choice: the character records' names (variant 5) or the learnable entries the records
    // name (other variants).
    void FillCharacterChoiceA();
    void FillCharacterChoiceB();
    void AddCharacterA();
    void AddCharacterB();
    // Both member choices rebuilt and back at 0: the slots, and the characters outside the formation.
    void RefreshMemberChoices();

    // The ids of the stored characters no formation entry names, in stored order.
    static std::vector<std::int32_t> CharactersOutsideFormation();
    // Decimal digits with an optional sign, blanks around allowed; nothing for anything else.
    static std::optional<std::int32_t> ParseNumber(const std::string& text);

    std::string TypeName() const override { return "PartyDebugPage"; }

    // Scene settings.
    eng::Ref<PartyDebugView> pageView;
    eng::Ref<eng::Dropdown> memberSlotChoice;
    eng::Ref<eng::Dropdown> memberCharacterChoice;
    eng::Ref<eng::Button> setMemberButton;
    eng::Ref<eng::Dropdown> removeSlotChoice;
    eng::Ref<eng::Button> removeMemberButton;
    eng::Ref<eng::InputField> progressField;
    eng::Ref<eng::Button> progressButton;

private:
    static std::optional<std::int32_t> ParseField(const eng::Ref<eng::InputField>& field);
    static std::vector<std::string> SlotNames();
};

}  // namespace game

/*
 * Keeps which member a parameter panel is on and writes one character's values into its rows.
 * Initialize builds the states and blanks the rows; ApplyArgs or the stepping methods then set the
 * member. Stepping only reports through the callback, so the rows change when a caller hands a
 * character to FillRows or FillRowsBare.
 */
#include "game/menu/controllers/ParameterPanelController.h"

#include "game/menu/controllers/ScreenArgs.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/LabelValueRow.h"

namespace game {

namespace {

// Kind 0 marks an unused half of a row and gives 0 without asking the rules.
std::int32_t ValueOf(const OwnedCharacter* character, std::int32_t kind) {
    return kind != 0 ? ParamRules::GetValue(character, static_cast<ParameterKind>(kind), true) : 0;
}

}  // namespace

void ParameterPanelController::Initialize() {
    SetupStates();
    ResetRowView();
    for (const eng::Ref<LabelValueRow>& row : rows)
        if (LabelValueRow* shown = row.get())
            shown->ShowDefault();
}

void ParameterPanelController::SetupStates() {
    StateMachine<std::int32_t>& machine = CreateStates();
    machine.AddState(0, [this] { EnterHidden(); });
    machine.AddState(
        1, [this] { EnterShown(); }, [this] { UpdateShown(); }, [this] { ExitShown(); });
}

void ParameterPanelController::ApplyArgs(const std::any& argument) {
    // The pointer form of any_cast gives null for an empty or foreign argument instead of
    // throwing, so all three fields keep their values.
    const auto* args = std::any_cast<ScreenArgs>(&argument);
    if (args == nullptr)
        return;
    // Written directly rather than through SetMember, so opening the panel does not fire the
    // member callback.
    memberValue_ = args->value;
    openedFromHost_ = args->flag;
    argumentReference_ = args->reference;
}

void ParameterPanelController::NextMember() {
    SetMember(UserDataManager::Instance().NextOccupiedSlot(memberValue_));
}

void ParameterPanelController::PreviousMember() {
    SetMember(UserDataManager::Instance().PreviousOccupiedSlot(memberValue_));
}

void ParameterPanelController::SetMember(std::int32_t value) {
    memberValue_ = value;
    if (onMemberChanged)
        onMemberChanged(memberValue_);
}

void ParameterPanelController::FillRows(const OwnedCharacter* character) {
    // Without a message table the names are blank, but the values are still filled.
    const bool texts = MessageTable::HasInstance();
    for (const eng::Ref<LabelValueRow>& ref : rows) {
        LabelValueRow* row = ref.get();
        if (row == nullptr)
            continue;
        const std::string name =
            texts ? MessageTable::Instance()->Get(ParamRules::GetNameKey(row->firstType)) : std::string();
        row->Set(name, ValueOf(character, row->firstType));
        row->SetSecondValue(ValueOf(character, row->secondType));
        row->SetMarkVisible(ParamRules::ShowsMark(row->firstType));
        row->SetVisible(row->secondType != 0 && ParamRules::HasPairedValue(row->firstType));
    }
}

void ParameterPanelController::FillRowsBare(const OwnedCharacter* character) {
    FillRows(character);
    // Has to follow FillRows, which sets both switches again from the rules.
    for (const eng::Ref<LabelValueRow>& ref : rows)
        if (LabelValueRow* row = ref.get()) {
            row->SetMarkVisible(false);
            row->SetVisible(false);
        }
}

}  // namespace game

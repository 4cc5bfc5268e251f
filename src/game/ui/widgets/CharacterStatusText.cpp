/*
 * Character data is turned into label texts, label colours and a gauge fill by static functions
 * that keep no state of their own. Fill reads the character's parameters once and writes the
 * texts, taking the kind text from KindText and the charges through SetTexts.
 * ApplyConditionColours is a separate pass over the same character's conditions and touches
 * colours alone, so a screen calls both for a complete look. ShowValueAndGauge stands apart and
 * works from a number instead of a character.
 */
#include "game/ui/widgets/CharacterStatusText.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/GaugeView.h"

namespace game {

namespace {

// The message-key places of the kind texts of kinds 1, 2 and 3.
constexpr std::int32_t kKindOneText = 362;
constexpr std::int32_t kKindTwoText = 363;
constexpr std::int32_t kKindThreeText = 408;

// A null text for a missing status: the label shows nothing.
std::string NumberOr(const PartyMemberStatus* status, std::int32_t (*read)(const PartyMemberStatus&)) {
    // The readers passed in are lambdas without captures, which convert to the plain function
    // pointer taken here.
    return status != nullptr ? std::to_string(read(*status)) : std::string();
}

// Gives the empty text for a null character, for a kind other than 1 to 3 and while no message
// table exists; Fill then blanks the kind label. It uses the global table, not the one handed to
// Fill.
std::string KindText(const OwnedCharacter* character) {
    if (character == nullptr || !MessageTable::HasInstance())
        return {};
    std::int32_t place = -1;
    switch (character->GetClassKindStrict()) {
        case 1:
            place = kKindOneText;
            break;
        case 2:
            place = kKindTwoText;
            break;
        case 3:
            place = kKindThreeText;
            break;
        default:
            // Returns before the look-up, so the starting place of -1 is not passed to
            // MessageKeys::At.
            return {};
    }
    return MessageTable::Instance()->Get(MessageKeys::At(place), true);
}

// A character without parameters counts as having no conditions, and null entries in the list are
// passed over.
bool HasConditionClass(const OwnedCharacter& character, std::int32_t conditionClass) {
    const PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        return false;
    const auto& conditions = status->Conditions();
    return std::any_of(conditions.begin(), conditions.end(), [conditionClass](const ConditionRecord* record) {
        return record != nullptr && record->GetConditionId() == conditionClass;
    });
}

// Takes an entry of the colour table, whereas SetColourAll takes a packed colour code; the two
// numbers are not interchangeable.
void SetColour(eng::Graphic* graphic, std::int32_t entry) {
    UiExtensions::SetColorSafe(graphic, UiColorTable::GetColor(entry));
}

}  // namespace

void CharacterStatusText::Fill(const MasterData* masterData, const MessageTable* messageTable,
                               OwnedCharacter* character, eng::Text* nameLabel, eng::Text* value1Label,
                               eng::Text* designationLabel, eng::Text* cappedLabel, eng::Text* fieldALabel,
                               eng::Text* value2Label, eng::Text* fieldBLabel, eng::Text* value3Label,
                               const std::vector<eng::Text*>* parameterLabels, eng::Text* kindLabel) {
    // May be null even for a real character: the name and the capped value are still written,
    // while the numbers read from the status become empty.
    const PartyMemberStatus* status = character != nullptr ? character->GetParameters() : nullptr;
    std::int32_t designationId = 0;
    if (character != nullptr) {
        UiExtensions::SetTextSafe(nameLabel, character->GetName());
        UiExtensions::SetTextSafe(value1Label,
                                  NumberOr(status, [](const PartyMemberStatus& s) { return s.GetLevel(); }));
        // Refreshing goes through the character itself, which is why Fill takes it as non-const.
        UiExtensions::SetTextSafe(cappedLabel, std::to_string(character->RefreshCappedValue()));
        designationId = character->GetProgressId();
    } else {
        UiExtensions::SetTextSafe(nameLabel, "");
        UiExtensions::SetTextSafe(value1Label, "");
        UiExtensions::SetTextSafe(cappedLabel, "");
    }

    const Table23Record* designation =
        masterData != nullptr ? masterData->Get<Table23Record>(designationId) : nullptr;
    // The record holds a message key, not the text itself, so without a message table the label
    // keeps what it showed.
    if (designation != nullptr && messageTable != nullptr)
        UiExtensions::SetTextSafe(designationLabel, messageTable->Get(designation->GetString0(), true));

    if (kindLabel != nullptr)
        UiExtensions::SetTextSafe(kindLabel, KindText(character));

    std::vector<std::string> texts;
    if (character != nullptr) {
        UiExtensions::SetTextSafe(
            fieldALabel, NumberOr(status, [](const PartyMemberStatus& s) { return s.GetCurrentHp(); }));
        UiExtensions::SetTextSafe(
            fieldBLabel, NumberOr(status, [](const PartyMemberStatus& s) { return s.GetCurrentMp(); }));
        if (status != nullptr)
            for (const auto& [kind, value] : status->CurrentCharges())
                texts.push_back(std::to_string(value));
        // With a null status the list is still empty here, and SetTexts blanks the charge labels
        // instead of leaving old numbers.
        if (parameterLabels != nullptr)
            SetTexts(parameterLabels, &texts);
        UiExtensions::SetTextSafe(value2Label,
                                  NumberOr(status, [](const PartyMemberStatus& s) { return s.GetMaxHp(); }));
        UiExtensions::SetTextSafe(value3Label,
                                  NumberOr(status, [](const PartyMemberStatus& s) { return s.GetMaxMp(); }));
    } else {
        for (eng::Text* label : {fieldALabel, fieldBLabel, value2Label, value3Label})
            UiExtensions::SetTextSafe(label, "");
    }
}

void CharacterStatusText::ApplyConditionColours(const OwnedCharacter* character, eng::Graphic* firstLabel,
                                                eng::Graphic* label2, eng::Graphic* label3,
                                                eng::Graphic* label4, eng::Graphic* label5,
                                                eng::Graphic* label6,
                                                const std::vector<eng::Graphic*>* graphicsA,
                                                const std::vector<eng::Graphic*>* graphicsB) {
    if (character == nullptr)
        return;
    // Class 5 first: a character with both classes is dimmed, not warned.
    const bool dimmed = HasConditionClass(*character, kDimmingConditionClass);
    // The colour shared by everything except, possibly, the first label, which starts from it and
    // departs from it for a warning.
    const std::int32_t rest = dimmed ? UiColorTable::kDimmed : UiColorTable::kNormalText;
    std::int32_t first = rest;
    if (!dimmed && HasConditionClass(*character, kWarningConditionClass))
        first = UiColorTable::kWarning;
    SetColour(firstLabel, first);
    SetColour(label4, rest);
    // The group setter needs the packed code, so the entry is resolved with Get first.
    SetColourAll(graphicsA, UiColorTable::Get(rest));
    for (eng::Graphic* label : {label2, label3, label5, label6})
        SetColour(label, rest);
    SetColourAll(graphicsB, UiColorTable::Get(rest));
}

void CharacterStatusText::SetColourAll(const std::vector<eng::Graphic*>* graphics, std::uint32_t colourCode) {
    if (graphics == nullptr)
        return;
    for (eng::Graphic* graphic : *graphics)
        UiExtensions::SetColorSafe(graphic, UiColorTable::Unpack(colourCode));
}

void CharacterStatusText::SetTexts(const std::vector<eng::Text*>* labels,
                                   const std::vector<std::string>* texts) {
    if (labels == nullptr || texts == nullptr)
        return;
    // The index advances over null labels too, which keeps texts in their places: labels a, null,
    // b with texts 3, 2, 1 show 3 in a and 1 in b. Surplus texts are dropped.
    for (std::size_t i = 0; i < labels->size(); ++i)
        if (eng::Text* label = (*labels)[i]; label != nullptr)
            UiExtensions::SetTextSafe(label, i < texts->size() ? (*texts)[i] : std::string());
}

void CharacterStatusText::ShowValueAndGauge(std::int32_t id, eng::Text* label, GaugeView* gauge) {
    // Kept as text because the same string is compared with the top level below.
    const std::string shown = std::to_string(GameRules::ResolveValue(1, id, 1));
    UiExtensions::SetTextSafe(label, shown);
    const std::int32_t remaining = GameRules::ResolveValueB(1, id, 1);
    float fill = 0.0f;
    // A remaining amount of 0 skips the division and leaves the gauge empty, unless the top-level
    // test below fills it.
    if (remaining != 0) {
        const std::int32_t span = GameRules::ResolveValueC(1, id, 1);
        // With 25 still needed of a span of 100 the fill is 1 - 25 / 100 = 0.75. The casts matter,
        // as integer division would give 0 there and a full gauge.
        fill = span != 0 ? 1.0f - static_cast<float>(remaining) / static_cast<float>(span) : 0.0f;
    }
    // Must come after the fraction, since it overrides it: at the top level the gauge is full
    // whatever amount is reported as remaining.
    if (shown == std::to_string(GameConstants::GetInt(kTopLevelConstant)))
        fill = 1.0f;
    GaugeView::SetValue(gauge, fill);
}

}  // namespace game

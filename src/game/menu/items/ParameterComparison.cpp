/*
 * Works out and draws how a character's parameters would change if a candidate item went into one
 * equipment slot. The panel does the arithmetic and each row draws its own result: Compare
 * evaluates the character and a changed copy, picks the equal, up or down look and writes both
 * numbers. ResetRows writes the names, so it has to run before AlignNameWidths, which measures
 * them. The two look methods switch parts on and off without touching the numbers.
 * ShowSameItemLook also hides the arrows, which stay hidden until a later Compare or ResetRows
 * shows them.
 */
#include "game/menu/items/ParameterComparison.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/EquipmentRules.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/messages/MessageTable.h"

namespace game::items {

namespace {
void ParameterComparisonShow(eng::Component* part, bool shown) {
    UiExtensions::SetComponentActive(part, shown);
}
void Colour(eng::Graphic* part, std::int32_t entry) {
    UiExtensions::SetColorSafe(part, UiColorTable::GetColor(entry));
}
}  // namespace

// --- row ------------------------------------------------------------------------------------------------

void ParameterCompareRow::Reset() {
    // Each text is switched off while its content and colour change and switched on again
    // afterwards, so a reset row ends with all its parts active, the marks included. A look method
    // has to follow to hide what the row should not show.
    for (eng::Text* text : {nameText.get(), newValueText.get(), currentValueText.get(), extraMark.get(),
                            comparisonMark.get()}) {
        ParameterComparisonShow(text, false);
        UiExtensions::SetTextSafe(text, "");
        Colour(text, text == nameText.get() ? UiColorTable::kCaption : UiColorTable::kNormalText);
        ParameterComparisonShow(text, true);
    }
    ParameterComparisonShow(arrow.get(), false);
    Colour(arrow.get(), UiColorTable::kNormalText);
    ParameterComparisonShow(arrow.get(), true);
    // The loop above has just emptied both marks, so their fixed text has to be written after it.
    UiExtensions::SetTextSafe(extraMark.get(), kMarkText);
    UiExtensions::SetTextSafe(comparisonMark.get(), kMarkText);
    // A kind without a name key, or a missing message table, leaves the name empty instead of
    // keeping the previous one.
    const std::string key = ParamRules::GetNameKey(parameterType);
    UiExtensions::SetTextSafe(nameText.get(), key.empty() || !MessageTable::HasInstance()
                                                  ? std::string()
                                                  : MessageTable::Instance()->GetText(key));
}

// Kind 0 has no values: the text is left as it is, so after Reset it stays empty.
void ParameterCompareRow::SetCurrentValue(std::int32_t value) {
    if (parameterType != 0)
        UiExtensions::SetTextSafe(currentValueText.get(), std::to_string(value));
}

void ParameterCompareRow::SetNewValue(std::int32_t value) {
    if (parameterType != 0)
        UiExtensions::SetTextSafe(newValueText.get(), std::to_string(value));
}

// Gives the new value, the arrow and the comparison mark one colour, so the three read as a single
// result. The angle is stored even when the row has no arrow image, so arrowAngle() still reports
// the last result.
void ParameterCompareRow::ShowArrow(std::int32_t colour, float angle, bool shown) {
    for (eng::Graphic* part :
         {static_cast<eng::Graphic*>(newValueText.get()), static_cast<eng::Graphic*>(arrow.get()),
          static_cast<eng::Graphic*>(comparisonMark.get())})
        Colour(part, colour);
    arrowAngle_ = angle;
    if (arrow) {
        arrow->transform()->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, angle));
        ParameterComparisonShow(arrow.get(), shown);
    }
}

// Takes the colour back to normal and the angle to 0 as well as hiding the arrow; otherwise a row
// that was up before would keep its new value in the increase colour.
void ParameterCompareRow::ShowEqual() {
    ShowArrow(UiColorTable::kNormalText, 0.0f, false);
}

void ParameterCompareRow::ShowUp() {
    ShowArrow(UiColorTable::kIncrease, kArrowAngle, true);
}

void ParameterCompareRow::ShowDown() {
    ShowArrow(UiColorTable::kWarning, -kArrowAngle, true);
}

// Leaves the current value as the only number, with the extra mark standing in for the comparison
// mark.
void ParameterCompareRow::ShowSameItemLook(bool markFlag) {
    ParameterComparisonShow(currentValueText.get(), true);
    ParameterComparisonShow(newValueText.get(), false);
    ParameterComparisonShow(arrow.get(), false);
    ParameterComparisonShow(comparisonMark.get(), false);
    ParameterComparisonShow(extraMark.get(), markFlag);
    // The new value may still carry the colour of an earlier up or down result, so it goes back to
    // normal even though it is hidden.
    Colour(newValueText.get(), UiColorTable::kNormalText);
}

// Does not touch the arrow: whether it shows was settled by the last ShowEqual, ShowUp or
// ShowDown.
void ParameterCompareRow::ShowComparisonLook(bool markFlag) {
    ParameterComparisonShow(currentValueText.get(), true);
    ParameterComparisonShow(newValueText.get(), true);
    ParameterComparisonShow(extraMark.get(), false);
    ParameterComparisonShow(comparisonMark.get(), markFlag);
}

// A row without a name text answers 0 and so never widens the column.
float ParameterCompareRow::PreferredNameWidth() const {
    return nameText ? nameText->preferredWidth() : 0.0f;
}

// Changes the width only; the height is read back and kept.
void ParameterCompareRow::SetNameWidth(float width) {
    if (!nameText)
        return;
    if (auto* rect = dynamic_cast<eng::RectTransform*>(nameText->transform()))
        rect->set_sizeDelta({width, rect->sizeDelta().y});
}

// --- panel ----------------------------------------------------------------------------------------------

void ParameterComparisonPanel::ResetRows() {
    for (const eng::Ref<ParameterCompareRow>& row : rows)
        if (row)
            row->Reset();
}

// Takes two passes, because the widest name is known only after each row has been measured. Names
// of 80, 120 and 95 give all three rows a width of 120. The measurement uses the names as they are
// now, so the call has to be repeated after the names change.
void ParameterComparisonPanel::AlignNameWidths() {
    float widest = 0.0f;
    for (const eng::Ref<ParameterCompareRow>& row : rows)
        if (row)
            widest = std::max(widest, row->PreferredNameWidth());
    for (const eng::Ref<ParameterCompareRow>& row : rows)
        if (row)
            row->SetNameWidth(widest);
}

std::int32_t ParameterComparisonPanel::Evaluate(const OwnedCharacter& character, std::int32_t parameterType,
                                                std::int32_t mode) {
    // Mode 1 reads a kind with a percent form as its value, mode 0 as its percentage.
    return ParamRules::GetValue(&character, static_cast<ParameterKind>(parameterType), mode != 0);
}

void ParameterComparisonPanel::Compare(const OwnedCharacter& character, const OwnedItem& item,
                                       std::int32_t slot) {
    // The candidate goes into a copy; the character shown keeps its equipment.
    OwnedCharacter copy(character);
    // The copy gets its own OwnedItem, so nothing done to the equipped item there reaches the
    // caller's `item`.
    copy.SetEquipment(slot, std::make_shared<OwnedItem>(item));
    // Chosen once for all rows, so both numbers of a row are read in the same form and their
    // difference means something.
    const std::int32_t mode = EquipmentRules::ComparisonModeZero() ? 0 : 1;
    for (const eng::Ref<ParameterCompareRow>& row : rows) {
        if (!row)
            continue;
        const std::int32_t now = Evaluate(character, row->parameterType, mode);
        const std::int32_t next = Evaluate(copy, row->parameterType, mode);
        // With 120 now and 95 next the row gets the down look: warning colour, arrow at -45
        // degrees, texts "120" and "95". With 95 now and 120 next it gets the increase colour and
        // +45.
        if (next == now)
            row->ShowEqual();
        else if (next < now)
            row->ShowDown();
        else
            row->ShowUp();
        row->SetCurrentValue(now);
        row->SetNewValue(next);
    }
}

// The mark is decided row by row from the parameter kind, here for the extra mark and in
// ShowComparisonLook for the comparison mark.
void ParameterComparisonPanel::ShowSameItemLook() {
    for (const eng::Ref<ParameterCompareRow>& row : rows)
        if (row)
            row->ShowSameItemLook(ParamRules::ShowsMark(row->parameterType));
}

void ParameterComparisonPanel::ShowComparisonLook() {
    for (const eng::Ref<ParameterCompareRow>& row : rows)
        if (row)
            row->ShowComparisonLook(ParamRules::ShowsMark(row->parameterType));
}

}  // namespace game::items

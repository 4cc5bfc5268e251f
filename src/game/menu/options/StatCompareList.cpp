/*
 * Fills and styles the parameter rows that compare a character's values with and without an item.
 * StatCompareList works out the numbers and picks a look, each StatCompareRow applies it, and the
 * row's view holds the parts. Two things are set separately: ShowComparison sets values, colours
 * and arrows, while ResetRows and ShowNewColumn decide which columns are visible. Setup comes
 * first, since it fills the labels and turns on every part, both placeholders included.
 */
#include "game/menu/options/StatCompareList.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/options/EquipScreenRules.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/messages/MessageTable.h"

namespace game::options {

namespace {

constexpr float kLowerAngle = -45.0f;
constexpr float kHigherAngle = 45.0f;

void StatCompareListColour(eng::Graphic* graphic, std::int32_t entry) {
    UiExtensions::SetColorSafe(graphic, UiColorTable::GetColor(entry));
}

void Show(eng::Component* part, bool shown) {
    UiExtensions::SetComponentActive(part, shown);
}

// An unset rule counts as no, so no placeholder is shown then.
bool ShowsPlaceholder(std::int32_t type) {
    const auto rule = EquipScreenRules::Current().placeholderType;
    return rule && rule(type);
}

}  // namespace

// --- a row's view
// -------------------------------------------------------------------------------------------

void StatCompareRowView::Reset() {
    UiExtensions::SetTextSafe(label.get(), "");
    StatCompareListColour(label.get(), UiColorTable::kCaption);
    // An earlier comparison may have left the new value and the second placeholder in the lower or
    // higher colour, so the colour is reset along with the text.
    for (eng::Text* text : {newValue.get(), currentValue.get(), placeholderA.get(), placeholderB.get()}) {
        UiExtensions::SetTextSafe(text, "");
        StatCompareListColour(text, UiColorTable::kNormalText);
    }
}

void StatCompareRowView::ResetAndShow() {
    Reset();
    // The list type is spelled out because the parts are pointers to different classes, from which
    // no common element type could be deduced.
    for (eng::Component* part :
         std::initializer_list<eng::Component*>{label.get(), newValue.get(), currentValue.get(), arrow.get()})
        Show(part, true);
    // Both are turned on here whatever the parameter; ShowCurrentOnly or ShowComparisonColumns
    // later leaves at most one of them visible.
    for (eng::Text* text : {placeholderA.get(), placeholderB.get()}) {
        Show(text, true);
        UiExtensions::SetTextSafe(text, kPlaceholderText);
    }
}

// --- a row
// --------------------------------------------------------------------------------------------------

void StatCompareRow::Setup() {
    if (!view)
        return;
    view->ResetAndShow();
    // The name is set after ResetAndShow, which empties the label. A parameter without a name key
    // gets an empty label instead of a table lookup.
    const std::string key = ParamRules::GetNameKey(parameterType);
    UiExtensions::SetTextSafe(view->label.get(), MessageTable::HasInstance() && !key.empty()
                                                     ? MessageTable::Instance()->GetText(key)
                                                     : std::string());
}

void StatCompareRow::SetCurrentValue(std::int32_t value) {
    if (view)
        UiExtensions::SetTextSafe(view->currentValue.get(), std::to_string(value));
}

void StatCompareRow::SetNewValue(std::int32_t value) {
    if (view)
        UiExtensions::SetTextSafe(view->newValue.get(), std::to_string(value));
}

// The second placeholder takes the colour too, because it stands in for the new value. Apart from
// the arrow, nothing is shown or hidden here, so the look can be set while the new column is still
// hidden.
void StatCompareRow::ShowLook(std::int32_t colourEntry, float angle, bool arrowShown) {
    if (!view)
        return;
    StatCompareListColour(view->newValue.get(), colourEntry);
    StatCompareListColour(view->arrow.get(), colourEntry);
    StatCompareListColour(view->placeholderB.get(), colourEntry);
    if (view->arrow) {
        view->arrow->transform()->SetLocalRotation(eng::Quaternion::AngleAxis(angle, eng::Vector3{0, 0, 1}));
        Show(view->arrow.get(), arrowShown);
    }
}

void StatCompareRow::ShowSame() {
    ShowLook(UiColorTable::kNormalText, 0.0f, false);
}

void StatCompareRow::ShowLower() {
    ShowLook(UiColorTable::kWarning, kLowerAngle, true);
}

void StatCompareRow::ShowHigher() {
    ShowLook(UiColorTable::kIncrease, kHigherAngle, true);
}

void StatCompareRow::ShowCurrentOnly() {
    if (!view)
        return;
    Show(view->currentValue.get(), true);
    Show(view->newValue.get(), false);
    Show(view->arrow.get(), false);
    Show(view->placeholderA.get(), ShowsPlaceholder(parameterType));
    Show(view->placeholderB.get(), false);
    // Takes off the colour of the last comparison, so it does not show when the column comes back.
    StatCompareListColour(view->newValue.get(), UiColorTable::kNormalText);
}

// The arrow is left out on purpose of the switch: ShowLook decides it, since it depends on whether
// the values differ.
void StatCompareRow::ShowComparisonColumns() {
    if (!view)
        return;
    Show(view->currentValue.get(), true);
    Show(view->newValue.get(), true);
    Show(view->placeholderA.get(), false);
    Show(view->placeholderB.get(), ShowsPlaceholder(parameterType));
}

// A missing part gives 0, which leaves the widest width found in Setup unchanged.
float StatCompareRow::LabelWidth() const {
    if (!view || !view->label)
        return 0.0f;
    const auto* rect = view->label->gameObject()->GetComponent<eng::RectTransform>();
    return rect != nullptr ? rect->rect().width : 0.0f;
}

void StatCompareRow::SetLayoutWidth(float width) {
    if (view && view->layout)
        view->layout->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, width);
}

// --- the list
// -----------------------------------------------------------------------------------------------

void StatCompareList::Setup() {
    // Switched off first so that the header is activated anew even if it was already on.
    if (header) {
        header->SetActive(false);
        header->SetActive(true);
    }
    // Two passes are needed: the widest label is known only once every row has its text. Labels
    // 80, 120 and 95 wide give all three layouts a width of 120.
    float widest = 0.0f;
    for (const auto& row : rows)
        if (row) {
            row->Setup();
            widest = std::max(widest, row->LabelWidth());
        }
    for (const auto& row : rows)
        if (row)
            row->SetLayoutWidth(widest);
}

// The rule's answer is turned round: true gives 0 and false gives 1, which Evaluate passes on as
// true.
std::int32_t StatCompareList::CompareFlag() {
    return EquipScreenRules::Current().statCompareRule() ? 0 : 1;
}

// A character without parameters counts as 0 for each type, so a comparison of two such values
// shows as the same.
std::int32_t StatCompareList::Evaluate(const OwnedCharacter& character, std::int32_t type,
                                       std::int32_t flag) {
    const PartyMemberStatus* status = character.GetParameters();
    return status != nullptr ? status->GetEffectiveValue(static_cast<ParameterKind>(type), flag != 0) : 0;
}

void StatCompareList::ShowCurrent(const OwnedCharacter& character) {
    const std::int32_t flag = CompareFlag();
    for (const auto& row : rows)
        if (row)
            row->SetCurrentValue(Evaluate(character, row->parameterType, flag));
}

void StatCompareList::ShowComparison(const OwnedCharacter& character, const OwnedItem& item,
                                     std::int32_t slotKind) {
    // The copy's equipment is its own: fitting the item there leaves the member untouched.
    OwnedCharacter copy(character);
    // The item is copied as well, so the fitted one is separate from the caller's.
    copy.SetEquipment(slotKind, std::make_shared<OwnedItem>(item));
    const std::int32_t flag = CompareFlag();
    for (const auto& row : rows) {
        if (!row)
            continue;
        // Both values are read with the same flag, so only the item can make them differ. From 40,
        // a result of 52 gets the higher look, 35 the lower one and 40 the plain one without an
        // arrow.
        const std::int32_t before = Evaluate(character, row->parameterType, flag);
        const std::int32_t after = Evaluate(copy, row->parameterType, flag);
        if (after == before)
            row->ShowSame();
        else if (after < before)
            row->ShowLower();
        else
            row->ShowHigher();
        row->SetCurrentValue(before);
        row->SetNewValue(after);
    }
}

// Changes only what is visible and the new value's colour; the numbers stay in the texts until the
// next ShowCurrent or ShowComparison.
void StatCompareList::ResetRows() {
    for (const auto& row : rows)
        if (row)
            row->ShowCurrentOnly();
    if (header)
        header->SetActive(true);
}

// Shows the column with whatever ShowComparison last wrote into it; no value is worked out here.
void StatCompareList::ShowNewColumn() {
    for (const auto& row : rows)
        if (row)
            row->ShowComparisonColumns();
}

}  // namespace game::options

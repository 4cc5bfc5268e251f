/*
 * Draws one list row from its entry pointer: Refresh writes number, name and colour, while
 * SetHighlight reapplies the colour and drives the selected look. Registered chooses between the
 * two looks, so a null entry and one whose GetFlagA is false differ at most in the number. Nothing
 * here watches the entry, so Refresh has to run again after the entry changes.
 */
#include "game/menu/save/CatalogueRow.h"

#include <utility>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game {

namespace {

std::string RowText(const std::string& key, bool alias) {
    // Without a message table the key itself becomes the label.
    if (!MessageTable::HasInstance())
        return key;
    return alias ? MessageTable::Instance()->GetText(key) : MessageTable::Instance()->Get(key, true);
}

}  // namespace

// Three is a minimum width: 7 gives 007, while 1234 stays 1234.
std::string CatalogueRow::FormatNumber(std::int32_t number) {
    return fmt::format("{:03}", number);
}

bool CatalogueRow::Registered() const {
    return entry != nullptr && entry->GetFlagA();
}

void CatalogueRow::SetClickHandler(ClickHandler handler) {
    if (clickButton) {
        // Cleared first, so setting a handler again does not make one click run OnClick twice. The
        // listener reads onClick_ at click time, so a later handler takes effect.
        clickButton->onClick.RemoveAllListeners();
        clickButton->onClick.AddListener([this] { OnClick(); });
    }
    onClick_ = std::move(handler);
}

void CatalogueRow::OnClick() {
    if (onClick_)
        onClick_(this);
}

void CatalogueRow::Refresh() {
    UiExtensions::SetTextSafe(numberText.get(), FormatNumber(entry != nullptr ? entry->number : 0));
    if (Registered()) {
        UiExtensions::SetTextSafe(nameText.get(), RowText(entry->nameKey, false));
        SetNormalColor();
    } else {
        ShowUnknownName();
        SetGreyColor();
    }
}

void CatalogueRow::ShowUnknownName() {
    UiExtensions::SetTextSafe(nameText.get(), RowText(MessageKeys::At(kUnknownNameKey), true));
}

void CatalogueRow::SetNormalColor() {
    SetColor(UiColorTable::GetColor(UiColorTable::kNormalText));
}

void CatalogueRow::SetGreyColor() {
    SetColor(UiColorTable::GetColor(UiColorTable::kDimmed));
}

void CatalogueRow::SetColor(const eng::Color& colour) {
    UiExtensions::SetColorSafe(numberText.get(), colour);
    UiExtensions::SetColorSafe(nameText.get(), colour);
}

void CatalogueRow::SetHighlight(bool on) {
    if (Registered())
        SetNormalColor();
    else
        SetGreyColor();
    AnimatorUtil::SetBoolSafe(clickAnimator.get(), kSelectedParameter, on);
}

}  // namespace game

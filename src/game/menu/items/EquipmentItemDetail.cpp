/*
 * Shows the text and the parameter comparison of one candidate piece. Show looks the piece up
 * among the owned items, keeps it in item_ and draws text, comparison, arrow and toggle from it.
 * The toggle flips showExtraText_ and redraws the text alone from the kept item. The mode is not
 * reset by Show, so it carries over from one candidate to the next. Init comes first, since it
 * wires the toggle and makes the panel when none is set.
 */
#include "game/menu/items/EquipmentItemDetail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/EquipmentMembers.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/ParameterComparison.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::items {

namespace {
// True for an empty string as well as for one of spaces and line breaks only: the search finds no
// other character and returns npos.
bool EquipmentItemDetailIsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}
}  // namespace

void EquipmentItemDetail::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void EquipmentItemDetail::Init() {
    UiViewUtil::ResetLabel(descriptionText.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::Show(descriptionText.get());
    if (toggleButton) {
        // Without this a second Init would add a second listener, and each click would flip the
        // mode twice and so change nothing.
        toggleButton->onClick.RemoveAllListeners();
        toggleButton->onClick.AddListener([this] { OnToggleClicked(); });
    }
    if (!comparisonPanel)
        comparisonPanel = MenuPartMaker::Instance().MakePart<ParameterComparisonPanel>(
            kPanelKey, container ? container.get() : gameObject());
    if (comparisonPanel) {
        comparisonPanel->ResetRows();
        comparisonPanel->AlignNameWidths();
        comparisonPanel->ShowComparisonLook();
    }
}

void EquipmentItemDetail::Show(std::int32_t memberIndex, std::int32_t kind, std::int32_t itemId,
                               std::int32_t slot) {
    std::int32_t index = memberIndex;
    const std::shared_ptr<OwnedCharacter> character = EquipmentMembers::Find(index);
    if (character == nullptr)
        return;
    // Cleared before the search, so a piece that is not found counts as no candidate and the
    // previous one does not stay in place.
    item_ = nullptr;
    // Only the pair (0, 0) skips the search; kind 0 with id 5 is still looked up.
    if (kind != 0 || itemId != 0)
        for (const auto& owned : UserDataManager::Instance().GetItemsA())
            if (owned != nullptr && owned->GetKind() == kind && owned->GetId() == itemId) {
                item_ = owned;
                break;
            }
    const auto equipped = character->Equipment().find(slot);
    // The ids alone are compared, and without a candidate this is false even when the slot is
    // empty.
    const bool same = item_ != nullptr && equipped != character->Equipment().end() &&
                      equipped->second != nullptr && equipped->second->GetId() == item_->GetId();
    if (comparisonPanel) {
        if (same)
            comparisonPanel->ShowSameItemLook();
        else
            comparisonPanel->ShowComparisonLook();
    }
    if (item_ != nullptr) {
        if (comparisonPanel)
            comparisonPanel->Compare(*character, *item_, slot);
        ShowDescription(*item_, showExtraText_);
    } else {
        UiExtensions::SetTextSafe(descriptionText.get(), "");
    }
    SetArrow(showExtraText_);
    // The toggle needs both texts. If either is blank, ShowDescription gives the same result in
    // both modes and a click would show no change.
    if (toggleButton)
        toggleButton->set_interactable(item_ != nullptr &&
                                       !EquipmentItemDetailIsBlank(item_->GetParameterText()) &&
                                       !EquipmentItemDetailIsBlank(item_->GetDescription()));
}

void EquipmentItemDetail::ShowDescription(const OwnedItem& item, bool showExtraText) {
    // The extra text is the lines of the parameters the piece changes.
    const std::string& extra = item.GetParameterText();
    const std::string description = item.GetDescription();
    std::string shown = description;
    // With description A and extra text B, the extra mode shows B and the other shows A. If B is
    // blank, A stays in both modes; if A is blank, the extra mode shows nothing, even when B has
    // text.
    if (showExtraText) {
        if (EquipmentItemDetailIsBlank(description))
            shown.clear();
        else if (!EquipmentItemDetailIsBlank(extra))
            shown = extra;
    }
    UiExtensions::SetTextSafe(descriptionText.get(), shown);
}

void EquipmentItemDetail::SetArrow(bool showExtraText) {
    if (toggleArrow)
        toggleArrow->transform()->set_localRotation(
            eng::Quaternion::Euler(0.0f, 0.0f, showExtraText ? 180.0f : 0.0f));
}

void EquipmentItemDetail::OnToggleClicked() {
    // Flipped even without an item; the next Show then uses the new mode.
    showExtraText_ = !showExtraText_;
    if (item_ != nullptr)
        ShowDescription(*item_, showExtraText_);
    PlaySe(kToggleSe);
    SetArrow(showExtraText_);
}

}  // namespace game::items

/*
 * Pushes text, colour and visibility into the widgets of the slot rows, the header and the item
 * caption. The header's Setup gives its rows their slot kinds, and taking a kind resets a row
 * before showing it. SetItem then stores the item and the selectable flag, and Highlight reads
 * that flag to pick the label colour; SetItem does not recolour, so a changed flag shows only
 * after the next Highlight. ShowItemCaption chooses between an item's two texts, and
 * ItemCaptionLabel::SetText settles wrapping and whether the frame is seen.
 */
#include "game/menu/options/EquipViews.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/options/EquipScreenRules.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/text/TextLineWrapper.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game::options {

namespace {

// The placeholder a row shows where a paired slot is taken by its partner.
constexpr std::int32_t kPlaceholderPlace = 603;

void EquipViewsSetObject(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void Colour(eng::Text* text, std::int32_t entry) {
    UiExtensions::SetColorSafe(text, UiColorTable::GetColor(entry));
}

void Fire(const eng::Ref<eng::Animator>& animator, const char* trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

}  // namespace

// --- a slot row
// ---------------------------------------------------------------------------------------------

void EquipSlotRow::Reset() {
    EquipViewsSetObject(root, false);
    // The item label is left out of this loop: it is emptied and hidden below, but its colour
    // stays as Highlight or ColourLabel last set it.
    for (eng::Text* text : {kindCaption.get(), note.get(), placeholder.get()}) {
        UiExtensions::SetComponentActive(text, false);
        Colour(text, UiColorTable::kCaption);
    }
    UiExtensions::SetTextSafe(kindCaption.get(), "");
    UiExtensions::SetTextSafe(note.get(), "");
    // The text is filled in while the placeholder is hidden, so SetPlaceholderShown has nothing to
    // do but switch it on.
    UiExtensions::SetTextSafe(placeholder.get(), PlaceText(kPlaceholderPlace));
    UiExtensions::SetTextSafe(itemLabel.get(), "");
    UiExtensions::SetComponentActive(itemLabel.get(), false);
}

void EquipSlotRow::SetKind(std::int32_t kind) {
    slotKind = kind;
    // Reset hides the root and empties the caption, so it has to run before the calls below; after
    // them it would undo them. The placeholder stays hidden.
    Reset();
    EquipViewsSetObject(root, true);
    UiExtensions::SetComponentActive(kindCaption.get(), true);
    UiExtensions::SetComponentActive(note.get(), true);
    UiExtensions::SetComponentActive(itemLabel.get(), true);
    UiExtensions::SetTextSafe(kindCaption.get(), SlotKindCaption(kind));
}

void EquipSlotRow::SetItem(std::shared_ptr<OwnedItem> fitted, bool canChange) {
    item = std::move(fitted);
    selectable = canChange;
    // A null item leaves the label empty but still shown, so an empty slot keeps its row.
    UiExtensions::SetTextSafe(
        itemLabel.get(), item != nullptr ? TextMarkup::StripTags(item->GetDisplayName()) : std::string());
}

void EquipSlotRow::Highlight(bool on) {
    // The selectable flag wins over the cursor: with selectable false, Highlight(true) still gives
    // kDimmed.
    ColourLabel(!selectable ? UiColorTable::kDimmed
                : on        ? UiColorTable::kHighlight
                            : UiColorTable::kNormalText);
}

void EquipSlotRow::ColourLabel(std::int32_t colourEntry) {
    Colour(itemLabel.get(), colourEntry);
}

void EquipSlotRow::SetNote(const std::string& text) {
    // The note's visibility is not touched here: SetKind shows it, and a bare Reset leaves it
    // hidden.
    UiExtensions::SetTextSafe(note.get(), text);
}

void EquipSlotRow::SetPlaceholderShown(bool shown) {
    UiExtensions::SetComponentActive(placeholder.get(), shown);
}

void EquipSlotRow::ShowCaption(std::int32_t colourEntry) {
    UiExtensions::SetComponentActive(kindCaption.get(), true);
    Colour(kindCaption.get(), colourEntry);
}

void EquipSlotRow::HideCaption() {
    UiExtensions::SetComponentActive(kindCaption.get(), false);
}

// --- the header
// ---------------------------------------------------------------------------------------------

void EquipSlotHeader::Setup() {
    ClearTexts();
    for (KeyGuideEntry* icon : {firstIcon.get(), secondIcon.get()})
        if (icon != nullptr)
            icon->Hide(true);
    const std::vector<std::int32_t> kinds = EquipScreenRules::Current().slotKinds();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EquipSlotRow* row = rows[i].get();
        // A missing row still uses up its index, so the rows after it keep the kinds meant for
        // them.
        if (row == nullptr)
            continue;
        // A variant lists a kind for every row; a row past its list is not used.
        const std::int32_t kind = i < kinds.size() ? kinds[i] : 0;
        // SetKind switches the root on even for kind 0, so the row's own object is switched after
        // it. With 5 kinds and 7 rows, rows 5 and 6 get kind 0 and end up hidden.
        row->SetKind(kind);
        row->gameObject()->SetActive(kind != 0);
    }
    UiExtensions::SetComponentActive(nameText.get(), true);
    UiExtensions::SetComponentActive(classText.get(), EquipScreenRules::Current().showsClassText());
    EquipViewsSetObject(frame, true);
}

void EquipSlotHeader::ClearTexts() {
    for (eng::Text* text : {nameText.get(), classText.get()}) {
        UiExtensions::SetTextSafe(text, "");
        Colour(text, UiColorTable::kNormalText);
    }
}

void EquipSlotHeader::PlayOpenA() {
    Fire(firstOpening, kOpenTriggerA);
}

void EquipSlotHeader::PlayOpenB() {
    Fire(secondOpening, kOpenTriggerB);
}

void EquipSlotHeader::PlayFirstArrow() {
    Fire(firstArrow, kArrowTrigger);
}

void EquipSlotHeader::PlayArrowTrigger() {
    Fire(secondArrow, kArrowTrigger);
}

void EquipSlotHeader::SetFrameVisible(bool visible) {
    EquipViewsSetObject(frame, visible);
}

void EquipSlotHeader::SetTextsColour(std::uint32_t packed) {
    // Takes a packed colour instead of a table entry; ClearTexts puts both texts back to
    // kNormalText.
    for (eng::Text* text : {nameText.get(), classText.get()})
        UiExtensions::SetColorSafe(text, UiColorTable::Unpack(packed));
}

// --- the caption box
// ----------------------------------------------------------------------------------------

void CaptionTextPart::ClearAndHide() {
    UiExtensions::SetTextSafe(text.get(), "");
    Colour(text.get(), UiColorTable::kNormalText);
    UiExtensions::SetComponentActive(text.get(), false);
    EquipViewsSetObject(frame, false);
}

void CaptionTextPart::ClearAndShow() {
    // Clearing also hides the text and the frame, so both are switched on again afterwards.
    ClearAndHide();
    UiExtensions::SetComponentActive(text.get(), true);
    EquipViewsSetObject(frame, true);
}

void ItemCaptionLabel::SetText(const std::string& value, bool wrap) {
    if (!enabled) {
        // The value is dropped, not kept for later: after enabled is set again the label stays
        // empty until the next SetText.
        UiExtensions::SetTextSafe(part.text.get(), "");
        EquipViewsSetObject(part.frame, true);
        return;
    }
    std::string shown = value;
    // Wrapping needs the text widget as well as the string, so without a widget the value goes on
    // unwrapped.
    if (wrap && part.text)
        shown = TextLineWrapper::Wrap(value, *part.text);
    UiExtensions::SetTextSafe(part.text.get(), shown);
    EquipViewsSetObject(part.frame, !value.empty());
}

void ItemCaptionLabel::Clear() {
    // Unlike SetText with an empty string on an enabled label, which hides the frame, this leaves
    // the empty frame visible.
    part.ClearAndShow();
}

std::string ItemCaptionLabel::Text() const {
    // Gives back what the widget holds, which after a wrapped SetText can differ from the value
    // passed in.
    return part.text ? part.text->text() : std::string();
}

void ShowItemCaption(ItemCaptionLabel* caption, bool hasItem, const std::string& statsText,
                     const std::string& description, bool useStatsText) {
    if (caption == nullptr)
        return;
    if (!hasItem) {
        caption->SetText("", false);
    } else if (!useStatsText) {
        // An empty description is passed on as it is, and SetText then hides the frame of an
        // enabled label.
        caption->SetText(description, false);
    } else if (HasText(statsText) && HasText(description)) {
        caption->SetText(statsText, true);
    } else if (HasText(description)) {
        caption->SetText(description, false);
    } else {
        // Also reached when there is a stats text but no description: stats "A" with description
        // "" shows nothing, because the stats text is used only beside a description.
        caption->SetText("", false);
    }
}

}  // namespace game::options

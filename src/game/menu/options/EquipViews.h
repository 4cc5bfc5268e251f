#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class KeyGuideEntry;
class OwnedItem;
}  // namespace game

namespace game::options {

// The click part of a row: its position, whether clicks are taken, and the action a click runs.
struct ClickPart {
    std::int32_t index = 0;
    bool on = true;
    std::function<void(std::int32_t)> onClick;

    void SetIntValue(std::int32_t value) { index = value; }
    void Click() const {
        if (on && onClick)
            onClick(index);
    }
};

// One row of the equipment slot panel: a slot kind (0: the row is not used), the item fitted there (or
// none) and whether the member may change it, with its caption, note, placeholder and item label.
class EquipSlotRow : public eng::MonoBehaviour {
public:
    bool selectable = false;
    std::int32_t slotKind = 0;
    std::shared_ptr<OwnedItem> item;
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> kindCaption;
    eng::Ref<eng::Text> note;
    eng::Ref<eng::Text> placeholder;
    eng::Ref<eng::Text> itemLabel;
    ClickPart clickPart;

    // The visuals cleared (root, caption, note and placeholder hidden in the caption colour, the
    // placeholder's text, the label hidden); the item and the selectable flag stay.
    void Reset();
    // Stores the kind, Reset, then root, caption, note and label shown with the kind's caption.
    void SetKind(std::int32_t kind);
    // Stores both; the label shows the item's name without markup.
    void SetItem(std::shared_ptr<OwnedItem> fitted, bool canChange);
    // The label colour: disabled grey when not selectable, else the highlight when on, else normal.
    void Highlight(bool on);
    void SetNote(const std::string& text);
    void SetPlaceholderShown(bool shown);
    // The caption shown in the colour entry.
    void ShowCaption(std::int32_t colourEntry);
    void HideCaption();
    void ColourLabel(std::int32_t colourEntry);

    std::string TypeName() const override { return "options::EquipSlotRow"; }
};

// The head of the slot panel: the member's name and class, the arrows and opening animators, the two guide
// icons (previous and next member), the frame and the rows.
class EquipSlotHeader {
public:
    static constexpr const char* kOpenTriggerA = "OpenA";
    static constexpr const char* kOpenTriggerB = "OpenB";
    static constexpr const char* kArrowTrigger = "Arrow";

    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> classText;
    eng::Ref<eng::Animator> firstArrow;
    eng::Ref<eng::Animator> secondArrow;
    eng::Ref<eng::Animator> firstOpening;
    eng::Ref<eng::Animator> secondOpening;
    eng::Ref<KeyGuideEntry> firstIcon;
    eng::Ref<KeyGuideEntry> secondIcon;
    eng::Ref<eng::GameObject> frame;
    std::vector<eng::Ref<EquipSlotRow>> rows;

    // Texts cleared, icons hidden, each row given its kind from the variant's slot-kind list (a row of kind
    // 0 hidden); name shown, class shown by the variant, frame shown.
    void Setup();
    void ClearTexts();
    void PlayOpenA();
    void PlayOpenB();
    void PlayFirstArrow();
    void PlayArrowTrigger();
    void SetFrameVisible(bool visible);
    void SetTextsColour(std::uint32_t packed);
};

// The caption box under the rows: a text and its frame.
struct CaptionTextPart {
    eng::Ref<eng::Text> text;
    eng::Ref<eng::GameObject> frame;

    void ClearAndHide();
    void ClearAndShow();
};

// The caption box of the equipment pages: shows an item's description or its stats text; while disabled it
// shows an empty frame.
class ItemCaptionLabel : public eng::MonoBehaviour {
public:
    bool enabled = true;
    CaptionTextPart part;

    // Enabled: the text (line-wrapped when asked), its frame hidden for an empty text. Disabled: the frame
    // shown empty.
    void SetText(const std::string& value, bool wrap);
    // The box ends visible and empty.
    void Clear();
    std::string Text() const;

    std::string TypeName() const override { return "options::ItemCaptionLabel"; }
};

// The caption rule of the slot panel and the candidate list: no item clears it; without the stats text the
// description (unwrapped); with it the stats text (wrapped) when both texts are there, the description when
// only that is, else nothing.
void ShowItemCaption(ItemCaptionLabel* caption, bool hasItem, const std::string& statsText,
                     const std::string& description, bool useStatsText);

}  // namespace game::options

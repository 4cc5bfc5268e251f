#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class IdPairRecord;
class OwnedCharacter;

// A row of a slot entry list: the entry's name, its two value parts (the value's caption and the value the
// character sees), the count of an entry in progress with its companion mark, the highlight and mark looks
// (booleans of the row's animator, kept in the row too), the text colour and three anchors a cursor follows
// (main, alternate, second cursor). A click on the row's button calls the click handler with the row's
// entry. Any part may be missing; an operation skips it. Main thread only.
class SlotEntryRow : public eng::MonoBehaviour {
public:
    using ClickHandler = std::function<void(const std::shared_ptr<IdPairRecord>&)>;

    static constexpr const char* kHighlightParameter = "Highlight";
    static constexpr const char* kMarkParameter = "Mark";

    // Prefab parts.
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> valueCaption;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Text> countText;
    eng::Ref<eng::GameObject> countMark;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> anchor;
    eng::Ref<eng::GameObject> alternateAnchor;
    eng::Ref<eng::GameObject> secondAnchor;

    // The parts of a plain row under the root (the sample's row prefab).
    static void Build(eng::GameObject* root);

    // Stores the handler and the value; the button's clicks (its other listeners removed) reach the handler.
    void SetClickHandler(ClickHandler handler, std::int32_t value);
    // The click: the handler with the row's entry, when there is a handler.
    void Click();
    // Shows or hides the two value parts.
    void ShowValueParts(bool on);
    // Stores the entry and shows its name (the message of its catalogue record's name key). Not compact: the
    // value parts show the value of the entry's ability as the selected variant shows it to the character
    // (which may be null). The count and its mark show only while the entry's count is above 0 and below
    // the value an entry must reach (RecordValueRule::GetMinimumValue).
    void SetEntry(std::shared_ptr<IdPairRecord> entry, const OwnedCharacter* character, bool compact);
    void SetHighlight(bool on);
    void SetMark(bool on);
    // The colour of the name, value and count texts, packed with red in the lowest byte.
    void SetTextColor(std::uint32_t packedColour);

    const std::shared_ptr<IdPairRecord>& Entry() const { return entry_; }
    std::int32_t Value() const { return value_; }
    bool IsHighlighted() const { return highlighted_; }
    bool IsMarked() const { return marked_; }

    std::string TypeName() const override { return "SlotEntryRow"; }

private:
    ClickHandler handler_;
    std::int32_t value_ = 0;
    std::shared_ptr<IdPairRecord> entry_;
    bool highlighted_ = false;
    bool marked_ = false;
};

}  // namespace game

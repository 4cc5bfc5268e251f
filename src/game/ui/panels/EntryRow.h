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
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class IdPairRecord;

// A row of an entry list: the entry's name, its icons, the highlight and mark looks (booleans of the row's
// animator, kept in the row too), its text colour, and three anchors a cursor follows (main, alternate,
// second cursor). A click on the row's button calls the click handler with the row's entry. Any part may be
// missing; an operation skips it. Main thread only.
class EntryRow : public eng::MonoBehaviour {
public:
    using ClickHandler = std::function<void(const std::shared_ptr<IdPairRecord>&)>;

    // The animator's booleans behind the two looks.
    static constexpr const char* kHighlightParameter = "Highlight";
    static constexpr const char* kMarkParameter = "Mark";

    // Prefab parts.
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> anchor;
    eng::Ref<eng::GameObject> alternateAnchor;
    eng::Ref<eng::GameObject> secondAnchor;
    // One part per icon the row can show.
    std::vector<eng::Ref<eng::Image>> icons;

    // The parts of a plain row under the root: a name text, an animator, a button, the three anchors and
    // two icon parts (the sample's row prefab).
    static void Build(eng::GameObject* root);

    // Stores the handler and the value; the button's clicks (its other listeners removed) reach the handler.
    void SetClickHandler(ClickHandler handler, std::int32_t value);
    // The click: the handler with the row's entry, when there is a handler.
    void Click();
    // Stores the entry; the name text becomes the message of its catalogue record's name key (empty without
    // one).
    void SetEntry(std::shared_ptr<IdPairRecord> entry);
    // Shows one icon part per listed icon, in order, and hides the others.
    void SetIcons(const std::vector<std::int32_t>& iconIds);
    void SetHighlight(bool on);
    void SetMark(bool on);
    // The name text's colour, packed with red in the lowest byte.
    void SetTextColor(std::uint32_t packedColour);

    const std::shared_ptr<IdPairRecord>& Entry() const { return entry_; }
    std::int32_t Value() const { return value_; }
    bool IsHighlighted() const { return highlighted_; }
    bool IsMarked() const { return marked_; }
    const std::vector<std::int32_t>& IconIds() const { return iconIds_; }

    std::string TypeName() const override { return "EntryRow"; }

private:
    ClickHandler handler_;
    std::int32_t value_ = 0;
    std::shared_ptr<IdPairRecord> entry_;
    bool highlighted_ = false;
    bool marked_ = false;
    std::vector<std::int32_t> iconIds_;
};

}  // namespace game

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

// What the rows of the two entry lists (EntryRow, SlotEntryRow) share: the entry's name text, the highlight
// and mark looks (booleans of the row's animator, kept in the row too), three anchors a cursor follows (main,
// alternate, second cursor), and the click: a click on the row's button calls the click handler with the
// row's entry. Any part may be missing; an operation skips it. Main thread only.
class EntryRowBase : public eng::MonoBehaviour {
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

    // Stores the handler and the value; the button's clicks (its other listeners removed) reach the handler.
    void SetClickHandler(ClickHandler handler, std::int32_t value);
    // The click: the handler with the row's entry, when there is a handler.
    void Click();
    void SetHighlight(bool on);
    void SetMark(bool on);

    const std::shared_ptr<IdPairRecord>& Entry() const { return entry_; }
    std::int32_t Value() const { return value_; }
    bool IsHighlighted() const { return highlighted_; }
    bool IsMarked() const { return marked_; }

protected:
    // The shared parts of a plain row under the root (the sample's row prefabs): a name text, an animator, a
    // button and the three anchors.
    static void BuildShared(EntryRowBase* row, eng::GameObject* root);
    // A new UI object under the root.
    static eng::GameObject* Child(eng::GameObject* root, const std::string& name);

    std::shared_ptr<IdPairRecord> entry_;

private:
    ClickHandler handler_;
    std::int32_t value_ = 0;
    bool highlighted_ = false;
    bool marked_ = false;
};

}  // namespace game

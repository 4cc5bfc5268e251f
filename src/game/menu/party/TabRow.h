#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/controllers/EquipEntry.h"

namespace eng {
class Animator;
class Button;
class GameObject;
}  // namespace eng

namespace game {

class IconLabelView;

// One row of the character list screen, a tab or a list entry: the entry's name in an icon label, a mark
// for an entry the member carries, and a button whose animator shows the highlight. A click reports the
// entry's position. Missing parts are skipped. Main thread only.
class TabRow : public eng::MonoBehaviour {
public:
    // The highlight bool of the button's animator.
    static constexpr const char* kHighlight = "Highlight";

    std::function<void(std::int32_t)> onClick;

    // Prefab settings.
    eng::Ref<IconLabelView> labelView;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> markObject;

    // The label cleared, emptied and in the normal colour; the row's click handler put on the button in
    // place of any other added at run time.
    virtual void Reset();
    // The label part alone.
    void Clear();
    // An entry without a name hides the mark and the label's text; otherwise the mark follows the carried
    // flag and the label shows the name. The label's icon is enabled exactly for an entry with a detail
    // record.
    void SetData(const EquipEntry& datum);
    void SetHighlight(bool on);
    void OnClick();
    eng::GameObject* GetMarkObject() const { return markObject.get(); }
    // The cursor's two anchors: the label's text and the button's object (none when missing).
    eng::GameObject* GetCursorAnchor() const;
    eng::GameObject* GetSecondCursorAnchor() const;

    const std::optional<EquipEntry>& data() const { return data_; }

    std::string TypeName() const override { return "TabRow"; }

private:
    std::optional<EquipEntry> data_;
};

}  // namespace game

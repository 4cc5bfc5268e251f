#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Sprite;
}  // namespace eng

namespace game {
class MasterRecord;
}  // namespace game

namespace game::popups {

class PickerRowView;

// One row of the record picker: a master record shown by its linked name and picture, the button that
// reports it and the anchor the panel's cursor sits under. Any prefab part may be missing; the operations
// then skip it. Main thread only.
class PickerRow : public eng::MonoBehaviour {
public:
    using RecordAction = std::function<void(const MasterRecord*)>;

    // The animator flags of a marked and of a selected list row.
    static constexpr const char* kMarkedParameter = "Marked";
    static constexpr const char* kSelectedParameter = "Selected";

    // Prefab settings.
    eng::Ref<PickerRowView> view;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> cursorAnchor;

    void Reset();
    // The record kept; the name its linked record (int column 6) names and its picture shown when the
    // tables hold them. A missing record changes nothing.
    void SetRecord(const MasterRecord* shown);
    void SetText(const std::string& text);
    // The picture takes the sprite's texture; a missing sprite leaves it as it is.
    void SetSprite(const eng::Sprite* sprite);
    // The action kept and the click listener added.
    void SetCallback(RecordAction callback);
    // The action alone (the listener is added apart).
    void set_onClick(RecordAction callback) { onClick_ = std::move(callback); }
    void AddClickListener();
    void SetMarked(bool marked);
    void SetSelected(bool selected);
    // The action with the row's record, when one is set.
    void OnClick();

    const MasterRecord* record() const { return record_; }
    bool selected() const { return selected_; }

    std::string TypeName() const override { return "PickerRow"; }

private:
    const MasterRecord* record_ = nullptr;
    RecordAction onClick_;
    bool selected_ = false;
};

}  // namespace game::popups

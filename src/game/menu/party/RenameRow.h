#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Sprite;
}

namespace game {

class OwnedCharacter;
class RenameRowView;

// One member row of the rename screen: its character, its selected look and its click, which reports the
// character to the screen. Main thread only.
class RenameRow : public eng::MonoBehaviour {
public:
    // The animator flag of the selected look.
    static constexpr const char* kSelectedParameter = "Selected";

    std::function<void(const std::shared_ptr<OwnedCharacter>&)> onClick;
    std::int32_t selectedFlag = 0;
    // Prefab setting.
    eng::Ref<RenameRowView> view;

    // The view replayed (name emptied, name and face shown again) and the click bound.
    void Reset();
    void SetName(const std::string& text);
    void SetFace(eng::Sprite* sprite);
    // The animator's selected flag (while it is active and enabled) and the row's flag.
    void SetSelected(bool on);
    // The row button's run-time click listeners replaced by OnClick.
    void BindClick();
    // The click callback with the row's character; nothing without a callback.
    void OnClick();

    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }
    void set_character(std::shared_ptr<OwnedCharacter> value) { character_ = std::move(value); }

    std::string TypeName() const override { return "RenameRow"; }

private:
    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game

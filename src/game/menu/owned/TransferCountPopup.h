#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The popup in which the player chooses how many of one item the storage screen moves: the item's name, two
// captions with the count being chosen and the amount held, and the minus and plus arrows. Left and right
// change the count between 1 and the maximum (a press at once, a held key with the menus' repeat); decide
// reports the count, cancel that the player backed out. It plays no sound of its own. Its host calls Tick
// once a frame while it has the focus. Main thread only.
class TransferCountPopup : public eng::MonoBehaviour {
public:
    using DecideAction = std::function<void(std::int32_t)>;

    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> captionA;
    eng::Ref<eng::Text> countLabel;
    eng::Ref<eng::Text> captionB;
    eng::Ref<eng::Text> heldLabel;
    eng::Ref<eng::GameObject> minusArrow;
    eng::Ref<eng::GameObject> plusArrow;

    // Hidden, with nothing to report to.
    void Initialize();
    // Shown with the texts of the two caption keys; the count starts at `count` (kept within 1 and the
    // maximum).
    void Open(const std::string& name, const std::string& captionKeyA, const std::string& captionKeyB,
              std::int32_t count, std::int32_t maximum, std::int32_t held, DecideAction onDecide,
              std::function<void()> onCancel);
    void Hide();
    // The host's per-frame step: the count's keys, then decide or cancel (each runs once: the popup hides
    // before its action).
    void Tick();
    void Increase();
    void Decrease();

    bool IsOpen() const { return open_; }
    std::int32_t count() const { return count_; }
    std::int32_t maximum() const { return maximum_; }

    std::string TypeName() const override { return "TransferCountPopup"; }

private:
    void ShowCount();

    DecideAction onDecide_;
    std::function<void()> onCancel_;
    RepeatTimer repeatTimer_;
    std::int32_t count_ = 1;
    std::int32_t maximum_ = 1;
    bool open_ = false;
};

}  // namespace game

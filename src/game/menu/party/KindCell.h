#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class IconLabelView;

// One cell of the member option grid: the option's name, its usable and held marks, a click button that
// reports the option's id, and the cursor's two anchors. Main thread only.
class KindCell : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<eng::GameObject> usableMark;
    eng::Ref<eng::GameObject> heldMark;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> anchor;
    eng::Ref<eng::GameObject> alternateAnchor;

    void Clear();
    // The name with its markup removed.
    void SetName(const std::string& text);
    void SetHeldMark(bool on);
    void SetUsableMark(bool on);
    // The highlighted look: the name in the highlight colour, else the normal one.
    void SetHighlighted(bool on);
    // The button's clicks report the id to the handler (replacing the handler before).
    void SetClick(std::int32_t id, std::function<void(std::int32_t)> handler);

    bool highlighted() const { return highlighted_; }

    std::string TypeName() const override { return "KindCell"; }

private:
    bool highlighted_ = false;
};

}  // namespace game

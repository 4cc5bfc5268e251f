#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game::owned {

// A one-line text window under a list: its text, and a marker shown while it has nothing to say. The owner
// may lock it; a locked window takes only forced texts. Main thread only.
class InfoTextPanel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> emptyMarker;

    // Ignored while locked unless forced. With wrap the text keeps its line breaks, else they become spaces.
    void SetText(const std::string& text, bool wrap, bool force);
    void SetEmptyMarkerVisible(bool visible);
    void SetLocked(bool locked) { locked_ = locked; }
    bool locked() const { return locked_; }
    const std::string& text() const { return text_; }

    std::string TypeName() const override { return "owned::InfoTextPanel"; }

private:
    std::string text_;
    bool locked_ = false;
};

}  // namespace game::owned

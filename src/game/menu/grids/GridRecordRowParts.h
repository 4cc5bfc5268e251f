#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class IconLabelView;

// The parts of a row of the two-column record list: two plain objects, the text, the number with its
// caption and the button, which carries the entry's id and calls back with it. Main thread only.
class GridRecordRowParts : public eng::MonoBehaviour {
public:
    using ClickHandler = std::function<void(std::int32_t id)>;

    // Text cleared, both objects hidden, the number and its caption hidden, coloured and emptied.
    void Reset();
    // Reset, then the objects and both labels shown again, the caption with its text.
    void Clear();
    // The button's id and what its click calls (the listener is added once).
    void SetButton(std::int32_t id, ClickHandler handler);
    void Click() const;

    eng::Ref<eng::GameObject> firstObject;
    eng::Ref<eng::GameObject> secondObject;
    eng::Ref<IconLabelView> textView;
    eng::Ref<eng::Text> numberLabel;
    eng::Ref<eng::Text> numberCaption;
    eng::Ref<eng::Button> button;

    std::int32_t buttonId = 0;

    std::string TypeName() const override { return "GridRecordRowParts"; }

private:
    ClickHandler onClick_;
    bool clickHooked_ = false;
};

}  // namespace game

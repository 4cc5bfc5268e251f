#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game::popups {

// One slot of the entry list panel: an icon and its text. Main thread only.
class EntryListSlotPart : public eng::MonoBehaviour {
public:
    // The icon hidden without its sprite; the text hidden, emptied and back in the normal colour. A missing
    // part is skipped.
    void Reset();

    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> text;

    std::string TypeName() const override { return "EntryListSlotPart"; }
};

}  // namespace game::popups

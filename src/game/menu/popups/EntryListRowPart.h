#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game::popups {

// One row of the entry list panel: its text. Main thread only.
class EntryListRowPart : public eng::MonoBehaviour {
public:
    // The text hidden, emptied and back in the normal colour.
    void Reset();

    eng::Ref<eng::Text> text;

    std::string TypeName() const override { return "EntryListRowPart"; }
};

}  // namespace game::popups

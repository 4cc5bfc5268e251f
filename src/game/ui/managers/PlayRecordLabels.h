#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

// The five texts of a play-record row: title, value, separator, total and unit.
class PlayRecordLabels : public eng::MonoBehaviour {
public:
    // Each text hidden, in the caption colour (entry 3) and emptied.
    void Clear();

    std::string TypeName() const override { return "PlayRecordLabels"; }

    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Text> separatorText;
    eng::Ref<eng::Text> totalText;
    eng::Ref<eng::Text> unitText;
};

}  // namespace game

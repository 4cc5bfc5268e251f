#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {
class ConditionRecord;
}

namespace game::lists {

// The one-line display of a member's status conditions: the conditions it was given, shown by their panel
// texts (string column 1) in one text, in the given order.
class SubtitleLine : public eng::MonoBehaviour {
public:
    using ConditionList = std::vector<const ConditionRecord*>;

    eng::Ref<eng::Text> text;

    // Text hidden, emptied, colour 0, shown again; back to the first state.
    void Reset();
    // State and counter 0, the list and the text hidden and emptied.
    void Clear();
    void ShowConditions(const ConditionList& conditions);
    const ConditionList& shown() const { return shown_; }

    std::string TypeName() const override { return "SubtitleLine"; }

private:
    ConditionList shown_;
};

}  // namespace game::lists

#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/IconToggleView.h"

namespace game {

// A title over a row of kind icons. Main thread only.
class IconToggleRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> titleLabel;
    std::vector<eng::Ref<IconToggleView>> toggles;

    // The title hidden, empty, in the heading colour.
    void ResetTitle();
    void ShowAll();
    // The title reset and shown, every icon shown, restarted and given its sprites again.
    void Refresh();

    std::string TypeName() const override { return "IconToggleRowView"; }
};

}  // namespace game

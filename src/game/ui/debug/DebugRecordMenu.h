#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class AbilityRecord;
class ButtonListView;
class CommandRecord;

// A developer list of the commands with the abilities they use: one button per command that uses an ability,
// labelled with the command's name and the ability's key, whose press hands the pair to the picked callback
// (the console line when there is none). A command whose ability is missing is a data error that ends the
// listing. Main thread only.
class DebugRecordMenu : public eng::MonoBehaviour {
public:
    static constexpr const char* kSeparator = " / ";
    using Picked = std::function<void(const CommandRecord&, const AbilityRecord&)>;

    // Fills the button list; the master data must be there with both tables loaded. Answers the buttons
    // added.
    int Populate();

    std::string TypeName() const override { return "DebugRecordMenu"; }

    // Scene setting.
    eng::Ref<ButtonListView> buttonList;
    Picked onPicked;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class BattleUnit;
class MasterRecord;

// The parts of the battle command help panel.
class CommandHelpPanelView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> descriptionLabel;
    eng::Ref<eng::GameObject> costRow;
    eng::Ref<eng::Text> costCaption;
    eng::Ref<eng::Text> currentValueLabel;
    eng::Ref<eng::Text> maximumValueLabel;
    eng::Ref<eng::Text> costSecondCaption;

    // The panel's parts under the root (the panel prefab).
    static void Build(eng::GameObject* root);

    // Every label hidden, emptied and in the normal colour; the cost row hidden.
    void Reset();
    // Reset, then the name and description shown and the captions set.
    void ShowCaptions();
    // The cost caption is key place 21, the second caption place 14.
    void SetCaptions();
    void SetCostShown(bool shown);
    void SetCostNumbers(std::int32_t current, std::int32_t maximum);

    std::string TypeName() const override { return "CommandHelpPanelView"; }
};

// The panel beside the battle command window's lists: the acting member's name, the chosen entry's
// description and, for an entry of int 2 = 1 whose member shows costs, the member's current and maximum MP.
class CommandHelpPanel : public eng::MonoBehaviour {
public:
    eng::Ref<CommandHelpPanelView> view;

    void SetShown(bool shown);
    // ArgumentNullException without an entry record.
    void ShowCommand(const BattleUnit* unit, const MasterRecord* entryRecord);
    void ShowMessage(const BattleUnit* unit, const std::string& messageKey);
    void ShowCaptionsOnly();

    std::string TypeName() const override { return "CommandHelpPanel"; }
};

}  // namespace game

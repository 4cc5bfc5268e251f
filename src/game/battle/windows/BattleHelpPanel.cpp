/*
 * Fills the battle's help panel with message texts and passes its button press on to one callback.
 * Setup stores the callback, rebinds the button, resets the lines and ends in Refresh, which picks
 * one of two fills by the rule variant flag of the configuration. Both lead to Fill, which sets
 * each line's visibility again, so a later Refresh also brings back a line that an earlier one
 * hid.
 */
#include "game/battle/windows/BattleHelpPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/WindowText.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/HelpLine.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

namespace {

eng::GameObject* HelpChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

}  // namespace

BattleHelpPanel* BattleHelpPanel::Build(eng::GameObject* object) {
    auto* panel = object->AddComponent<BattleHelpPanel>();
    panel->button = HelpChild(object, "Button")->AddComponent<eng::Button>();
    for (std::size_t i = 0; i < kLines; ++i) {
        eng::GameObject* row = HelpChild(object, "Line" + std::to_string(i));
        auto* line = row->AddComponent<HelpLine>();
        auto* labels = row->AddComponent<IconLabelView>();
        labels->icon = HelpChild(row, "Icon")->AddComponent<eng::Image>();
        labels->label = HelpChild(row, "Label")->AddComponent<eng::Text>();
        line->labels = labels;
        panel->lines.emplace_back(line);
    }
    return panel;
}

void BattleHelpPanel::Setup(std::function<void()> callback) {
    pressCallback = std::move(callback);
    if (button) {
        // The old listeners go first, so a second Setup does not make one press call OnPressed
        // twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = eng::Ref<BattleHelpPanel>(this)] {
            if (self)
                self->OnPressed();
        });
    }
    for (const eng::Ref<HelpLine>& line : lines)
        if (line)
            line->Reset();
    Refresh();
}

void BattleHelpPanel::Refresh() {
    if (ConfigManager::GetRuleVariantFlag() != 0)
        FillAlternative();
    else
        FillStandard();
}

void BattleHelpPanel::OnPressed() {
    // Runs a local copy, so the callback may replace pressCallback through Setup while it is still
    // running. With an empty callback a press does nothing.
    if (std::function<void()> callback = pressCallback)
        callback();
}

void BattleHelpPanel::FillStandard() {
    Fill(false);
}

void BattleHelpPanel::FillAlternative() {
    Fill(true);
}

void BattleHelpPanel::Fill(bool hideLine2) {
    for (std::size_t i = 0; i < 6; ++i) {
        if (i == 2 && hideLine2)
            HideLine(i);
        else
            ShowLine(i, kFirstPlace + static_cast<std::int32_t>(i));
    }
    if (ConfigManager::IsExtraHelpLineOn()) {
        // These two places run against the line order (266, then 265), so they do not fit the
        // loop's sum.
        ShowLine(6, kLine6Place);
        ShowLine(7, kLine7Place);
    } else {
        HideLine(6);
        HideLine(7);
    }
}

void BattleHelpPanel::ShowLine(std::size_t index, std::int32_t place) {
    // A panel with fewer lines than eight, or with an unset one, just leaves those texts out.
    if (index >= lines.size() || !lines[index])
        return;
    lines[index]->gameObject()->SetActive(true);
    lines[index]->SetText(WindowText::Place(place));
}

void BattleHelpPanel::HideLine(std::size_t index) {
    if (index < lines.size() && lines[index])
        lines[index]->gameObject()->SetActive(false);
}

}  // namespace game

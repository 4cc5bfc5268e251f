/*
 * Builds a command window and a battle HUD that tests can drive without real sound or a real
 * technique window. The HUD gets a factory that calls the command window builder, so both share
 * one sound list and one record lookup. Sound ids are appended to a vector owned by the caller,
 * which must outlive the windows because they keep only a pointer to it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/BattleListWindow.h"
#include "game/battle/windows/BattleSubWindows.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/CommandHelpPanel.h"
#include "game/battle/windows/CommandWindowAssembly.h"
#include "game/battle/windows/EnemyGroupPanel.h"
#include "game/battle/windows/ListRows.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/battle/windows/ReelList.h"
#include "game/battle/windows/ReelWindow.h"
#include "game/battle/windows/TabbedRecordListWindow.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"

namespace hud_test {

// A null parent is allowed and leaves the new object without one.
inline eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    if (parent != nullptr)
        object->transform()->SetParent(parent->transform(), false);
    return object;
}

// A technique window that reports its preset records (when it has some) on its first update after opening.
class StandInTechniqueWindow final : public game::TechniqueWindow {
public:
    // While this list is empty the window stays open and reports nothing, so a test can fill it
    // after opening.
    RecordList toChoose;
    std::int32_t opened = 0;
    // The unit and the record are ignored. Opening again replaces the callback, and the counter
    // lets a test see how often that happened.
    void Open(game::BattleUnit*, const game::MasterRecord*, ChosenCallback chosen) override {
        ++opened;
        onChosen_ = std::move(chosen);
        open_ = true;
    }
    void Close() override { open_ = false; }
    void UpdateFrame() override {
        if (!open_ || !onChosen_ || toChoose.empty())
            return;
        // The window closes itself before it reports, so the choice is delivered once per opening
        // and a callback that opens the window again is not undone afterwards.
        open_ = false;
        chosenRecords = toChoose;
        // Calls a copy, because a callback that opens the window again would replace the stored
        // function while it is still running.
        ChosenCallback chosen = onChosen_;
        chosen(chosenRecords);
    }
    bool IsOpen() const { return open_; }
    std::string TypeName() const override { return "StandInTechniqueWindow"; }

private:
    ChosenCallback onChosen_;
    bool open_ = false;
};

// The command window with its panels, command list, target window, help panel, list window, the plain
// equipment change window and the stand-in technique window, built from plain parts under the parent; sounds
// go to `sounds`.
inline game::BattleCommandWindow* MakeCommandWindow(
    eng::GameObject* parent, std::vector<std::int32_t>* sounds,
    std::function<const game::MasterRecord*(std::int32_t)> lookup) {
    game::BattleCommandWindow* window = game::CommandWindowAssembly::Build(parent);
    // Captures the pointer by value, so the closure stays valid after the builder returns; a null
    // pointer means the sounds are dropped.
    const auto play = [sounds](std::int32_t id) {
        if (sounds != nullptr)
            sounds->push_back(id);
    };
    window->playSe = play;
    window->abilityLookup = lookup;
    window->commandList->playSe = play;
    window->targetWindow->playSe = play;
    window->targetWindow->recordLookup = lookup;
    window->reelWindow->playSe = play;
    window->techniqueWindowFactory = [](eng::GameObject* anchor) {
        return Child(anchor, "Technique")->AddComponent<StandInTechniqueWindow>();
    };
    return window;
}

// The HUD on its own object with its view and a command window made by MakeCommandWindow.
inline game::BattleHudWindow* MakeHud(eng::GameObject* parent, std::vector<std::int32_t>* sounds,
                                      std::function<const game::MasterRecord*(std::int32_t)> lookup) {
    eng::GameObject* root = Child(parent, "Hud");
    // The object stays inactive while the view, marker, sound hook and factory are filled in, and
    // is switched on last, so the window does not become active half set up.
    root->SetActive(false);
    game::BattleHudView* view = game::BattleHudView::Build(root);
    auto* hud = root->AddComponent<game::BattleHudWindow>();
    hud->view = view;
    hud->unitMarker = Child(root, "Marker");
    hud->playSe = [sounds](std::int32_t id) {
        if (sounds != nullptr)
            sounds->push_back(id);
    };
    hud->commandWindowFactory = [sounds, lookup](eng::GameObject* at) {
        return MakeCommandWindow(at, sounds, lookup);
    };
    root->SetActive(true);
    return hud;
}

}  // namespace hud_test

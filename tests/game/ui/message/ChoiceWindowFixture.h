#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/app/SampleChoicePrefabs.h"
#include "game/menu/owned/ChoiceLabel.h"
#include "game/menu/owned/ChoiceRow.h"
#include "game/menu/owned/ListScreenBase.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/message/ChoiceListWindow.h"
#include "game/ui/message/MessageChoiceWindow.h"
#include "game/ui/message/MessageConfirmWindow.h"
#include "game/ui/message/MessageWindowFixture.h"

// The message window with the sample's data, the three windows beside it on the UI managers' object and the
// sample's answer panels (registered as building the UI scene does), made once their prefabs have loaded.
// The windows are stepped by Step, as the UI scene root steps them once a frame.
class ChoiceWindowFixture : public MessageWindowFixture {
protected:
    void SetUpWindows(bool registerPanels = true) {
        LoadSampleData();
        if (registerPanels)
            game::RegisterChoicePanels();
        managers = eng::GameObject::CreateUI("UiManagers");
        confirm = managers->AddComponent<game::MessageConfirmWindow>();
        choice = managers->AddComponent<game::MessageChoiceWindow>();
        list = managers->AddComponent<game::ChoiceListWindow>();
        confirm->Initialize();
        choice->Initialize();
        list->Initialize();
    }
    bool ViewsMade() {
        return RunUntil([this] { return confirm->view() && choice->view() && list->standardList(); }, 30);
    }

    // A frame, then the windows' step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            confirm->Tick();
            choice->Tick();
            list->Tick();
        }
    }
    // Decide pressed in the next frame, which steps the windows.
    void DecideInNextStep() {
        script->Tap(eng::KeyCode::Return, Next());
        Step();
    }

    static game::owned::ListScreenBase& Panel(game::IChoiceListView* view) {
        return dynamic_cast<game::owned::ListScreenBase&>(*view);
    }
    static std::vector<std::string> ShownTexts(game::IChoiceListView* view) {
        std::vector<std::string> texts;
        for (const auto& row : Panel(view).rows)
            texts.push_back(row->gameObject()->activeSelf() ? row->label->text->text() : "-");
        return texts;
    }
    static std::int32_t ChoiceResult() { return game::ScriptVariables::Instance().GetChoiceResult(); }

    eng::GameObject* managers = nullptr;
    game::MessageConfirmWindow* confirm = nullptr;
    game::MessageChoiceWindow* choice = nullptr;
    game::ChoiceListWindow* list = nullptr;
};

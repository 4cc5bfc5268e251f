#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/menu/title/NewGameStarter.h"
#include "game/menu/title/TitleCommandList.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitlePanels.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/UiFader.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace title_test {

using testing_support::Child;

// The sounds of the menu and its list, in order.
struct SoundLog {
    std::vector<std::int32_t> played;
};

class RecordingList : public game::title::TitleCommandList {
public:
    SoundLog* sounds = nullptr;

protected:
    void PlaySe(std::int32_t id) override { sounds->played.push_back(id); }
};

class RecordingTitle : public game::TitleMenu {
public:
    SoundLog* sounds = nullptr;
    bool sceneReady = true;
    std::vector<std::int32_t> left;
    std::vector<std::string> opened;

protected:
    void PlaySe(std::int32_t id) override { sounds->played.push_back(id); }
    bool IsSceneReady() const override { return sceneReady; }
    void LeaveTitle(std::int32_t which) override { left.push_back(which); }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

// A row as the row prefab lays it out: a label with its shadow and a click button.
inline game::title::TitleCommandRow* MakeRow(eng::GameObject* container) {
    eng::GameObject* object = Child(container, "Row");
    auto* row = object->AddComponent<game::title::TitleCommandRow>();
    row->root = object;
    eng::GameObject* labelObject = Child(object, "Label");
    row->label = labelObject->AddComponent<eng::Text>();
    row->shadow = labelObject->AddComponent<eng::Shadow>();
    row->clickTarget = object->AddComponent<eng::Button>();
    return row;
}

// The title's command list under a parent, with its four group containers and the row maker.
inline RecordingList* MakeList(eng::GameObject* parent, SoundLog* sounds) {
    eng::GameObject* object = Child(parent, "Commands");
    auto* list = object->AddComponent<RecordingList>();
    list->sounds = sounds;
    for (std::size_t i = 0; i < list->groups.size(); ++i)
        list->groups[i] = Child(object, "Group");
    list->rowMaker = MakeRow;
    return list;
}

// Input, the sample's cursors and a screen fader that has faded the title in (from white).
class TitleFixture : public InputFixture {
protected:
    TitleFixture() {
        cursor_test::LoadCursors(host);
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        fader->CrossFade(0.0f);
        Frames(1);
    }

    // A save in the quick-save slot (or none).
    static void SetSave(bool present) {
        game::SaveSlotRecord record;
        record.isValid = present;
        game::SaveManager::Instance().SetSpecialRecordA(present ? &record : nullptr);
    }

    // A key tapped in the next frame but one (so that presses in a row are each a fresh press).
    void Press(eng::KeyCode key) {
        Frames(1);
        script->Tap(key, Next());
        Frames(1);
    }

    game::UiFader* fader = nullptr;
    SoundLog sounds;
};

}  // namespace title_test

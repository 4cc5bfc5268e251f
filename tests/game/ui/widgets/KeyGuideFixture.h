#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/system/input/InputDeviceWatcher.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/DpadGlyphView.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "support/UiObjects.h"

namespace key_guide_test {

using testing_support::Child;

inline bool Shown(const eng::Component* c) {
    return c && c->gameObject()->activeSelf();
}

// A D-pad glyph with its five pictures.
inline game::DpadGlyphView* MakeDpad(eng::GameObject* parent) {
    eng::GameObject* go = Child(parent, "Dpad");
    auto* parts = go->AddComponent<game::DpadGlyphParts>();
    for (auto* image : {&parts->base, &parts->up, &parts->down, &parts->left, &parts->right})
        *image = Child(go, "Element")->AddComponent<eng::Image>();
    auto* view = go->AddComponent<game::DpadGlyphView>();
    view->parts = parts;
    return view;
}

// A guide item as its prefab lays it out: three icons in frames with a key name each, the main, sub and
// separator labels and a D-pad glyph.
inline game::KeyGuideEntry* MakeEntry(eng::GameObject* parent, const std::string& name = "Entry") {
    eng::GameObject* go = Child(parent, name);
    auto* view = go->AddComponent<game::KeyGuideEntryView>();
    for (int i = 0; i < 3; ++i) {
        view->icons.emplace_back(Child(Child(go, "Frame"), "Icon")->AddComponent<eng::Image>());
        view->keyNames.emplace_back(Child(go, "KeyName")->AddComponent<eng::Text>());
    }
    view->mainLabel = Child(go, "Main")->AddComponent<eng::Text>();
    view->subLabel = Child(go, "Sub")->AddComponent<eng::Text>();
    view->separator = Child(go, "Separator")->AddComponent<eng::Text>();
    auto* entry = go->AddComponent<game::KeyGuideEntry>();
    entry->view = view;
    entry->dpadGlyph = MakeDpad(go);
    return entry;
}

inline bool FrameShown(const game::KeyGuideEntry* entry, std::size_t i) {
    return entry->view->icons[i]->transform()->parent()->gameObject()->activeSelf();
}

// The input services with their default bindings, a message table, the guide registry and a device watcher
// (the pad named, so that a switch to it sticks).
class KeyGuideFixture : public InputFixture {
protected:
    KeyGuideFixture() {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::MessageTable>();
        registry = managers->AddComponent<game::KeyGuideRegistry>();
        script->SetJoystickNames({"Pad"}, 0);
        watcher = managers->AddComponent<game::InputDeviceWatcher>();
        root = eng::GameObject::CreateUI("Guide");
        Frames(1);
    }

    // Makes the device in use the pad (1) or the keyboard (0) and lets the watcher see it.
    void UseDevice(int device) {
        manager->GetKeySource().recentDevice = device;
        Frames(1);
    }

    game::KeyGuideRegistry* registry = nullptr;
    game::InputDeviceWatcher* watcher = nullptr;
    eng::GameObject* root = nullptr;
};

}  // namespace key_guide_test

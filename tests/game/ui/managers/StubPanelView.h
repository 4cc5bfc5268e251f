#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/ui/managers/IPanelView.h"

// A stand-in panel view: it records the calls it is given and is open between Open and Close.
class StubPanelView : public eng::MonoBehaviour, public game::IPanelView {
public:
    std::vector<std::string> calls;
    bool open = false;

    void Initialize() override { calls.push_back("init"); }
    void Open() override {
        calls.push_back("open");
        open = true;
    }
    void Close() override {
        calls.push_back("close");
        open = false;
    }
    void Tick() override { calls.push_back("tick"); }
    bool IsOpen() const override { return open; }

    static StubPanelView* Make() {
        eng::GameObject* object = eng::GameObject::CreateUI("PanelView");
        return object->AddComponent<StubPanelView>();
    }
};

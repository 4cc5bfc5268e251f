#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

// A panel of the scene layer made on first use: its set-up, its mode value and a part hidden when it is
// made.
class LazyPanel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> subObject;
    std::int32_t mode = 0;

    virtual void Setup() { setupCount_++; }
    int setupCount() const { return setupCount_; }

    std::string TypeName() const override { return "LazyPanel"; }

private:
    int setupCount_ = 0;
};

// Loads its asset group the first time its panel is asked for, then makes the panel from the group's prefab
// (kPanelName) under the view part's transform. The group's load runs on the asset loader's component.
// Main thread only.
class LazyPanelHost : public eng::MonoBehaviour {
public:
    static constexpr const char* kPanelName = "panel";

    std::string group;
    eng::Ref<eng::GameObject> view;

    // Nothing at all when the panel exists; otherwise the group's load, then CreatePanelThen.
    void LoadPanelThen(std::function<void()> onReady);
    // The panel from the loaded prefab, set up with mode 0 and its part hidden, then onReady. A prefab that
    // is not there, or without its panel, is one error naming the group, and onReady does not run.
    void CreatePanelThen(const std::function<void()>& onReady);

    LazyPanel* panel() const { return panel_.get(); }

    std::string TypeName() const override { return "LazyPanelHost"; }

private:
    eng::Ref<LazyPanel> panel_;
};

}  // namespace game

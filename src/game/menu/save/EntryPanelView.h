#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class Text;
}  // namespace eng

namespace game {

// The parts of a cloud-save entry panel: its title, its subtitle and its button part. Missing parts are
// skipped. Main thread only.
class EntryPanelView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> subtitle;
    eng::Ref<eng::Component> buttonPart;

    // Activates the title, the subtitle and the button part, in that order.
    void ShowAll();

    std::string TypeName() const override { return "EntryPanelView"; }
};

}  // namespace game

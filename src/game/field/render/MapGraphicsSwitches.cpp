/*
 * Connects the display's two switches to their notices and callbacks, and turns the map view and
 * the minimap's markers on and off. A switch handler is added through MapGraphics, passes through
 * MapGraphicsSwitches and ends as a SwitchScope captured by the toggle's listener. On a change the
 * scope first updates the notice, then reports the new state.
 */
#include "game/field/render/MapGraphicsSwitches.h"

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/render/MapGraphics.h"
#include "game/ui/managers/SwitchToggle.h"
#include "game/ui/widgets/NoticePanel.h"

namespace game {

namespace {

// What a handler keeps: the map graphics, the callback and the notice of its switch.
struct SwitchScope {
    eng::Ref<MapGraphics> graphics;
    MapGraphicsSwitches::Completion completion;
    const char* noticeKey = nullptr;
    bool completionRequired = false;

    // A change made by code leaves the notice alone and needs no panel, yet it still reaches the
    // completion.
    void OnChanged(bool byUser, bool on) const {
        if (byUser) {
            MapGraphics* owner = graphics.get();
            NoticePanel* panel = owner != nullptr ? owner->noticePanel.get() : nullptr;
            if (panel == nullptr)
                throw eng::NullReferenceException(owner == nullptr ? "The map graphics of the switch are gone"
                                                                   : "The map graphics have no notice panel");
            if (on)
                panel->Show(noticeKey);
            else
                panel->Hide();
        }
        // Comes after the notice, so when a required completion is missing the notice has already
        // changed by the time this throws.
        if (completion)
            completion(on);
        else if (completionRequired)
            throw eng::NullReferenceException(std::string("The switch of notice '") + noticeKey +
                                              "' has no completion callback");
    }
};

void AddHandler(SwitchToggle& toggle, MapGraphics* graphics, MapGraphicsSwitches::Completion completion,
                const char* noticeKey, bool completionRequired) {
    // The listener outlives this call, so it keeps the scope by value. The notice key is copied as
    // a pointer only, so its text must live as long as the listener.
    SwitchScope scope{eng::Ref<MapGraphics>(graphics), std::move(completion), noticeKey, completionRequired};
    toggle.AddListener([scope](bool byUser, bool on) { scope.OnChanged(byUser, on); });
}

}  // namespace

void MapGraphicsSwitches::AddFirstHandler(SwitchToggle& toggle, MapGraphics* graphics,
                                          Completion completion) {
    AddHandler(toggle, graphics, std::move(completion), kFirstNoticeKey, true);
}

void MapGraphicsSwitches::AddSecondHandler(SwitchToggle& toggle, MapGraphics* graphics,
                                           Completion completion) {
    AddHandler(toggle, graphics, std::move(completion), kSecondNoticeKey, false);
}

// Without field map info neither direction does anything, and the map container keeps its state.
void MapGraphics::SetMapFollowing(bool on) {
    IFieldMapInfo* map = GetFieldMapInfo();
    if (map == nullptr)
        return;
    if (!on) {
        ShowMapForList({map});
        return;
    }
    ShowMapFor(*map);
    SetMapContainerActive(true);
}

// Switches the parent object of the marker slots, not the single markers; without a minimap or a
// slot parent nothing happens.
void MapGraphics::SetMarkersShown(bool on) {
    if (MapMarkerOverlay* minimap = minimapWindow.get())
        if (eng::Transform* parent = minimap->slotParent.get())
            parent->gameObject()->SetActive(on);
}

// Also false when the minimap or its slot parent is missing.
bool MapGraphics::AreMarkersShown() const {
    const MapMarkerOverlay* minimap = minimapWindow.get();
    const eng::Transform* parent = minimap != nullptr ? minimap->slotParent.get() : nullptr;
    return parent != nullptr && parent->gameObject()->activeSelf();
}

// False means that the switch is not set; the completion is then dropped and will not be called.
bool MapGraphics::AddFirstSwitchHandler(std::function<void(bool)> completion) {
    if (!firstSwitch)
        return false;
    MapGraphicsSwitches::AddFirstHandler(*firstSwitch, this, std::move(completion));
    return true;
}

bool MapGraphics::AddSecondSwitchHandler(std::function<void(bool)> completion) {
    if (!secondSwitch)
        return false;
    MapGraphicsSwitches::AddSecondHandler(*secondSwitch, this, std::move(completion));
    return true;
}

}  // namespace game

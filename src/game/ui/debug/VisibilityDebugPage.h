#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/debug/DebugListPage.h"
#include "game/ui/debug/VisibilityDebugView.h"

namespace game {

// The debug menu's page of what shows: one toggle per scene of the main scene set (whether its root object
// is active) and eleven toggles of the field view's layers, as the menu's field-view object reports them.
// Each showing of the page sets the toggles from the game; what a flip does is the toggle's own callback.
// Main thread only.
class VisibilityDebugPage : public DebugListPage {
public:
    static constexpr const char* kTitle = "Visibility";
    // The layer texts: the whole map, four floor groups of two sides and the overlay group of two sides.
    static constexpr const char* kMapText = "Map";
    static constexpr const char* kOverlayText = "Overlay";
    static constexpr std::array<const char*, VisibilityDebugView::kLayerCount> kLayerTexts = {
        kMapText,  "Floor 1", "Floor 1", "Floor 2",    "Floor 2",   "Floor 3",
        "Floor 3", "Floor 4", "Floor 4", kOverlayText, kOverlayText};
    static constexpr const char* kMissingToggleText = " has no toggle on the visibility page";

    // The layer query of a layer entry.
    struct LayerEntry {
        std::int32_t group = 0;
        std::int32_t side = 0;
        std::int32_t kind = 0;
    };
    static LayerEntry LayerEntryOf(std::size_t index);

    std::string GetTitle() override { return kTitle; }
    // The controls: the scene toggles, then the layer toggles.
    void Initialize() override;
    // Shown: each loaded scene of the main set sets its toggle (a scene without one is a
    // KeyNotFoundException naming its key, and nothing after it is set), then each layer toggle takes the
    // field-view object's answer. Outside the main set the scene toggles stay; without a field-view object
    // the layer toggles do.
    void SetShown(bool shown) override;

    std::string TypeName() const override { return "VisibilityDebugPage"; }

    // Scene setting.
    eng::Ref<VisibilityDebugView> pageView;
};

}  // namespace game

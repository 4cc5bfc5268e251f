/*
 * Copies the game's present visibility into the page's toggles. Initialize gathers the view's
 * toggles as controls, and each showing then reads the state afresh. Scene toggles are matched to
 * scenes by label text, while layer toggles are matched by position, which LayerEntryOf turns into
 * a layer query. The two halves need different sources, so either may be left as it was while the
 * other is updated.
 */
#include "game/ui/debug/VisibilityDebugPage.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/IDebugFieldView.h"

namespace game {

// The kind comes from the text, the group and side from the position. Entry 3 gives ceil(1.5) - 1
// = group 1, side 0; entry 4 gives ceil(2.0) - 1 = group 1, side 1. Entry 0 gets group -1, and
// entries 9 and 10 get group 4. Reordering kLayerTexts therefore changes what is queried. An index
// past the table throws from at().
VisibilityDebugPage::LayerEntry VisibilityDebugPage::LayerEntryOf(std::size_t index) {
    const std::string text = kLayerTexts.at(index);
    const auto i = static_cast<std::int32_t>(index);
    LayerEntry entry;
    entry.kind = text.find(kMapText) != std::string::npos       ? 1
                 : text.find(kOverlayText) != std::string::npos ? 3
                                                                : 2;
    entry.group = static_cast<std::int32_t>(std::ceil(i * 0.5)) - 1;
    // The remainder keeps the dividend's sign, so entry 0 gives -1; the whole-map kind has no side.
    entry.side = entry.kind == 1 ? 0 : (i - 1) % 2;
    return entry;
}

void VisibilityDebugPage::Initialize() {
    controls.clear();
    if (!pageView)
        return;
    // The list is copied as it stands, so a scene toggle added later becomes a control only when
    // this runs again.
    for (const eng::Ref<DebugToggle>& toggle : pageView->sceneToggles)
        controls.emplace_back(toggle.get());
    for (const eng::Ref<DebugToggle>& toggle : pageView->layerToggles)
        controls.emplace_back(toggle.get());
}

void VisibilityDebugPage::SetShown(bool shown) {
    if (!shown || !pageView)
        return;
    const auto main = SceneRegistry::Instance().GetCurrentControllerAs<MainSceneSetController>();
    if (main != nullptr) {
        for (const auto& [key, entry] : main->GetEntries()) {
            DebugToggle* found = nullptr;
            for (const eng::Ref<DebugToggle>& toggle : pageView->sceneToggles)
                if (toggle && toggle->label && toggle->label->text() == key) {
                    found = toggle.get();
                    break;
                }
            if (found == nullptr)
                throw eng::KeyNotFoundException(key + kMissingToggleText);
            // A scene with no entry or no root counts as hidden.
            const bool active = entry != nullptr && entry->root && entry->root->gameObject()->activeSelf();
            // The engine's toggle raises its change only when the state changes.
            if (found->toggle)
                found->SetIsOn(active);
        }
    }
    auto* fieldView = DebugOverlay::HasInstance()
                          ? dynamic_cast<IDebugFieldView*>(DebugOverlay::Instance()->fieldDebugTarget.get())
                          : nullptr;
    if (fieldView == nullptr)
        return;
    // Bounded by both lists: the view may hold fewer toggles than there are texts, and one beyond
    // the texts would make LayerEntryOf throw.
    for (std::size_t i = 0; i < pageView->layerToggles.size() && i < kLayerTexts.size(); ++i) {
        DebugToggle* toggle = pageView->layerToggles[i].get();
        if (toggle == nullptr || !toggle->toggle)
            continue;
        const LayerEntry entry = LayerEntryOf(i);
        toggle->SetIsOn(fieldView->LayerState(entry.group, entry.side, entry.kind));
    }
}

}  // namespace game

/*
 * Passes calls on to the panel while one is held, so a Clear or Show after Dispose does nothing.
 */
#include "game/menu/save/CatalogueInfoForwarder.h"

#include "game/ui/panels/EnemyDetailPanel.h"

namespace game {

void CatalogueInfoForwarder::Clear() {
    if (panel)
        panel->Clear();
}

void CatalogueInfoForwarder::Show(const EnemyDetailEntry& entry) {
    if (panel)
        panel->ShowEntry(entry);
}

void CatalogueInfoForwarder::Dispose() {
    panel = nullptr;
}

}  // namespace game

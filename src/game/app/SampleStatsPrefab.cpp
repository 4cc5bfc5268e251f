/*
 * Supplies the play statistics overlay from code when nothing else holds a prefab at its address.
 * Register turns the host's group and key into a prefab name and that name into an address, then
 * files Build under the address. Build fills the root it is given with the overlay component, its
 * key guide and one row object per entry of kRowTypes.
 */
#include "game/app/SampleStatsPrefab.h"

#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/OwnedPrefabCopies.h"
#include "game/menu/owned/PlayStatsOverlay.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/PlayRecordLabels.h"
#include "game/ui/managers/PlayRecordPage.h"
#include "game/ui/managers/PlayRecordRow.h"
#include "game/ui/managers/PlayStatsHost.h"

namespace game {

namespace {
// The row types of the play-record rows, in the order the overlay lists them.
constexpr int kRowTypes[] = {1, 2, 3, 4, 5, 6, 7};
}  // namespace

void SampleStatsPrefab::Register() {
    // Both copier registrations come before the early returns, so they happen even when no builder
    // ends up registered.
    owned::RegisterOwnedPrefabCopiers();
    PlayRecordPage::RegisterPrefabCopiers();
    if (!ObjectRegistry::Instance().HasStore())
        return;
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(PlayStatsHost::kPrefabGroup,
                                                                               PlayStatsHost::kPrefabKey);
    if (name.empty())
        return;
    std::string address;
    try {
        address = ObjectRegistry::Instance().GetAddress(PlayStatsHost::kPrefabGroup, name);
    } catch (const FileNotFoundException&) {
        return;  // the host's load reports it
    }
    const eng::AssetStore& store = eng::Engine::Current().assets();
    // The store is asked for the address as it stands and with ".json" appended, so a prefab
    // stored under either form keeps precedence over Build.
    if (!address.empty() && !eng::PrefabCatalog::Contains(address) && !store.Exists(address) &&
        !store.Exists(address + ".json"))
        eng::PrefabCatalog::Register(address, Build);
}

void SampleStatsPrefab::Build(eng::GameObject* root) {
    auto* overlay = root->AddComponent<PlayStatsOverlay>();
    overlay->keyGuide = UiChild(root, "Guide")->AddComponent<KeyGuideBar>();
    for (int type : kRowTypes) {
        eng::GameObject* rowObject = UiChild(root, "Row");
        auto* labels = rowObject->AddComponent<PlayRecordLabels>();
        // The loop walks pointers to the label fields, so each pass creates a "Text" child and
        // stores its component straight in the next field.
        for (auto* text : {&labels->titleText, &labels->valueText, &labels->separatorText, &labels->totalText,
                           &labels->unitText})
            *text = UiChild(rowObject, "Text")->AddComponent<eng::Text>();
        auto* row = rowObject->AddComponent<PlayRecordRow>();
        row->type = type;
        row->labels = labels;
        overlay->rows.emplace_back(row);
    }
}

}  // namespace game

/*
 * Makes the continue prompt and the stacked choice popup available as code-built prefabs. Register
 * sets up the component copiers, then passes each group, name and builder to RegisterAt, which
 * resolves the address and gives way to anything already there. The prompt is a chain of screen,
 * slot panel and popup, each holding a reference to the next, and both popups get their options
 * from the same SamplePrefabs helper.
 */
#include "game/app/SampleContinuePrefabs.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/SampleMenuPrefabs.h"
#include "game/app/SamplePrefabs.h"
#include "game/app/UiChild.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/menu/title/ContinuePromptScreen.h"
#include "game/menu/title/ContinueSlotPanel.h"
#include "game/menu/title/LatestSlotPopup.h"
#include "game/menu/title/TitlePrefabCopies.h"
#include "game/menu/title/VerticalChoicePopup.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/hosts/ContinueScreenSlot.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

namespace {
// Registers nothing, and reports nothing, when the name is empty, the registry lacks it, its
// address is empty or the address is already taken.
void RegisterAt(const std::string& group, const std::string& name, eng::PrefabCatalog::Builder builder) {
    if (name.empty())
        return;
    std::string address;
    // The lookup reports an unknown name by throwing, so it is caught here to let Register go on
    // to its next prefab. Other exceptions pass through to the caller.
    try {
        address = ObjectRegistry::Instance().GetAddress(group, name);
    } catch (const FileNotFoundException&) {
        return;  // the loader names the prefab it misses
    }
    const eng::AssetStore& store = eng::Engine::Current().assets();
    // The builder is moved only once all four tests pass. The store is asked for the plain address
    // and for the one ending in .json, so a data file of either form is used instead.
    if (!address.empty() && !eng::PrefabCatalog::Contains(address) && !store.Exists(address) &&
        !store.Exists(address + ".json"))
        eng::PrefabCatalog::Register(address, std::move(builder));
}
}  // namespace

void SampleContinuePrefabs::Register() {
    // This runs before the test for a registry table, so the copiers exist even if no prefab is
    // registered.
    RegisterTitlePrefabCopiers();
    if (!ObjectRegistry::Instance().HasStore())
        return;
    RegisterAt(ContinueScreenSlot::kPrefabGroup,
               NameMapTable::Instance().GetName<eng::GameObject>(ContinueScreenSlot::kPrefabGroup,
                                                                 ContinueScreenSlot::kPrefabKey),
               BuildContinueScreen);
    // This name is fixed in code, whereas the prompt's name comes from the name table and may be
    // empty.
    RegisterAt(PrefabFactory::kAssetGroup, "VerticalChoicePopup", BuildVerticalChoicePopup);
}

void SampleContinuePrefabs::BuildContinueScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<ContinuePromptScreen>();
    eng::GameObject* panelObject = UiChild(root, "SlotPanel");
    auto* panel = panelObject->AddComponent<ContinueSlotPanel>();
    eng::GameObject* popupObject = UiChild(panelObject, "Popup");
    auto* popup = popupObject->AddComponent<LatestSlotPopup>();
    popup->captionLabel = UiChild(popupObject, "Caption")->AddComponent<eng::Text>();
    popup->messageLabel = UiChild(popupObject, "Message")->AddComponent<eng::Text>();
    popup->thirdLabel = UiChild(popupObject, "Note")->AddComponent<eng::Text>();
    popup->summaryRow = BuildSaveSlotRow(UiChild(popupObject, "Row"));
    // The helper fills the popup's own options list, with the option objects placed under the
    // popup's object.
    SamplePrefabs::AddChoiceOptions(popupObject, popup->options);
    panel->popup = popup;
    screen->slotPanel = panel;
    screen->keyGuide = UiChild(root, "Guide")->AddComponent<KeyGuideBar>();
}

void SampleContinuePrefabs::BuildVerticalChoicePopup(eng::GameObject* root) {
    auto* popup = root->AddComponent<VerticalChoicePopup>();
    SamplePrefabs::AddChoiceOptions(root, popup->options);
}

}  // namespace game

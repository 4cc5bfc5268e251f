/*
 * Builds the catalogue's screen prefabs in code and enters their builders in the prefab catalogue.
 * Register walks the menu asset table's names, asks the registry for each address and lets
 * BuilderOf choose a builder by the name's position alone. The screen builders share one path:
 * CanvasOf makes the bare canvas through Build, then the form component goes on the root while its
 * labels and pictures hang under the canvas. Nothing is built during registration, as only the
 * functions are stored.
 */
#include "game/app/SampleCataloguePrefabs.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/field/setup/CatalogueScreenForms.h"
#include "game/field/setup/MenuAssetTable.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

namespace {

// The prefab index (from 0) of each screen in the table's list: 1 the list, 4 the picture, 6 the result, 7
// the notice screen.
constexpr std::size_t kListPrefab = 0;
constexpr std::size_t kPicturePrefab = 3;
constexpr std::size_t kResultPrefab = 5;
constexpr std::size_t kNoticePrefab = 6;

// Hands back the new object so that a caller can add the part's component in the same expression
// and store the result in the form.
eng::GameObject* AddPart(eng::Transform* parent, const char* name) {
    eng::GameObject* part = eng::GameObject::CreateUI(name);
    part->transform()->SetParent(parent, false);
    return part;
}

// Finds by name the child that Build has just made, so the string here must stay equal to the one
// Build passes to CreateUI. Each call adds another canvas, which is why a builder calls it once
// for its root.
eng::Transform* CanvasOf(eng::GameObject* root) {
    SampleCataloguePrefabs::Build(root);
    return root->transform()->Find("Canvas");
}

void BuildListScreen(eng::GameObject* root) {
    eng::Transform* canvas = CanvasOf(root);
    auto* screen = root->AddComponent<setup::CatalogueListForm>();
    screen->label = AddPart(canvas, "Selection")->AddComponent<eng::Text>();
}

void BuildResultScreen(eng::GameObject* root) {
    eng::Transform* canvas = CanvasOf(root);
    auto* screen = root->AddComponent<setup::CatalogueResultForm>();
    screen->label = AddPart(canvas, "Result")->AddComponent<eng::Text>();
}

// The label is a child of the parts object instead of the canvas, so it belongs to whatever the
// form does with its parts as a whole.
void BuildNoticeScreen(eng::GameObject* root) {
    eng::Transform* canvas = CanvasOf(root);
    auto* screen = root->AddComponent<setup::CatalogueNoticeForm>();
    eng::GameObject* parts = AddPart(canvas, "Parts");
    screen->parts = parts;
    screen->label = AddPart(parts->transform(), "Value")->AddComponent<eng::Text>();
}

void BuildPictureScreen(eng::GameObject* root) {
    eng::Transform* canvas = CanvasOf(root);
    auto* screen = root->AddComponent<setup::CataloguePictureForm>();
    screen->nameLabel = AddPart(canvas, "Name")->AddComponent<eng::Text>();
    screen->picture = AddPart(canvas, "Picture")->AddComponent<eng::Image>();
    screen->groupPicture = AddPart(canvas, "GroupPicture")->AddComponent<eng::Image>();
    screen->partsHolder = AddPart(canvas, "Parts");
    screen->arrows = AddPart(canvas, "Arrows");
}

// Positions without a form of their own fall through to the bare canvas: index 3 gives
// BuildPictureScreen, while index 1 gives Build. Reordering the table's names therefore changes
// which screen a name receives.
eng::PrefabCatalog::Builder BuilderOf(std::size_t index) {
    switch (index) {
        case kListPrefab:
            return BuildListScreen;
        case kPicturePrefab:
            return BuildPictureScreen;
        case kResultPrefab:
            return BuildResultScreen;
        case kNoticePrefab:
            return BuildNoticeScreen;
        default:
            return SampleCataloguePrefabs::Build;
    }
}

}  // namespace

void SampleCataloguePrefabs::Build(eng::GameObject* root) {
    eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
    canvas->transform()->SetParent(root->transform(), false);
    canvas->AddComponent<eng::Canvas>();
}

void SampleCataloguePrefabs::Register() {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    const std::vector<std::string>& names = MenuAssetTable::Instance().ScreenPrefabNames();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (!registry.Contains(MenuAssetTable::kMenuGroup, names[index]))
            continue;
        const std::string address = registry.GetAddress(MenuAssetTable::kMenuGroup, names[index]);
        // An address already in the catalogue keeps its builder, so a second call to Register or a
        // repeated address changes nothing.
        if (!address.empty() && !eng::PrefabCatalog::Contains(address))
            eng::PrefabCatalog::Register(address, BuilderOf(index));
    }
}

}  // namespace game

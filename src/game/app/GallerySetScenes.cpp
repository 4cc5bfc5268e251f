#include "game/app/GallerySetScenes.h"

#include <algorithm>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/UiChild.h"
#include "game/menu/grids/GalleryDetailModeController.h"
#include "game/menu/grids/GalleryGridModeController.h"
#include "game/menu/grids/GalleryGridPanel.h"
#include "game/menu/grids/GalleryGridRow.h"
#include "game/menu/grids/GalleryPager.h"
#include "game/menu/grids/GalleryScreen.h"
#include "game/menu/grids/GalleryViewerScreen.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/scenes/SceneAssetPreparer.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {
eng::GameObject* GalleryChild(eng::GameObject* parent, const std::string& name, bool ui) {
    eng::GameObject* child = ui ? eng::GameObject::CreateUI(name) : eng::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

template <class Controller>
void BuildScreenScene(eng::GameObject* root, const std::string& prefix) {
    auto* controller = root->AddComponent<Controller>();
    eng::GameObject* canvas = GalleryChild(root, prefix + "Canvas", true);
    controller->canvases.emplace_back(canvas->AddComponent<eng::Canvas>());
    controller->screenObject = GalleryChild(canvas, prefix + "Screen", true);
    controller->screenParent = controller->screenObject->transform();
}

// The list's grid: four lines of two cells in view, and the cells the view keeps placed.
constexpr int kGridLines = 4;
constexpr int kCellPitch = 64;
constexpr int kCellWidth = 420;
// The viewer's picture in the prefab: the height a taller picture is scaled down to.
constexpr float kPictureWidth = 1280.0f;
constexpr float kPictureHeight = 600.0f;

eng::RectTransform* GalleryRectOf(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

eng::Text* GalleryText(eng::GameObject* parent, const std::string& name) {
    return UiChild(parent, name)->AddComponent<eng::Text>();
}

GalleryGridPanel* BuildGrid(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "Grid");
    auto* grid = object->AddComponent<GalleryGridPanel>();
    RecyclingListShape shape;
    shape.rows = kGridLines;
    shape.columns = GalleryGridPanel::kColumns;
    shape.rowPitch = kCellPitch;
    shape.columnPitch = kCellWidth;
    shape.poolSize = (kGridLines + 5) * GalleryGridPanel::kColumns;
    shape.width = static_cast<float>(GalleryGridPanel::kColumns * kCellWidth);
    RecyclingListView* view = BuildRecyclingList(object, "Cells", shape);
    for (int i = 0; i < view->poolSize; ++i) {
        eng::GameObject* cell = UiChild(view->content->gameObject(), "Cell");
        GalleryRectOf(cell)->set_sizeDelta(
            {static_cast<float>(kCellWidth - 10), static_cast<float>(kCellPitch - 4)});
        auto* row = cell->AddComponent<GalleryGridRow>();
        // The number at the left, the name filling the rest; the cursor stands at the cell's left edge.
        row->numberLabel = GalleryText(cell, "Number");
        row->numberLabel->transform()->set_localPosition({-165.0f, 0.0f, 0.0f});
        GalleryRectOf(row->numberLabel->gameObject())->set_sizeDelta({80.0f, kCellPitch - 4.0f});
        row->nameLabel = GalleryText(cell, "Name");
        row->nameLabel->transform()->set_localPosition({45.0f, 0.0f, 0.0f});
        GalleryRectOf(row->nameLabel->gameObject())->set_sizeDelta({320.0f, kCellPitch - 4.0f});
        row->cursorAnchor = UiChild(cell, "Anchor");
        row->cursorAnchor->transform()->set_localPosition({-200.0f, 0.0f, 0.0f});
        view->rows.emplace_back(GalleryRectOf(cell));
    }
    grid->listView = view;
    grid->cursorParent = UiChild(object, "CursorParent");
    grid->upArrow = UiChild(object, "UpArrow");
    grid->downArrow = UiChild(object, "DownArrow");
    return grid;
}

GalleryPager* BuildPager(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "Pager");
    auto* pager = object->AddComponent<GalleryPager>();
    eng::GameObject* picture = UiChild(object, "Picture");
    GalleryRectOf(picture)->set_sizeDelta({kPictureWidth, kPictureHeight});
    pager->picture = picture->AddComponent<eng::Image>();
    pager->previousArrow = UiChild(object, "PreviousArrow");
    pager->nextArrow = UiChild(object, "NextArrow");
    return pager;
}

void RegisterPrefab(const std::string& name, eng::PrefabCatalog::Builder builder) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore() || !registry.Contains(RecentAssetCache::kScreenGroup, name))
        return;
    const std::string address = registry.GetAddress(RecentAssetCache::kScreenGroup, name);
    if (!address.empty() && !eng::PrefabCatalog::Contains(address))
        eng::PrefabCatalog::Register(address, std::move(builder));
}
}  // namespace

bool GallerySetScenes::Build(const std::string& sceneName, eng::GameObject* root) {
    const std::vector<std::string>& names = SceneSetControllerA::Data().sceneNames;
    const auto found = std::find(names.begin(), names.end(), sceneName);
    if (found == names.end())
        return false;
    if (found == names.begin()) {
        BuildScreenScene<GalleryGridModeController>(root, "GalleryGrid");
        // The grid scene prepares its backdrop on its own once its three asset groups are in.
        eng::GameObject* canvas =
            root->GetComponent<GalleryGridModeController>()->canvases.front()->gameObject();
        eng::GameObject* parent = GalleryChild(canvas, kPreparedParentName, true);
        auto* preparer = GalleryChild(root, "GalleryGridPreparer", false)->AddComponent<SceneAssetPreparer>();
        preparer->targets = {eng::Ref<eng::GameObject>(parent)};
    } else
        BuildScreenScene<GalleryDetailModeController>(root, "GalleryDetail");
    return true;
}

void GallerySetScenes::BuildGridScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<grids::GalleryScreen>();
    screen->titleLabel = GalleryText(root, "Title");
    screen->subtitleLabel = GalleryText(root, "Subtitle");
    screen->logo = UiChild(root, "Logo")->AddComponent<eng::Image>();
    screen->guideBar = UiChild(root, "Guide")->AddComponent<KeyGuideBar>();
    screen->grid = BuildGrid(root);
}

void GallerySetScenes::BuildDetailScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<GalleryViewerScreen>();
    screen->pager = BuildPager(root);
    eng::GameObject* parts = UiChild(root, "Parts");
    screen->partsRoot = parts;
    screen->titleLabel = GalleryText(parts, "Title");
    for (const char* name : {"TitleFrame", "Ornament", "GuideFrame"})
        screen->overlayParts.emplace_back(UiChild(parts, name));
    screen->guideBar = UiChild(root, "Guide")->AddComponent<KeyGuideBar>();
}

void GallerySetScenes::BuildPreparedBackdrop(eng::GameObject* root) {
    GalleryChild(root, "GalleryBackdrop", true);
}

void GallerySetScenes::RegisterPrefabs() {
    RegisterPrefab(RecentAssetCache::kGridScreenName, BuildGridScreen);
    RegisterPrefab(RecentAssetCache::kDetailScreenName, BuildDetailScreen);
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    const std::string name = SceneAssetPreparer::LookUp(SceneAssetPreparer::kInstanceKey);
    if (!registry.HasStore() || !registry.Contains(SceneAssetPreparer::kInstanceGroup, name))
        return;
    const std::string address = registry.GetAddress(SceneAssetPreparer::kInstanceGroup, name);
    if (!address.empty() && !eng::PrefabCatalog::Contains(address))
        eng::PrefabCatalog::Register(address, BuildPreparedBackdrop);
}

}  // namespace game

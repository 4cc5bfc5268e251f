/*
 * Builds the gallery's scenes and screens in code, as trees of engine objects with their
 * components wired together. It works in two steps: a scene request by name makes a controller, a
 * canvas and an empty screen object, while the screens themselves are registered as prefab
 * builders under addresses taken from the object registry. A screen builder runs when its prefab
 * is made, and only then picks the pointer-driven layout or the other one. The builders fill in
 * the component fields directly, so a component's parts must exist before they are assigned. No
 * state is kept here; what is shared lives in the registry and the prefab catalogue.
 */
#include "game/app/GallerySetScenes.h"

#include <algorithm>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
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
#include "game/menu/items/PictureListPanel.h"
#include "game/menu/items/PictureListScreen.h"
#include "game/menu/items/PicturePager.h"
#include "game/menu/items/PictureRow.h"
#include "game/menu/items/PictureViewerScreen.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/input/InterfaceFamily.h"
#include "game/system/scenes/SceneAssetPreparer.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {
// The parent is set with false, which keeps the child's local placement instead of its world
// placement, so a position set afterwards is relative to the parent. Pass ui as false only for
// objects that need no rectangle, such as the grid scene's preparer.
eng::GameObject* GalleryChild(eng::GameObject* parent, const std::string& name, bool ui) {
    eng::GameObject* child = ui ? eng::GameObject::CreateUI(name) : eng::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Controller must offer canvases, screenObject and screenParent. The last two name the same new
// object, once as an object and once as its transform, so replacing one means replacing the other.
// The screen object is left empty here.
template <class Controller>
void BuildScreenScene(eng::GameObject* root, const std::string& prefix) {
    auto* controller = root->AddComponent<Controller>();
    eng::GameObject* canvas = GalleryChild(root, prefix + "Canvas", true);
    controller->canvases.emplace_back(canvas->AddComponent<eng::Canvas>());
    controller->screenObject = GalleryChild(canvas, prefix + "Screen", true);
    controller->screenParent = controller->screenObject->transform();
}

// The pointer screens' parts: an interface object at (x, y) of the size.
eng::GameObject* PlacedChild(eng::GameObject* parent, const std::string& name, float x, float y, float width,
                             float height) {
    eng::GameObject* child = GalleryChild(parent, name, true);
    child->transform()->set_localPosition({x, y, 0.0f});
    // The size applies only where the transform is a RectTransform; any other transform keeps just
    // the position.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(child->transform()))
        rect->set_sizeDelta({width, height});
    return child;
}

eng::Text* PlacedText(eng::GameObject* parent, const std::string& name, float x, float y) {
    auto* text = PlacedChild(parent, name, x, y, 600.0f, 40.0f)->AddComponent<eng::Text>();
    // A text would otherwise catch the pointer over its whole rectangle. On a button that matters:
    // the label is 600 wide and the face only 200, so the label would take hits well outside the
    // button.
    text->set_raycastTarget(false);
    return text;
}

// A button whose face takes the pointer, with its label.
LabeledButton* PlacedButton(eng::GameObject* parent, const std::string& name, float x, float y) {
    eng::GameObject* object = PlacedChild(parent, name, x, y, 200.0f, 60.0f);
    object->AddComponent<eng::Image>();
    auto* labeled = object->AddComponent<LabeledButton>();
    labeled->button = object->AddComponent<eng::Button>();
    labeled->label = PlacedText(object, "Label", 0.0f, 0.0f);
    return labeled;
}

constexpr float kPictureListX = 400.0f;
constexpr float kPictureListTop = 800.0f;
constexpr float kPictureRowPitch = 100.0f;
// The window is six pitches high, 6 * 100 = 600, so nine rows leave three beyond a full window for
// the view to reuse while scrolling.
constexpr int kPictureRowPool = 9;

// The list's grid: four lines of two cells in view, and the cells the view keeps placed.
constexpr int kGridLines = 4;
// Pitches count from one cell's start to the next, so the cells are made slightly smaller: 420 -
// 10 = 410 wide and 64 - 4 = 60 high, which leaves the gaps between them.
constexpr int kCellPitch = 64;
constexpr int kCellWidth = 420;
// The viewer's picture in the prefab: the height a taller picture is scaled down to.
constexpr float kPictureWidth = 1280.0f;
constexpr float kPictureHeight = 600.0f;

// Gives null for an object with a plain transform. Callers use the result directly, so pass only
// objects that have a RectTransform.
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
    // Five lines more than are in view, in whole lines so that no line is left partly filled. With
    // two columns that is (4 + 5) * 2 = 18 cells.
    shape.poolSize = (kGridLines + 5) * GalleryGridPanel::kColumns;
    shape.width = static_cast<float>(GalleryGridPanel::kColumns * kCellWidth);
    RecyclingListView* view = BuildRecyclingList(object, "Cells", shape);
    // The count is read back from the view, so the number of rows handed over matches the pool
    // size it holds. The order in which they are added is their index in the pool.
    for (int i = 0; i < view->poolSize; ++i) {
        eng::GameObject* cell = UiChild(view->content->gameObject(), "Cell");
        GalleryRectOf(cell)->set_sizeDelta(
            {static_cast<float>(kCellWidth - 10), static_cast<float>(kCellPitch - 4)});
        auto* row = cell->AddComponent<GalleryGridRow>();
        // The number at the left, the name filling the rest; the cursor stands at the cell's left edge.
        row->numberLabel = GalleryText(cell, "Number");
        // Offsets run from the middle of the 410 wide cell, whose edges are at -205 and 205. The
        // number covers -165 ± 40, so -205 to -125, and the name 45 ± 160, so -115 to 205, leaving
        // 10 between them. Change one width and the other's offset has to move too.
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

// Registers a builder for a prefab of the screen group. Without a store, an entry or an address it
// does nothing and reports nothing, and an address already in the catalogue keeps the builder it
// has, so repeated calls do not replace it.
void RegisterPrefab(const std::string& name, eng::PrefabCatalog::Builder builder) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore() || !registry.Contains(RecentAssetCache::kScreenGroup, name))
        return;
    const std::string address = registry.GetAddress(RecentAssetCache::kScreenGroup, name);
    if (!address.empty() && !eng::PrefabCatalog::Contains(address))
        eng::PrefabCatalog::Register(address, std::move(builder));
}
}  // namespace

// Returns false and leaves the root untouched when the name is not among the set's scene names.
// The order of that list matters: its first name gets the grid scene and any other name in it the
// detail scene.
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
        // The preparer's target stands beside the screen object under the same canvas, which
        // BuildScreenScene has to have made already for canvases.front() to exist. The preparer
        // itself sits outside the canvas, on a plain object under the root.
        eng::GameObject* parent = GalleryChild(canvas, kPreparedParentName, true);
        auto* preparer = GalleryChild(root, "GalleryGridPreparer", false)->AddComponent<SceneAssetPreparer>();
        preparer->targets = {eng::Ref<eng::GameObject>(parent)};
    } else
        BuildScreenScene<GalleryDetailModeController>(root, "GalleryDetail");
    return true;
}

// The interface family is asked when the builder runs, not when it is registered, so one prefab
// name serves both layouts. Each branch puts a different screen component on the root, so code
// fetching the screen must look for the type of the current family.
void GallerySetScenes::BuildGridScreen(eng::GameObject* root) {
    if (InterfaceFamily::IsPointerDriven()) {
        BuildPictureListScreen(root);
        return;
    }
    auto* screen = root->AddComponent<grids::GalleryScreen>();
    screen->titleLabel = GalleryText(root, "Title");
    screen->subtitleLabel = GalleryText(root, "Subtitle");
    screen->logo = UiChild(root, "Logo")->AddComponent<eng::Image>();
    screen->guideBar = UiChild(root, "Guide")->AddComponent<KeyGuideBar>();
    screen->grid = BuildGrid(root);
}

void GallerySetScenes::BuildDetailScreen(eng::GameObject* root) {
    if (InterfaceFamily::IsPointerDriven()) {
        BuildPictureViewerScreen(root);
        return;
    }
    auto* screen = root->AddComponent<GalleryViewerScreen>();
    screen->pager = BuildPager(root);
    eng::GameObject* parts = UiChild(root, "Parts");
    // The title and the overlay parts hang from this object, the pager and the guide from the
    // root. Switching it off hides the former and leaves the picture and the guide alone.
    screen->partsRoot = parts;
    screen->titleLabel = GalleryText(parts, "Title");
    for (const char* name : {"TitleFrame", "Ornament", "GuideFrame"})
        screen->overlayParts.emplace_back(UiChild(parts, name));
    screen->guideBar = UiChild(root, "Guide")->AddComponent<KeyGuideBar>();
}

void GallerySetScenes::BuildPictureListScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<PictureListScreen>();
    screen->headingA = PlacedText(root, "HeadingA", 960.0f, 1000.0f);
    screen->headingB = PlacedText(root, "HeadingB", 960.0f, 950.0f);
    screen->languagePicture =
        PlacedChild(root, "LanguagePicture", 960.0f, 900.0f, 400.0f, 40.0f)->AddComponent<eng::Image>();
    screen->languagePicture->set_raycastTarget(false);
    auto* panel = GalleryChild(root, "List", true)->AddComponent<PictureListPanel>();
    screen->panel = panel;

    // The rows stand in the view's content from the list's top down; the view keeps them in its window.
    eng::GameObject* listObject = PlacedChild(panel->gameObject(), "Rows", kPictureListX, kPictureListTop,
                                              634.0f, kPictureRowPitch * 6.0f);
    auto* scroll = listObject->AddComponent<eng::ScrollRect>();
    eng::GameObject* viewport = GalleryChild(listObject, "Viewport", true);
    auto* viewportRect = dynamic_cast<eng::RectTransform*>(viewport->transform());
    // As high as the list but 34 narrower than its 634, so the rows, 600 wide, fill the viewport
    // exactly across.
    viewportRect->set_sizeDelta({600.0f, kPictureRowPitch * 6.0f});
    eng::GameObject* content = GalleryChild(viewport, "Content", true);
    scroll->viewport = viewportRect;
    scroll->content = dynamic_cast<eng::RectTransform*>(content->transform());
    auto* view = listObject->AddComponent<RecyclingListView>();
    view->scrollRect = scroll;
    // The scroll rectangle and the recycling view must share one content object, since the view's
    // rows are placed in what the scroll rectangle moves.
    view->content = scroll->content;
    view->poolSize = kPictureRowPool;
    // The view takes a whole number. The cast drops any fraction, so a pitch of 100.5 would become
    // 100 and no longer agree with the list's height.
    view->rowPitch = static_cast<std::int32_t>(kPictureRowPitch);
    for (int i = 0; i < kPictureRowPool; ++i) {
        // The rows all start at the same point and are not spaced here. Each is 80 high on a pitch
        // of 100, which leaves 20 between neighbours once they are laid out.
        eng::GameObject* rowObject = PlacedChild(content, "PictureRow", 0.0f, 0.0f, 600.0f, 80.0f);
        // Unlike the texts and the language picture, this image keeps its raycast target setting,
        // since it is the face through which the row's button is hit.
        rowObject->AddComponent<eng::Image>();
        auto* row = rowObject->AddComponent<PictureRow>();
        row->button = rowObject->AddComponent<eng::Button>();
        row->numberText = PlacedText(rowObject, "Number", -250.0f, 0.0f);
        row->titleText = PlacedText(rowObject, "Title", 50.0f, 0.0f);
        row->cursorAnchor = GalleryChild(rowObject, "CursorAnchor", true);
        view->rows.emplace_back(dynamic_cast<eng::RectTransform*>(rowObject->transform()));
    }
    panel->listView = view;
    panel->cursorParent = GalleryChild(panel->gameObject(), "CursorParent", true);
    panel->backButton = PlacedButton(panel->gameObject(), "Back", 1700.0f, 150.0f);
    panel->confirmButton = PlacedButton(panel->gameObject(), "Confirm", 1400.0f, 150.0f);
}

void GallerySetScenes::BuildPictureViewerScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<PictureViewerScreen>();
    screen->title = PlacedText(root, "Title", 960.0f, 1000.0f);
    screen->decorations[0] = PlacedChild(root, "FrameTop", 960.0f, 1040.0f, 1920.0f, 20.0f);
    screen->decorations[1] = PlacedChild(root, "FrameBottom", 960.0f, 40.0f, 1920.0f, 20.0f);
    screen->backButton = PlacedButton(root, "Back", 1700.0f, 150.0f);
    // Only the inner button is kept, while the back button is kept whole with its label. The label
    // still exists on the object, but the screen has no direct field for it.
    screen->toggleButton = PlacedButton(root, "Controls", 200.0f, 150.0f)->button;
    auto* pager = GalleryChild(root, "Pager", true)->AddComponent<PicturePager>();
    pager->picture = PlacedChild(pager->gameObject(), "Picture", 960.0f, 560.0f, 1200.0f, 700.0f)
                         ->AddComponent<eng::Image>();
    pager->picture->set_raycastTarget(false);
    pager->placeholder = PlacedChild(pager->gameObject(), "Placeholder", 960.0f, 560.0f, 400.0f, 300.0f);
    pager->placeholder->AddComponent<eng::Image>()->set_raycastTarget(false);
    // The placeholder shares the picture's centre, (960, 560), so it starts switched off and does
    // not lie over the picture until it is needed.
    pager->placeholder->SetActive(false);
    // The arrows stand clear of the picture: it spans 960 ± 600, so 360 to 1560, while the 200
    // wide buttons cover 50 to 250 and 1670 to 1870. The pager gets both the button, for its
    // clicks, and the object, so that face and label can be hidden together.
    LabeledButton* previous = PlacedButton(pager->gameObject(), "Previous", 150.0f, 560.0f);
    pager->previousArrow = previous->button;
    pager->previousArrowObject = previous->gameObject();
    LabeledButton* next = PlacedButton(pager->gameObject(), "Next", 1770.0f, 560.0f);
    pager->nextArrow = next->button;
    pager->nextArrowObject = next->gameObject();
    screen->pager = pager;
}

// The backdrop is a single empty interface object with no image, enough for the preparer to have a
// prefab to make.
void GallerySetScenes::BuildPreparedBackdrop(eng::GameObject* root) {
    GalleryChild(root, "GalleryBackdrop", true);
}

// The registry needs its store before this is called, or nothing is registered. The backdrop
// repeats the checks of RegisterPrefab because it belongs to another group and its name is looked
// up by key. The early return skips only the backdrop; both screens have been handled by then.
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

/*
 * Fills a scene's root object with the controller and child objects that one named scene needs.
 * Build turns the name into its position in the scene list held by SceneSetControllerB, and that
 * position picks the builder. The builders in this namespace add a controller to the root, hang
 * new objects beneath it and store them in the controller's fields, while two positions go to
 * BattleScene and SmallSceneRoots instead. The children are created anew on every call, so a root
 * should be built once.
 */
#include "game/app/ChartSetScenes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/app/BattleScene.h"
#include "game/app/FormationPreviewScene.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/SmallSceneRoots.h"
#include "game/battle/effects/BattleSpriteActor.h"
#include "game/battle/effects/WaveStripMesh.h"
#include "game/field/chartset/ChartPanel.h"
#include "game/field/chartset/ChartViewer.h"
#include "game/field/chartset/DestinationModeController.h"
#include "game/field/chartset/EncounterPreviewModeController.h"
#include "game/field/chartset/PointerInputGate.h"
#include "game/field/chartset/PreviewScreen.h"
#include "game/field/chartset/RecordListController.h"
#include "game/field/chartset/RecordViewerController.h"
#include "game/system/scenes/ReadyOnlyModeController.h"
#include "game/system/scenes/SceneSetControllerB.h"

namespace game {

namespace {
// The parent is dereferenced unchecked, so it must not be null. The flag picks the UI kind of
// object, used for canvases and what hangs under them; plain objects such as anchors and map roots
// pass false.
eng::GameObject* ChartSetChild(eng::GameObject* parent, const std::string& name, bool ui) {
    eng::GameObject* child = ui ? eng::GameObject::CreateUI(name) : eng::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

void BuildRecordList(eng::GameObject* root) {
    auto* list = root->AddComponent<RecordListController>();
    eng::GameObject* canvas = ChartSetChild(root, "RecordListCanvas", true);
    list->canvases.emplace_back(canvas->AddComponent<eng::Canvas>());
    list->screenRoot = ChartSetChild(canvas, "RecordListRoot", true);
    // The panel's parent is read back from screenRoot, so that field has to be assigned first. The
    // result nests as canvas, root, panel.
    list->screenComponent =
        ChartSetChild(list->screenRoot.get(), "RecordListPanel", true)->AddComponent<eng::Image>();
}

void BuildRecordViewer(eng::GameObject* root) {
    auto* viewer = root->AddComponent<RecordViewerController>();
    eng::GameObject* canvas = ChartSetChild(root, "RecordViewerCanvas", true);
    viewer->canvases.emplace_back(canvas->AddComponent<eng::Canvas>());
    viewer->screenRoot = ChartSetChild(canvas, "RecordViewerRoot", true);
    viewer->screenComponent =
        ChartSetChild(viewer->screenRoot.get(), "RecordViewerPanel", true)->AddComponent<eng::Image>();
    // Has to exist before the actor below takes it as its body. It sits beside the preview object
    // under the scene root, outside the canvas.
    viewer->previewAnchor = ChartSetChild(root, "PreviewAnchor", false);
    eng::GameObject* preview = ChartSetChild(root, "PreviewRenderer", false);
    auto* strip = preview->AddComponent<WaveStripMesh>();
    // The strip is given the filter and renderer of its own object, so the mesh and the sprite
    // actor share one object.
    strip->meshFilter = preview->AddComponent<eng::MeshFilter>();
    strip->meshRenderer = preview->AddComponent<eng::MeshRenderer>();
    // The bounds take the viewer's own preview size and are flat, with a depth of zero.
    strip->bounds.size = {RecordViewerController::kPreviewWidth, RecordViewerController::kPreviewHeight,
                          0.0f};
    auto* actor = preview->AddComponent<BattleSpriteActor>();
    // The model the preview shows hangs under its anchor, so that is where its animated values are.
    actor->body = viewer->previewAnchor;
    viewer->previewRenderer = actor;
    viewer->previewMaterial = eng::Material::Create("RecordPreview");
}
void BuildDestinations(eng::GameObject* root) {
    auto* destinations = root->AddComponent<DestinationModeController>();
    eng::GameObject* canvas = ChartSetChild(root, "DestinationCanvas", true);
    destinations->canvases.emplace_back(canvas->AddComponent<eng::Canvas>());
    destinations->screenObject = ChartSetChild(canvas, "DestinationScreen", true);
    destinations->screenComponent =
        ChartSetChild(destinations->screenObject.get(), "DestinationPanel", true)->AddComponent<eng::Image>();
}

void BuildChartViewer(eng::GameObject* root) {
    // The chart builds the sample's field maps, whose map objects have no appearance rows yet.
    MainSceneRoot::InstallFallbackAppearance();
    auto* viewer = root->AddComponent<ChartViewer>();
    // This field takes the child's transform, while mapRoot below takes the whole object.
    viewer->displayParent = ChartSetChild(root, "ChartDisplayParent", false)->transform();
    viewer->mapRoot = ChartSetChild(root, "ChartMapRoot", false);
    viewer->inputGate = ChartSetChild(root, "ChartInputGate", false)->AddComponent<PointerInputGate>();
}

void BuildChartPanel(eng::GameObject* root) {
    auto* panel = root->AddComponent<ChartPanel>();
    eng::GameObject* canvas = ChartSetChild(root, "ChartPanelCanvas", true);
    panel->canvas = canvas->AddComponent<eng::Canvas>();
    panel->panelObject = ChartSetChild(canvas, "ChartGuide", true);
}

void BuildEncounterPreview(eng::GameObject* root) {
    auto* preview = root->AddComponent<EncounterPreviewModeController>();
    eng::GameObject* canvas = ChartSetChild(root, "EncounterPreviewCanvas", true);
    preview->canvas = canvas->AddComponent<eng::Canvas>();
    preview->screen = ChartSetChild(canvas, "PreviewScreen", true)->AddComponent<PreviewScreen>();
    // Runs last because it receives the controller, whose canvas and screen are filled in by then.
    FormationPreviewScene::Build(*preview, canvas);
}
}  // namespace

// Returns false, with nothing added to the root, when the name is not listed. A name listed twice
// resolves to its first position.
bool ChartSetScenes::Build(const std::string& sceneName, eng::GameObject* root) {
    const std::vector<std::string>& names = SceneSetControllerB::Data().sceneNames;
    const auto found = std::find(names.begin(), names.end(), sceneName);
    if (found == names.end())
        return false;
    // The case labels are positions in sceneNames: the fourth name gives 3 and builds the chart
    // panel. Reordering that list or inserting into it means renumbering the cases.
    switch (found - names.begin()) {
        case 0:
            BuildChartViewer(root);
            break;
        case 1:
            BuildRecordList(root);
            break;
        case 2:
            BuildDestinations(root);
            break;
        case 3:
            BuildChartPanel(root);
            break;
        case 4:
            BuildRecordViewer(root);
            break;
        case 5:
            BuildEncounterPreview(root);
            break;
        case 7:
            BattleScene::BuildBackdropScene(root);
            break;
        case 8:
            SmallSceneRoots::BuildCompactUiScene(root);
            break;
        // Position 6 and those from 9 up get only this controller, and Build still reports success
        // for them.
        default:
            root->AddComponent<ReadyOnlyModeController>();
            break;
    }
    return true;
}

}  // namespace game

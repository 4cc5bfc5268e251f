/*
 * Assembles the formation preview's object tree under a canvas and ties it to the preview
 * controller. One build step creates a closed root, hangs the stage, sprite parents, camera
 * picture and button bar below it, and stores each part in the view or the bar's controls, which
 * also point at each other. If the controller has a screen, its callbacks are set last, so that
 * opening, closing and frame ticks reach the view. Nothing here runs per frame by itself; the
 * screen's callbacks drive the view afterwards.
 */
#include "game/app/FormationPreviewScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/core/CameraFeedDisplay.h"
#include "game/field/chartset/EncounterPreviewModeController.h"
#include "game/field/chartset/PreviewScreen.h"
#include "game/field/render/FlatDistortionGrid.h"
#include "game/field/render/RenderTextureHelper.h"
#include "game/menu/preview/FormationPreviewControls.h"
#include "game/menu/preview/FormationPreviewView.h"
#include "game/ui/widgets/SwitchView.h"

namespace game {

namespace {
eng::GameObject* PreviewChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::Create(name);
    // With false the child keeps its local placement under the parent instead of holding its world
    // pose.
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// A button of the bar: its picture takes the clicks, its label shows its text.
FormationPreviewControls::ButtonGroup PreviewButton(eng::GameObject* parent, const std::string& name,
                                                    float x) {
    FormationPreviewControls::ButtonGroup group;
    eng::GameObject* object = UiChild(parent, name);
    // The size is set only when the transform really is a RectTransform; any other kind keeps its
    // own size and is still positioned below.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(object->transform()))
        rect->set_sizeDelta({FormationPreviewScene::kButtonWidth, FormationPreviewScene::kButtonHeight});
    object->transform()->set_localPosition({x, FormationPreviewScene::kButtonsY, 0.0f});
    object->AddComponent<eng::Image>();
    group.root = object;
    auto* label = UiChild(object, "Label")->AddComponent<eng::Text>();
    // The label lies over the button's picture, so it must not take raycasts or it would catch the
    // clicks meant for the picture.
    label->set_raycastTarget(false);
    group.label = label;
    group.button = object->AddComponent<eng::Button>();
    group.extra = UiChild(object, "Extra");
    return group;
}
}  // namespace

// Each call adds another tree to the canvas and replaces the screen's callbacks, so one call per
// preview is enough.
void FormationPreviewScene::Build(EncounterPreviewModeController& preview, eng::GameObject* canvas) {
    eng::GameObject* root = UiChild(canvas, "FormationPreview");
    // Closed until the preview state opens it.
    root->SetActive(false);
    auto* view = root->AddComponent<FormationPreviewView>();
    view->owner = &preview;

    eng::GameObject* stage = PreviewChild(root, "PreviewStage");
    // The grid, its mesh filter and its mesh renderer all sit on the stage object, and the grid
    // reaches the other two through the fields filled here.
    auto* grid = stage->AddComponent<FlatDistortionGrid>();
    grid->meshFilter = stage->AddComponent<eng::MeshFilter>();
    grid->meshRenderer = stage->AddComponent<eng::MeshRenderer>();
    view->stage = stage->AddComponent<RenderTextureHelper>();
    view->stageMaterial = eng::Material::Create("FormationPreviewStage");
    eng::GameObject* battleArea = PreviewChild(root, "PreviewBattleArea");
    view->battleArea = battleArea;
    view->partyParent = PreviewChild(battleArea, "PreviewParty")->transform();
    view->enemyParent = PreviewChild(battleArea, "PreviewEnemies")->transform();

    eng::GameObject* picture = UiChild(root, "CameraPicture");
    // The display sits on the root, not on the picture it drives, so switching the picture off
    // leaves the display's own object active.
    auto* display = root->AddComponent<CameraFeedDisplay>();
    display->image = picture->AddComponent<eng::RawImage>();
    display->image->set_raycastTarget(false);
    picture->SetActive(false);
    view->cameraDisplay = display;

    eng::GameObject* bar = UiChild(root, "PreviewControls");
    auto* controls = bar->AddComponent<FormationPreviewControls>();
    controls->owner = &preview;
    controls->view = view;
    view->controls = controls;
    eng::GameObject* switchObject = UiChild(bar, "CameraSwitch");
    if (auto* rect = dynamic_cast<eng::RectTransform*>(switchObject->transform()))
        rect->set_sizeDelta({kButtonWidth, kButtonHeight});
    // Centres lie 200 apart and each button is 200 wide, so neighbours touch without overlapping:
    // the switch spans 300 to 500 and Next 500 to 700.
    switchObject->transform()->set_localPosition({kSwitchX, kButtonsY, 0.0f});
    switchObject->AddComponent<eng::Image>();
    auto* cameraSwitch = switchObject->AddComponent<SwitchView>();
    cameraSwitch->onObject = UiChild(switchObject, "On");
    cameraSwitch->offObject = UiChild(switchObject, "Off");
    cameraSwitch->label = UiChild(switchObject, "Label")->AddComponent<eng::Text>();
    cameraSwitch->label->set_raycastTarget(false);
    cameraSwitch->button = switchObject->AddComponent<eng::Button>();
    controls->cameraSwitch = cameraSwitch;
    controls->nextButton = PreviewButton(bar, "Next", kNextX);
    controls->battleButton = PreviewButton(bar, "Battle", kBattleX);
    controls->fourthButton = PreviewButton(bar, "Back", kFourthX);
    // Only the reference is cleared; the "Extra" child made by PreviewButton stays in the tree.
    controls->fourthButton.extra = nullptr;
    // Shares Back's centre at x = 1000, so the two cover the same spot whenever both are active.
    controls->hiddenButton = PreviewButton(bar, "Hidden", kFourthX);
    controls->hiddenButton.secondExtra = UiChild(controls->hiddenButton.root.get(), "SecondExtra");

    // Without a screen the tree still stands complete, but it stays closed as far as this code
    // goes.
    if (!preview.screen)
        return;
    // The open and tick callbacks stay on the screen after Build returns, so they hold these
    // references and test them before use.
    const eng::Ref<FormationPreviewView> shown(view);
    const eng::Ref<EncounterPreviewModeController> owner(&preview);
    preview.screen->startRoutine = [view](std::function<void()> done) {
        return view->StartRoutine(std::move(done));
    };
    preview.screen->onOpenChanged = [shown, owner](bool open) {
        if (!shown)
            return;
        // The enemy is chosen before Open runs, so the view opens on the selected entry's lead
        // foe; closing leaves the last choice alone.
        if (open && owner)
            shown->SetEnemyId(FormationPreviewView::LeadEnemyOf(owner->SelectedId()));
        shown->Open(open);
    };
    preview.screen->onTick = [shown] {
        if (shown)
            shown->Tick();
    };
}

}  // namespace game

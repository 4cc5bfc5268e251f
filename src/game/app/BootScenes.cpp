#include "game/app/BootScenes.h"

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActionSet.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventModule.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/app/BattleScene.h"
#include "game/app/BootController.h"
#include "game/app/BootFlowController.h"
#include "game/app/BootProgress.h"
#include "game/app/ChartSetScenes.h"
#include "game/app/DebugOverlayMenus.h"
#include "game/app/DebugSceneEntry.h"
#include "game/app/DeveloperStartScenes.h"
#include "game/app/GallerySetScenes.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/SampleAreaMapPrefabs.h"
#include "game/app/SampleChoicePrefabs.h"
#include "game/app/SampleHudPrefabs.h"
#include "game/app/SampleMapScreenTable.h"
#include "game/app/SampleTouchPointerPrefab.h"
#include "game/app/SmallSceneRoots.h"
#include "game/app/StandaloneBoot.h"
#include "game/battle/core/BattleDebugLog.h"
#include "game/battle/script/ScriptBattleStarter.h"
#include "game/core/ScreenEffect.h"
#include "game/core/ScreenTintOverlay.h"
#include "game/data/master/MasterData.h"
#include "game/data/rules/ShakeController.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldCameraController.h"
#include "game/field/actors/FieldFilterPrefabs.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/actors/ScreenOverlay.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/MapGraphicsSceneRoot.h"
#include "game/field/view/FieldInputRelay.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/FieldThumbnail.h"
#include "game/menu/grids/MapScreenPresenter.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/FieldKeyGuide.h"
#include "game/menu/owned/FieldMapKeyGuide.h"
#include "game/menu/owned/ItemStorageHost.h"
#include "game/menu/party/SavePointHost.h"
#include "game/menu/popups/NameEntryPopup.h"
#include "game/menu/popups/PointerShopHost.h"
#include "game/menu/title/ShopScreenHost.h"
#include "game/menu/title/VerticalChoicePopup.h"
#include "game/state/save/CloudSaveSync.h"
#include "game/state/save/OptionsFile.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/DebugScenePanel.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/input/InputDeviceWatcher.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/InputModeState.h"
#include "game/system/input/InterfaceFamily.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/system/input/PadConfig.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/UiFader.h"
#include "game/system/measure/MeasureService.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/AchievementTracker.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/providers/ProviderHolderA.h"
#include "game/system/providers/ProviderHolderB.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SampleScenes.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/ViewerContentRoot.h"
#include "game/system/sound/SoundBankRegistry.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/PromptLabel.h"
#include "game/system/web/WebClient.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/DebugOverlayToggle.h"
#include "game/ui/debug/DebugSceneRoots.h"
#include "game/ui/debug/LogListView.h"
#include "game/ui/facades/UiRoutineFacade.h"
#include "game/ui/facades/ViewFacadeA.h"
#include "game/ui/hosts/AssetScreenHost.h"
#include "game/ui/hosts/ContinueScreenHost.h"
#include "game/ui/hosts/ViewerScreenHost.h"
#include "game/ui/managers/ActionPromptOverlayHost.h"
#include "game/ui/managers/ActorWindowHost.h"
#include "game/ui/managers/AnyInputWaiter.h"
#include "game/ui/managers/CanvasScreenSize.h"
#include "game/ui/managers/CanvasWidthFitter.h"
#include "game/ui/managers/CharacterPicker.h"
#include "game/ui/managers/ConfirmScreenManager.h"
#include "game/ui/managers/CountdownOverlayHost.h"
#include "game/ui/managers/EventPanelManager.h"
#include "game/ui/managers/FadeViewHost.h"
#include "game/ui/managers/FormationWidgetHost.h"
#include "game/ui/managers/GuideWindowManager.h"
#include "game/ui/managers/InfoPanel.h"
#include "game/ui/managers/KeptUiStepper.h"
#include "game/ui/managers/LinesDisplay.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PanelOverlayHost.h"
#include "game/ui/managers/ParameterPanelOverlay.h"
#include "game/ui/managers/PickListManager.h"
#include "game/ui/managers/PlayStatsHost.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/managers/PromptViewHost.h"
#include "game/ui/managers/RecordTextWindow.h"
#include "game/ui/managers/RenameFlow.h"
#include "game/ui/managers/ResultPopupManager.h"
#include "game/ui/managers/SafeAreaFitter.h"
#include "game/ui/managers/SaveViewHost.h"
#include "game/ui/managers/SaveViewHostB.h"
#include "game/ui/managers/SceneUiManager.h"
#include "game/ui/managers/SceneUiSingleton.h"
#include "game/ui/managers/ScreenViewFitter.h"
#include "game/ui/managers/SelectionLauncher.h"
#include "game/ui/managers/TextInputService.h"
#include "game/ui/managers/TextPanelOverlay.h"
#include "game/ui/managers/TextSequenceOverlay.h"
#include "game/ui/managers/TimeLimitDisplay.h"
#include "game/ui/managers/TimeLimitHud.h"
#include "game/ui/managers/TouchPointer.h"
#include "game/ui/managers/UiManagerB.h"
#include "game/ui/managers/UiManagerC.h"
#include "game/ui/managers/UiManagerK.h"
#include "game/ui/managers/UiManagerL.h"
#include "game/ui/managers/UiManagerM.h"
#include "game/ui/managers/UiManagerN.h"
#include "game/ui/managers/UiPanelManager.h"
#include "game/ui/managers/UiSceneRoot.h"
#include "game/ui/managers/UiScreenManager.h"
#include "game/ui/message/ChoiceListWindow.h"
#include "game/ui/message/MessageChoiceWindow.h"
#include "game/ui/message/MessageConfirmWindow.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/title/TitleSceneController.h"

namespace game {

namespace {
// The sound engine's configuration is a reference the first scene holds, so it is read with the scene.
// Without it the sound engine stays off, and the title music could never play: start-up fails, naming the
// file.
eng::TextAsset* SoundConfiguration() {
    const std::string address = BootScenes::kSoundConfiguration;
    eng::TextAsset* configuration = eng::Engine::Current().assets().LoadText(address);
    if (configuration == nullptr)
        BootProgress::Instance().Fail("the sound engine", BootProgress::MissingFile(address, ".txt"));
    return configuration;
}

eng::GameObject* CreateChild(eng::GameObject* parent, const std::string& name, bool ui) {
    eng::GameObject* child = ui ? eng::GameObject::CreateUI(name) : eng::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Every camera entry of the game, in entry order; start-up and the scene roots switch them on and off.
void AddCameras(eng::GameObject* managers) {
    eng::GameObject* rig = CreateChild(managers, "Cameras", false);
    // Inactive while it is put together, so that the manager wakes with its cameras set.
    rig->SetActive(false);
    auto* cameras = rig->AddComponent<CameraManager>();
    for (int entry = 0; entry < BootScenes::kCameraCount; ++entry) {
        eng::GameObject* camera = CreateChild(rig, fmt::format("Camera{:02}", entry), false);
        cameras->cameras.emplace_back(camera->AddComponent<eng::Camera>());
    }
    // The field camera component: the tilted field camera's background blink.
    cameras->fieldCameraController = rig->AddComponent<FieldCameraController>();
    rig->SetActive(true);
}

// The UI roots the first scene set's UI start runs, and the UI managers the UI scene drives, on the kept
// canvas: they outlive the scene sets.
void AddUiRoots(eng::GameObject* canvas) {
    eng::GameObject* roots = CreateChild(canvas, "UiRoots", true);
    roots->SetActive(false);
    auto* overlay = roots->AddComponent<MenuOverlayController>();
    overlay->overlayObject = CreateChild(roots, "MenuOverlay", true);
    auto* parts = roots->AddComponent<PrefabFactory>();
    // The menus' own parts join the interface's table.
    parts->AddPartType<VerticalChoicePopup>("VerticalChoicePopup");
    parts->AddPartType<NameEntryPopup>("NameEntryPopup");
    parts->Blocker = CreateChild(roots, "Blocker", true);
    parts->Blocker->SetActive(false);
    parts->PanelLayer = CreateChild(roots, "PanelLayer", true);
    parts->OverlayLayer = CreateChild(roots, "OverlayLayer", true);
    parts->ExtraLayerA = CreateChild(roots, "ExtraLayerA", true);
    parts->ExtraLayerB = CreateChild(roots, "ExtraLayerB", true);
    auto* window = roots->AddComponent<MessageWindow>();
    eng::GameObject* layerA = CreateChild(roots, "MessageLayerA", true);
    window->layerAParent = layerA->transform();
    window->layoutReference = dynamic_cast<eng::RectTransform*>(layerA->transform());
    window->layerBParent = CreateChild(roots, "MessageLayerB", true)->transform();

    eng::GameObject* managers = CreateChild(roots, "UiManagers", true);
    // The popups event scripts open go under one layer of their own.
    eng::GameObject* popups = CreateChild(roots, "ScriptPopups", true);
    managers->AddComponent<MessageConfirmWindow>();
    managers->AddComponent<MessageChoiceWindow>();
    managers->AddComponent<ChoiceListWindow>();
    managers->AddComponent<UiManagerB>();
    managers->AddComponent<ParameterPanelOverlay>();
    managers->AddComponent<TextPanelOverlay>();
    managers->AddComponent<MeasureService>();
    managers->AddComponent<ProviderHolderA>();
    managers->AddComponent<ProviderHolderB>();
    managers->AddComponent<UiManagerC>();
    managers->AddComponent<FormationWidgetHost>();
    managers->AddComponent<PickListManager>()->parent = popups;
    managers->AddComponent<SelectionLauncher>()->parent = popups;
    managers->AddComponent<ItemStorageHost>()->parent = popups;
    // The shop the event commands open is the running interface family's.
    if (InterfaceFamily::IsPointerDriven())
        managers->AddComponent<PointerShopHost>()->parent = popups;
    else
        managers->AddComponent<title::ShopScreenHost>()->parent = popups;
    managers->AddComponent<SavePointHost>()->parent = popups;
    managers->AddComponent<ActionPromptOverlayHost>()->parent = popups;
    auto* mapPresenter = managers->AddComponent<MapScreenPresenter>();
    mapPresenter->parent = popups;
    mapPresenter->mapSource = &SampleMapScreenTable::Find;
    mapPresenter->iconSetGroup = SampleAreaMapPrefabs::kGroup;
    mapPresenter->iconSetName = SampleAreaMapPrefabs::kIconSetName;
    managers->AddComponent<ResultPopupManager>()->parent = popups;
    managers->AddComponent<SceneUiManager>();
    managers->AddComponent<SceneUiSingleton>();
    managers->AddComponent<EventPanelManager>()->parent = popups;
    // The UI routine event scripts start and wait on (RunUiRoutine) is this panel's save dialog.
    UiRoutineFacade::Instance().SetOwner(&ViewFacadeA::Instance());
    managers->AddComponent<TextSequenceOverlay>();
    managers->AddComponent<CharacterPicker>();
    managers->AddComponent<ConfirmScreenManager>();
    managers->AddComponent<ScriptBattleStarter>();
    managers->AddComponent<RenameFlow>();
    managers->AddComponent<UiManagerK>();
    managers->AddComponent<AnyInputWaiter>();
    managers->AddComponent<GuideWindowManager>();
    managers->AddComponent<UiScreenManager>();
    managers->AddComponent<SaveViewHost>();
    managers->AddComponent<SaveViewHostB>();
    managers->AddComponent<PromptViewHost>();
    managers->AddComponent<FadeViewHost>();
    managers->AddComponent<PanelOverlayHost>();
    managers->AddComponent<CountdownOverlayHost>();
    managers->AddComponent<RecordTextWindow>()->parent = popups;
    managers->AddComponent<LinesDisplayHost>()->parent = popups;
    managers->AddComponent<InfoPanelHost>()->parent = popups;
    managers->AddComponent<TimeLimitHud>();
    managers->AddComponent<UiPanelManager>();
    managers->AddComponent<UiManagerL>();
    managers->AddComponent<UiManagerM>();
    managers->AddComponent<UiManagerN>();
    // The screen hosts make their screens under the popups' layer.
    managers->AddComponent<ContinueScreenHost>()->parent = popups->transform();
    managers->AddComponent<PlayStatsHost>()->parent = popups;
    managers->AddComponent<ViewerScreenHost>()->parent = popups->transform();
    managers->AddComponent<ActorWindowHost>()->parent = popups->transform();
    managers->AddComponent<AssetScreenHost>()->parent = popups->transform();
    // The guide registry: the guides shown from here on are laid out again when the input device changes.
    managers->AddComponent<KeyGuideRegistry>();
    // Steps the managers once the UI scene root that drives them has left with the title's scene set.
    managers->AddComponent<KeptUiStepper>();
    roots->SetActive(true);
}

// The blinking prompt on the kept canvas: its template label with the two shadow effects the label copies,
// its background and the reference rectangle (the screen's reference size) that places it.
void AddPromptLabel(eng::GameObject* canvas) {
    eng::GameObject* prompt = CreateChild(canvas, "Prompt", true);
    prompt->SetActive(false);
    auto* label = prompt->AddComponent<PromptLabel>();
    eng::GameObject* reference = CreateChild(prompt, "PromptReference", true);
    auto* referenceRect = dynamic_cast<eng::RectTransform*>(reference->transform());
    referenceRect->set_sizeDelta(eng::Vector2{1920.0f, 1080.0f});
    label->reference = referenceRect;
    eng::GameObject* background = CreateChild(prompt, "PromptBackground", true);
    label->background = background->AddComponent<eng::Image>();
    background->SetActive(false);
    eng::GameObject* text = CreateChild(prompt, "PromptTemplate", true);
    label->labelTemplate = text->AddComponent<eng::Text>();
    text->AddComponent<eng::Shadow>();
    text->AddComponent<eng::Shadow>();
    text->SetActive(false);
    prompt->SetActive(true);
}

// The UI scene: its root, its two canvases and the placeholder that stands in for the managers.
// The picture the screen manager composes the game screen into, fitted to the screen and kept inside its
// horizontal safe area: its fitter wakes with the UI scene, after start-up, and hands the screen manager and
// the screen effects its material.
void AddGameScreen(eng::GameObject* canvas) {
    eng::GameObject* screen = CreateChild(canvas, BootScenes::kGameScreenName, true);
    screen->SetActive(false);
    auto* fitter = screen->AddComponent<ScreenViewFitter>();
    auto* image = screen->AddComponent<eng::Image>();
    image->set_material(eng::Material::Create("UI/Screen", BootScenes::kGameScreenName));
    // The picture lies under the interface: pointer hits go to the interface above it, not to the picture.
    image->set_raycastTarget(false);
    fitter->screenGraphic = image;
    fitter->registeredView = image;
    fitter->sourceRect = canvas->GetComponent<eng::RectTransform>();
    fitter->targetRect = screen->GetComponent<eng::RectTransform>();
    // Each fit keeps the picture inside the screen's horizontal safe area.
    auto* safeArea = screen->AddComponent<SafeAreaFitter>();
    safeArea->target = fitter->targetRect;
    fitter->safeAreaFitter = safeArea;
    screen->SetActive(true);
}

// A canvas of the UI scene sized to the screen at the 1080-unit reference height, its scaler's reference
// width widened past 21:9 by its fitter.
eng::Canvas* AddScreenCanvas(eng::GameObject* root, const char* name) {
    eng::GameObject* object = CreateChild(root, name, true);
    auto* canvas = object->AddComponent<eng::Canvas>();
    object->AddComponent<CanvasScreenSize>();
    auto* scaler = object->AddComponent<eng::CanvasScaler>();
    scaler->referenceResolution = {1920.0f, 1080.0f};
    auto* fitter = object->AddComponent<CanvasWidthFitter>();
    fitter->rootRect = object->GetComponent<eng::RectTransform>();
    fitter->scaler = scaler;
    return canvas;
}

void BuildUiScene(eng::GameObject* root) {
    RegisterChoicePanels();
    auto* scene = root->AddComponent<UiSceneRoot>();
    scene->canvasA = AddScreenCanvas(root, "UiCanvasA");
    scene->canvasB = AddScreenCanvas(root, "UiCanvasB");
    scene->placeholder = CreateChild(root, "ManagersPlaceholder", false)->transform();
    AddGameScreen(scene->canvasA->gameObject());
}
// The title scene of the loading set: its root, its three canvases and the anchor the title menu goes under.
void BuildTitleScene(eng::GameObject* root) {
    if (DeveloperStartScenes::LauncherInPlaceOfTitle()) {
        DeveloperStartScenes::BuildLauncher(root);
        return;
    }
    auto* title = root->AddComponent<TitleSceneController>();
    eng::GameObject* canvas = CreateChild(root, "TitleCanvas", true);
    title->canvas = canvas->AddComponent<eng::Canvas>();
    title->secondCanvas = CreateChild(root, "TitleCanvasB", true)->AddComponent<eng::Canvas>();
    title->thirdCanvas = CreateChild(root, "TitleCanvasC", true)->AddComponent<eng::Canvas>();
    title->menuAnchor = CreateChild(canvas, "MenuAnchor", true);
}
// The viewer set's content scene: its root, its canvas and the anchor the content goes under.
void BuildViewerContentScene(eng::GameObject* root) {
    auto* content = root->AddComponent<ViewerContentRoot>();
    eng::GameObject* canvas = CreateChild(root, "ViewerCanvas", true);
    content->canvas = canvas->AddComponent<eng::Canvas>();
    content->contentAnchor = CreateChild(canvas, "ContentAnchor", true);
}
}  // namespace

bool& BootScenes::FieldSceneEnabled() {
    static bool enabled = true;
    return enabled;
}

void BootScenes::BuildFieldScene(eng::GameObject* root) {
    // The main set's first scene is the field: its controller with the input gate, the parent of the map
    // views and the builder's pool of object views.
    auto* field = root->AddComponent<FieldSceneController>();
    field->fieldInput = root->AddComponent<FieldInputRelay>();
    field->viewRoot = CreateChild(root, "FieldViews", false)->transform();
    field->builderSetting = CreateChild(root, "FieldViewPool", false)->transform();
    // The on-screen pointer of the field's touch movement, on a layer of its own; a touch device starts it.
    eng::GameObject* touchLayer = CreateChild(root, "FieldTouchLayer", true);
    field->touchPointer = SampleTouchPointerPrefab::CreateUnder(touchLayer->transform());
    // The field screen's two button guides, each over its own strip; the map view shows them.
    eng::GameObject* guides = CreateChild(root, "FieldKeyGuides", true);
    eng::GameObject* decideGuide = CreateChild(guides, "DecideGuide", true);
    auto* keyGuide = decideGuide->AddComponent<owned::FieldKeyGuide>();
    keyGuide->guideBar = CreateChild(decideGuide, "Guide", true)->AddComponent<KeyGuideBar>();
    field->keyGuide = keyGuide;
    eng::GameObject* mapGuide = CreateChild(guides, "MapGuide", true);
    auto* mapKeyGuide = mapGuide->AddComponent<owned::FieldMapKeyGuide>();
    mapKeyGuide->guideBar = CreateChild(mapGuide, "Guide", true)->AddComponent<KeyGuideBar>();
    field->mapKeyGuide = mapKeyGuide;
}

void BootScenes::BuildMapGraphicsScene(eng::GameObject* root) {
    // The main set's map graphics scene: its root, and the field's on-screen display with its layout on the
    // scene's canvas. The root sets the display up and loads it when the scene joins the main set.
    auto* scene = root->AddComponent<MapGraphicsSceneRoot>();
    eng::GameObject* hud = CreateChild(root, kFieldHudName, true);
    scene->canvas = hud->AddComponent<eng::Canvas>();
    SampleHudPrefabs::BuildLayout(hud, *hud->AddComponent<MapGraphics>());
    // The countdown read-out a field event's time limit shows, stepped by the root in every state.
    eng::GameObject* limit = CreateChild(hud, "TimeLimit", true);
    scene->timeLimit = limit->AddComponent<TimeLimitDisplay>();
    scene->timeLimit->text = limit->AddComponent<eng::Text>();
}

void BootScenes::RegisterAll() {
    eng::SceneCatalog::Register(kFirstScene, [](eng::Scene) { BuildFirstScene(); });
    eng::SceneCatalog::Register(kStandaloneScene, [](eng::Scene) { BuildStandaloneScene(); });
    eng::SceneCatalog::Register(kDeveloperScene, [](eng::Scene) { BuildDeveloperScene(); });
    DeveloperStartScenes::RegisterAll();
    SampleScenes::RegisterAll([](const SampleScenes::Entry& scene, eng::GameObject* root) {
        if (!scene.mainScene) {
            if (scene.name == SampleScenes::FirstSceneSet::kUiSceneName)
                BuildUiScene(root);
            else if (scene.name == SceneSetControllerE::kTitleSceneName)
                BuildTitleScene(root);
            else if (scene.name == MainSceneSetController::Data().sceneNames[0] && FieldSceneEnabled())
                BuildFieldScene(root);
            else if (scene.name == MainSceneSetController::Data().sceneNames[2])
                BuildMapGraphicsScene(root);
            else if (scene.name == MainSceneSetController::Data().sceneNames[3])
                BattleScene::Build(root);
            else if (scene.name == MainSceneSetController::Data().sceneNames[4])
                BattleScene::BuildMenuScene(root);
            else if (scene.name == SceneSetControllerC::Data().sceneNames[0])
                BuildViewerContentScene(root);
            else if (scene.name == MainSceneSetController::Data().sceneNames[7])
                SmallSceneRoots::BuildHostedContentScene(root);
            else if (scene.name == SceneSetControllerE::SceneNames()[1])
                SmallSceneRoots::BuildResultScene(root);
            else if (!GallerySetScenes::Build(scene.name, root))
                ChartSetScenes::Build(scene.name, root);
            return;
        }
        if (scene.name == SampleScenes::FirstSceneSet::kSceneName)
            root->AddComponent<BootFlowController>()->openingParent = root->transform();
        else if (scene.name == MainSceneSetController::Data().mainScene)
            root->AddComponent<MainSceneRoot>();
    });
}

void BootScenes::RegisterDebugScenes() {
    SampleScenes::RegisterDeveloperScenes([](const SampleScenes::Entry& scene, eng::GameObject* root) {
        DebugSceneRootBase* debug = nullptr;
        if (scene.name == MainSceneSetController::kDebugSceneName)
            debug = root->AddComponent<DebugSceneRootA>();
        else if (scene.name == MainSceneSetController::kDebugModesSceneName)
            debug = root->AddComponent<DebugSceneRootB>();
        else
            return;
        eng::GameObject* canvas = CreateChild(root, "DebugCanvas", true);
        debug->canvas = canvas->AddComponent<eng::Canvas>();
        debug->button = CreateChild(canvas, "DebugButton", true)->AddComponent<eng::Button>();
        debug->hint = CreateChild(canvas, "DebugHint", true);
    });
}

void BootScenes::BuildStandaloneScene() {
    eng::GameObject* managers = eng::GameObject::Create("Managers");
    managers->AddComponent<AssetLoader>();
    managers->AddComponent<MasterData>();
    managers->AddComponent<MessageTable>();
    managers->AddComponent<FontManager>();
    managers->AddComponent<InputManager>();
    managers->AddComponent<PrefabFactory>();
    managers->AddComponent<MenuOverlayController>();
    managers->AddComponent<UiScreenManager>();
    eng::GameObject* content = eng::GameObject::CreateUI("Content");
    eng::GameObject::Create("Standalone")->AddComponent<StandaloneBoot>()->contentRoot = content->transform();
}

void BootScenes::BuildDeveloperScene() {
    // Only what the entry's start routines reach: the asset loader, master data, the message tables and the
    // event manager whose command table it sets.
    eng::GameObject* managers = eng::GameObject::Create("Managers");
    managers->AddComponent<AssetLoader>();
    managers->AddComponent<MasterData>();
    auto* messages = managers->AddComponent<MessageTable>();
    managers->AddComponent<EventManager>();
    // The language as the game's own start takes it, the platform's and then the saved options': the message
    // tables load in the player's language.
    ConfigManager::Instance().SetLanguageFromPlatform(
        managers->AddComponent<PlatformService>()->GetGameLanguage());
    OptionsFile::Instance().Load();
    messages->Reset();
    eng::GameObject* root = eng::GameObject::Create("DeveloperScene");
    auto* entry = root->AddComponent<DebugSceneEntry>();
    entry->panel =
        eng::Ref<DebugScenePanel>(CreateChild(root, "Panel", true)->AddComponent<DebugScenePanel>());
}

void BootScenes::BuildFirstScene() {
    eng::GameObject* canvas = eng::GameObject::CreateUI("BootCanvas");
    eng::GameObject* cover = CreateChild(canvas, "ScreenCover", true);
    eng::Image* image = cover->AddComponent<eng::Image>();
    auto* fader = cover->AddComponent<UiFader>();
    fader->graphic = image;
    AddUiRoots(canvas);
    AddPromptLabel(canvas);

    eng::GameObject* managers = eng::GameObject::Create("Managers");
    managers->AddComponent<PlatformService>();
    managers->AddComponent<AchievementTracker>();
    managers->AddComponent<AssetLoader>();
    managers->AddComponent<MasterData>();
    managers->AddComponent<MessageTable>();
    managers->AddComponent<FontManager>();
    managers->AddComponent<EventManager>();
    // The screen tint the event scripts fade, under the event manager's object; hidden until one shows it.
    eng::GameObject* tint = CreateChild(managers, "ScreenTint", false);
    tint->AddComponent<ScreenTintOverlay>();
    tint->SetActive(false);
    // The colour-fade filter the screen-colour command tints the screen with, likewise hidden until shown.
    eng::GameObject* screenColor = CreateChild(managers, "ScreenColorFilter", false);
    screenColor->SetActive(false);
    FieldFilterPrefabs::BuildColorFilter(screenColor);
    // The field popup the event commands open.
    managers->AddComponent<ShakeController>()->Initialize();
    managers->AddComponent<InputManager>();
    // The pad side of the action queries: the pad's controls read through the scene's input-action set.
    auto* padActions = managers->AddComponent<eng::InputActionSet>();
    PadConfig::AddDefaultActions(*padActions);
    managers->AddComponent<PadConfig>()->inputActions = padActions;
    // Tells keyboard-and-mouse from the pad as the player switches, for the button help and the cursor.
    managers->AddComponent<InputDeviceWatcher>();
    managers->AddComponent<PointerInput>();
    // The UI's pointer events (down, up, click) from the mouse and the touches.
    managers->AddComponent<eng::PointerEventModule>();
    managers->AddComponent<TextInputService>();
    managers->AddComponent<InputModeState>();
    managers->AddComponent<CloudSaveSync>();
    managers->AddComponent<WebClient>();
    AddCameras(managers);

    // The sound engine's configuration is a reference the first scene holds, so it is read with the scene.
    eng::GameObject* sound = AddSound(SoundConfiguration());

    // The full-screen image's material: the screen effect and the screen manager share it.
    eng::Material* screenMaterial = eng::Material::Create("ScreenImage");
    ScreenEffect::SetMaterial(screenMaterial);
    ScreenManager::Instance().SetCompositeMaterial(screenMaterial);
    // The screen overlay over the composite picture: hidden until a screen shows it.
    eng::GameObject* overlay = CreateChild(canvas, "ScreenOverlay", true);
    eng::RawImage* overlayImage = overlay->AddComponent<eng::RawImage>();
    overlayImage->set_material(eng::Material::Create("ScreenOverlay"));
    overlay->SetActive(false);
    ScreenOverlay::Instance().Bind(overlayImage);
    // Saves carry a picture of the screen.
    FieldThumbnail::Install();

    eng::GameObject* boot = eng::GameObject::Create("Boot");
    boot->SetActive(false);
    auto* controller = boot->AddComponent<BootController>();
    controller->keptObjectA = managers;
    controller->keptObjectB = canvas;
    controller->keptObjectC = sound;
    controller->keptObjectD = boot;
    boot->SetActive(true);
}

eng::GameObject* BootScenes::AddDebugOverlay() {
    eng::GameObject* canvas = eng::GameObject::CreateUI("DebugOverlay");
    auto* overlay = canvas->AddComponent<DebugOverlay>();
    canvas->AddComponent<DebugOverlayToggle>();
    eng::GameObject* root = CreateChild(canvas, "Root", true);
    overlay->root = root;
    overlay->fpsText = CreateChild(root, "FrameRate", true)->AddComponent<eng::Text>();
    overlay->memoryText = CreateChild(root, "Memory", true)->AddComponent<eng::Text>();
    // The memory read-out is its own frame: the menu's memory toggle hides it.
    overlay->memoryFrame = overlay->memoryText;
    eng::GameObject* limit = CreateChild(root, "TimeLimit", true);
    overlay->timeLimitDisplay = limit->AddComponent<TimeLimitDisplay>();
    overlay->timeLimitDisplay->text = limit->AddComponent<eng::Text>();
    eng::GameObject* log = CreateChild(root, "BattleLog", true);
    overlay->battleLog = log->AddComponent<LogListView>();
    overlay->battleLog->scrollRect = log->AddComponent<eng::ScrollRect>();
    overlay->battleLog->text = CreateChild(log, "Text", true)->AddComponent<eng::Text>();
    overlay->battleLog->copyButton = CreateChild(log, "Copy", true)->AddComponent<eng::Button>();
    // Its paged menu, opened by the developer's second chord.
    DebugOverlayMenus::Build(*overlay, canvas);
    // Every battle from now on hands its log lines to the overlay's view.
    BattleDebugLog::Install();
    // Hidden until the developer's gesture shows it.
    root->SetActive(false);
    eng::Object::DontDestroyOnLoad(canvas);
    return canvas;
}

eng::GameObject* BootScenes::AddSound(eng::TextAsset* configuration) {
    eng::GameObject* sound = eng::GameObject::Create("Sound");
    // Inactive while it is put together, so that the sound engine wakes with its configuration set.
    sound->SetActive(false);
    sound->AddComponent<SoundEngine>()->configurationAsset = configuration;
    sound->AddComponent<SoundBankRegistry>();
    sound->AddComponent<SoundManager>();
    sound->SetActive(true);
    return sound;
}

}  // namespace game

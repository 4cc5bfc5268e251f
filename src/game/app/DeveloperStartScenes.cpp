/*
 * Assembles in code the object trees of a debug launcher and of three test scenes, for checking
 * messages, previewing effects and testing calculations. RegisterAll hands the scene catalog one
 * builder per scene name. Each builder creates the shared managers first, then its canvas and
 * widgets, and near the end a root component that holds the wired parts. The launcher goes into an
 * object its caller supplies and creates no managers. Master records are read through lambdas
 * stored on the panels, so the tables are queried when a panel asks, not while the scene is being
 * put together.
 */
#include "game/app/DeveloperStartScenes.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/BootController.h"
#include "game/app/BootScenes.h"
#include "game/app/MessageCheckEntry.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/SamplePrefabs.h"
#include "game/app/UiChild.h"
#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/debug/CalcTestPanels.h"
#include "game/battle/debug/CalcTestScreen.h"
#include "game/battle/effects/EffectPreviewController.h"
#include "game/battle/effects/EffectPreviewList.h"
#include "game/battle/effects/EffectPreviewPanels.h"
#include "game/battle/effects/EffectPreviewScene.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/units/EnemyUnitView.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/ShakeController.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/CameraTextureBinder.h"
#include "game/field/actors/ScreenManager.h"
#include "game/menu/title/DebugLauncher.h"
#include "game/state/save/OptionsFile.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/debug/ButtonListView.h"
#include "game/ui/debug/LogListView.h"
#include "game/ui/debug/MessageCheckPage.h"
#include "game/ui/debug/MessageCheckerView.h"
#include "game/ui/debug/MessageKeyChecker.h"
#include "game/ui/debug/MessageKeyRow.h"
#include "game/ui/debug/MessageKeyRowView.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/widgets/FontApplier.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {

// The cast gives null for an object whose transform is not a RectTransform. Callers here use the
// result without a check, so pass only objects laid out as UI, such as those UiChild makes.
eng::RectTransform* StartRect(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

// The managers both start scenes share; the language as the game's own start takes it (the platform's,
// then the saved options'), so the message tables load in the player's language.
eng::GameObject* AddStartManagers() {
    // Each of the three scene builders calls this before creating anything else. The object is
    // returned so that a builder can add managers of its own: the effect preview adds the shake
    // controller and the cameras, the calculation test adds the event manager.
    eng::GameObject* managers = eng::GameObject::Create("Managers");
    managers->AddComponent<AssetLoader>();
    managers->AddComponent<MasterData>();
    managers->AddComponent<MessageTable>();
    managers->AddComponent<FontManager>();
    managers->AddComponent<InputManager>();
    managers->AddComponent<eng::PointerEventModule>();
    ConfigManager::Instance().SetLanguageFromPlatform(
        managers->AddComponent<PlatformService>()->GetGameLanguage());
    // Has to stay after the platform call. The later of the two settles the language, so swapping
    // them would let the platform's choice replace the one the player saved.
    OptionsFile::Instance().Load();
    return managers;
}

// One key row: its picture takes the clicks, its label (in the current language's font) takes none.
eng::RectTransform* BuildKeyRow(eng::GameObject* parent) {
    // The picture, view, button and row component all sit on the one object, while the text and
    // its font component sit on the child. The same builder makes the pooled rows of the list and
    // the template row of the page, so a change here reaches both and they stay alike.
    eng::GameObject* object = UiChild(parent, "KeyRow");
    StartRect(object)->set_sizeDelta({static_cast<float>(DeveloperStartScenes::kKeyRowWidth),
                                      static_cast<float>(DeveloperStartScenes::kKeyRowHeight)});
    object->AddComponent<eng::Image>();
    auto* view = object->AddComponent<MessageKeyRowView>();
    view->root = object;
    view->button = object->AddComponent<eng::Button>();
    view->selectionTarget = view->button;
    eng::GameObject* label = UiChild(object, "Label");
    view->label = label->AddComponent<eng::Text>();
    // The label lies over the row's picture. If it took pointer hits, it would catch clicks meant
    // for the button's picture below it.
    view->label->set_raycastTarget(false);
    auto* row = object->AddComponent<MessageKeyRow>();
    row->rowView = view;
    row->fontAdapter = label->AddComponent<FontApplier>();
    return StartRect(object);
}

// Builds the list's frame from the shape, then fills its pool with finished rows. The rows are
// parented to the list's content object, not to the list itself, so that they move with the
// content when it scrolls.
RecyclingListView* BuildKeyList(eng::GameObject* parent) {
    RecyclingListShape shape;
    shape.rows = DeveloperStartScenes::kKeyRowsShown;
    shape.rowPitch = DeveloperStartScenes::kKeyRowHeight;
    shape.columnPitch = DeveloperStartScenes::kKeyRowWidth;
    // Five more rows than are shown at once: if 10 were shown, the shape would ask for 15. The
    // number of keys plays no part, since the pool is sized by what is visible.
    shape.poolSize = DeveloperStartScenes::kKeyRowsShown + 5;
    shape.width = static_cast<float>(DeveloperStartScenes::kKeyRowWidth);
    RecyclingListView* view = BuildRecyclingList(parent, "Keys", shape);
    // Counts by the pool size of the built view rather than by the constant, so the rows made
    // match what the list itself holds as its size.
    for (int i = 0; i < view->poolSize; ++i)
        view->rows.emplace_back(BuildKeyRow(view->content->gameObject()));
    return view;
}

// A button of the launcher: its picture takes the clicks.
eng::Button* LauncherButton(eng::GameObject* parent, const std::string& name, int column) {
    // Columns count from 0 and all buttons share one height position, so the launcher's buttons
    // form a single line.
    eng::GameObject* object = UiChild(parent, name);
    StartRect(object)->set_sizeDelta({static_cast<float>(DeveloperStartScenes::kLauncherButtonWidth),
                                      static_cast<float>(DeveloperStartScenes::kLauncherButtonHeight)});
    // The step between columns equals the button width, which leaves no gap. With a start of 50
    // and a width of 200, column 0 would be placed at 50 and column 1 at 250.
    object->transform()->set_localPosition(
        {static_cast<float>(DeveloperStartScenes::kLauncherButtonsX +
                            column * DeveloperStartScenes::kLauncherButtonWidth),
         static_cast<float>(DeveloperStartScenes::kLauncherButtonsY), 0.0f});
    object->AddComponent<eng::Image>();
    eng::GameObject* label = UiChild(object, "Label");
    auto* text = label->AddComponent<eng::Text>();
    text->set_text(name);
    text->set_raycastTarget(false);
    return object->AddComponent<eng::Button>();
}

// A labelled button of the calculation test screen.
eng::Button* CalcTestButton(eng::GameObject* parent, const std::string& name) {
    // Unlike the launcher's button this one gets no size or position, and the name serves both as
    // the object's name and as the visible caption. Renaming a button therefore changes what the
    // user reads.
    eng::GameObject* object = UiChild(parent, name);
    object->AddComponent<eng::Image>();
    auto* text = UiChild(object, "Label")->AddComponent<eng::Text>();
    text->set_text(name);
    text->set_raycastTarget(false);
    return object->AddComponent<eng::Button>();
}

ButtonListView* CalcTestList(eng::GameObject* parent, const std::string& name) {
    return UiChild(parent, name)->AddComponent<ButtonListView>();
}

}  // namespace

// Returns the flag itself by reference, so one function serves to read it and to set it. It is
// false until someone sets it.
bool& DeveloperStartScenes::LauncherInPlaceOfTitle() {
    static bool asked = false;
    // The flag outlives any one run of the game, so it is put back to false with the other
    // statics; otherwise a request from an earlier run would carry over. The lambda needs no
    // capture because the flag has static storage.
    ENG_REGISTER_STATIC_RESET([] { asked = false; });
    return asked;
}

void DeveloperStartScenes::BuildLauncher(eng::GameObject* root) {
    // Inactive while it is put together, so that the launcher starts with its parts set.
    root->SetActive(false);
    auto* launcher = root->AddComponent<DebugLauncher>();
    eng::GameObject* canvas = UiChild(root, "LauncherCanvas");
    launcher->canvas = canvas->AddComponent<eng::Canvas>();
    launcher->settingsFolder = eng::Application::persistentDataPath();
    launcher->startPanel = UiChild(canvas, "StartPanel");
    launcher->listArea = UiChild(canvas, "ListArea");
    // Hangs under the list area and not directly under the canvas, so switching the area on or off
    // takes the dropdown with it.
    launcher->list = UiChild(launcher->listArea.get(), "Entries")->AddComponent<eng::Dropdown>();
    launcher->idInput = UiChild(canvas, "Id")->AddComponent<eng::InputField>();
    launcher->nameInput = UiChild(canvas, "Name")->AddComponent<eng::InputField>();
    launcher->memoInput = UiChild(canvas, "Memo")->AddComponent<eng::InputField>();
    launcher->numberInput = UiChild(canvas, "Number")->AddComponent<eng::InputField>();
    launcher->toggle = UiChild(canvas, "Toggle")->AddComponent<eng::Toggle>();
    launcher->statusText = UiChild(canvas, "Status")->AddComponent<eng::Text>();
    launcher->buttonGroup = UiChild(canvas, "Buttons");
    // The click handlers keep this reference by value and test it before each call. A click that
    // arrives after the launcher has been destroyed then does nothing, where a plain pointer would
    // dangle.
    eng::Ref<DebugLauncher> owner = launcher;
    LauncherButton(launcher->buttonGroup.get(), "Start", 0)->onClick.AddListener([owner] {
        if (owner)
            owner->StartGame();
    });
    LauncherButton(launcher->buttonGroup.get(), "Save", 1)->onClick.AddListener([owner] {
        if (owner)
            owner->SaveSettings();
    });
    // Must remain the last step: anything assigned after it would come too late for the launcher's
    // start.
    root->SetActive(true);
}

// Each entry ties a scene name to its builder and ignores the scene it is given, since the
// builders create their objects themselves. The launcher has no entry, because it needs a root
// object from its caller.
void DeveloperStartScenes::RegisterAll() {
    eng::SceneCatalog::Register(kMessageCheckScene, [](eng::Scene) { BuildMessageCheckScene(); });
    eng::SceneCatalog::Register(kEffectPreviewScene, [](eng::Scene) { BuildEffectPreviewScene(); });
    eng::SceneCatalog::Register(kCalcTestScene, [](eng::Scene) { BuildCalcTestScene(); });
}

// Puts two things on one canvas: a message window, and a page holding a filter field, a key list
// and two panels. The page, its checker and its view are chained by fields: page to checker,
// checker to view, view to list and panels.
void DeveloperStartScenes::BuildMessageCheckScene() {
    AddStartManagers();
    eng::GameObject* canvas = eng::GameObject::CreateUI("MessageCheckCanvas");
    canvas->AddComponent<eng::Canvas>();

    // The message window on its two layers, as the game's UI roots have it.
    eng::GameObject* windowObject = UiChild(canvas, "MessageWindow");
    auto* window = windowObject->AddComponent<MessageWindow>();
    eng::GameObject* layerA = UiChild(windowObject, "MessageLayerA");
    window->layerAParent = layerA->transform();
    // Layer A has two roles, as a parent for window content and as the reference for layout, so it
    // has to be a UI object with a rectangle.
    window->layoutReference = StartRect(layerA);
    window->layerBParent = UiChild(windowObject, "MessageLayerB")->transform();

    eng::GameObject* pageObject = UiChild(canvas, "MessageCheckPage");
    // Switched off before its components are added, so that none of them starts with empty fields.
    // This function does not switch it on again; the page is handed over inactive to the entry
    // component at the end.
    pageObject->SetActive(false);
    auto* page = pageObject->AddComponent<MessageCheckPage>();
    page->filterField = UiChild(pageObject, "Filter")->AddComponent<eng::InputField>();
    auto* checker = pageObject->AddComponent<MessageKeyChecker>();
    auto* view = pageObject->AddComponent<MessageCheckerView>();
    view->root = pageObject;
    view->listView = BuildKeyList(pageObject);
    view->panelA = UiChild(pageObject, "PanelA");
    view->panelB = UiChild(pageObject, "PanelB");
    checker->view = view;
    page->checker = checker;
    // The row a made row copies; it stays hidden.
    eng::GameObject* prefab = BuildKeyRow(pageObject)->gameObject();
    // Comes from the same builder as the pooled rows, but its parent is the page and it is not in
    // the list's rows, so the list does not treat it as one of its own.
    prefab->SetActive(false);
    page->rowPrefab = prefab;

    // The entry sits on an object of its own, outside the page. On the page it would be inactive
    // too and could not start.
    eng::GameObject::Create("MessageCheck")->AddComponent<MessageCheckEntry>()->page = page;
}

// Sets up sound, screen material and cameras, then a stage with the controller, a canvas with the
// effect list, and four layer pictures. The list and the controller meet only through the
// effectSource lambda; the root component receives both.
void DeveloperStartScenes::BuildEffectPreviewScene() {
    eng::GameObject* managers = AddStartManagers();
    // The sound engine with the game's configuration, its bank registry and the sound manager.
    BootScenes::AddSound(eng::Engine::Current().assets().LoadText(BootScenes::kSoundConfiguration));
    managers->AddComponent<ShakeController>();
    // The screen manager's composite picture, which its display modes switch between the layers.
    eng::Material* screenMaterial = eng::Material::Create("ScreenImage");
    ScreenEffect::SetMaterial(screenMaterial);
    // The same material goes to the screen effect and to the screen manager, so both address one
    // composite picture.
    ScreenManager::Instance().SetCompositeMaterial(screenMaterial);
    auto* cameras = managers->AddComponent<CameraManager>();
    // The order of adding fixes each camera's entry number: Camera0 is entry 0. The layer pictures
    // further down rely on entries 6 to 9, so there must be at least ten cameras and their order
    // must not change.
    for (int i = 0; i < kCameraEntries; ++i)
        cameras->cameras.emplace_back(
            UiChild(managers, "Camera" + std::to_string(i))->AddComponent<eng::Camera>());

    eng::GameObject* stage = eng::GameObject::Create("EffectPreviewStage");
    auto* controller = stage->AddComponent<EffectPreviewController>();
    controller->effectParent = eng::GameObject::Create("Effects")->transform();
    controller->effectParent->SetParent(stage->transform(), false);
    controller->unitParent = eng::GameObject::Create("Units")->transform();
    controller->unitParent->SetParent(stage->transform(), false);
    controller->stopwatch = stage->AddComponent<PreviewStopwatch>();
    auto* results = stage->AddComponent<PreviewResultPanel>();
    results->Setup();
    controller->resultDisplay = results;
    // The foes are the targets: every one of them.
    controller->targetAll = true;
    // A unit counts as a foe when it carries an enemy view component; its name or parent is not
    // looked at. Both filters of the controller get this same test.
    const auto isFoe = [](const eng::GameObject& unit) {
        return unit.GetComponent<EnemyUnitView>() != nullptr;
    };
    controller->targetFilter = isFoe;
    controller->secondFilter = isFoe;

    eng::GameObject* canvas = eng::GameObject::CreateUI("EffectPreviewCanvas");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* listObject = UiChild(canvas, "EffectList");
    auto* list = listObject->AddComponent<EffectListLoader>();
    eng::GameObject* prefab = UiChild(listObject, "EffectButtons");
    auto* slots = prefab->AddComponent<EffectButtonSlots>();
    // Buttons and labels are filled in step, so index i in one list belongs to index i in the
    // other. Adding to only one of them would put captions on the wrong buttons.
    for (int i = 0; i < kEffectListButtons; ++i) {
        eng::GameObject* button = UiChild(prefab, "EffectButton");
        slots->buttons.emplace_back(button->AddComponent<eng::Button>());
        slots->labels.emplace_back(UiChild(button, "Label")->AddComponent<eng::Text>());
    }
    prefab->SetActive(false);
    list->list.buttonPrefab = prefab;
    // A sibling of the hidden template rather than its child, since anything placed under the
    // template would be hidden along with it.
    list->list.parent = UiChild(listObject, "Buttons")->transform();
    // The sample's tables: every battle effect record; no second table.
    list->tableA = [] {
        std::vector<const MasterRecord*> records;
        // A table that is not there gives a null pointer, and the result is then an empty list.
        // The pointers collected refer to records owned by the master data, so they are valid only
        // as long as that table stays in place.
        if (const auto* all = MasterData::Instance()->GetAll<Table44Record>())
            for (const Table44Record& record : *all)
                records.push_back(&record);
        return records;
    };
    // The list may go before the stage: then nothing is offered.
    controller->effectSource = [list = eng::Ref<EffectListLoader>(list)](
                                   bool alternate) -> std::optional<EffectPreviewController::PreviewEffect> {
        if (!list)
            return std::nullopt;
        const EffectListLoader::LoadedEntry entry = list->TakeLoadedEntry(alternate);
        // An entry without an asset is dropped whole, its values and id included. The controller
        // thus receives either an effect with an asset or nothing, and never has to deal with a
        // half-filled one.
        if (!entry.asset)
            return std::nullopt;
        return EffectPreviewController::PreviewEffect{entry.asset, entry.valueA, entry.valueB, entry.id};
    };

    auto* root = eng::GameObject::Create("EffectPreview")->AddComponent<EffectPreviewScene>();
    // The stage's four layer pictures: each shows the render texture camera entry 6 + i draws into, which
    // the boot binds once the data is in.
    eng::GameObject* layers = eng::GameObject::Create("EffectPreviewLayers");
    auto* binder = layers->AddComponent<CameraTextureBinder>();
    // The position in the binder's renderers decides which camera a layer shows: layer 0 goes with
    // entry 6, layer 3 with entry 9. The layers must be added in this order.
    for (int i = 0; i < CameraTextureBinder::kBoundCount; ++i) {
        eng::GameObject* layer = eng::GameObject::Create("Layer" + std::to_string(i));
        layer->transform()->SetParent(layers->transform(), false);
        // Every layer has a material of its own because the texture is set on the material. With
        // one shared material, all the layers would show whichever texture was set last.
        eng::Material* material = eng::Material::Create("PreviewLayer" + std::to_string(i));
        material->SetTexture("_MainTex", eng::RenderTexture::Create(kLayerTextureWidth, kLayerTextureHeight,
                                                                    "PreviewLayer" + std::to_string(i)));
        auto* renderer = layer->AddComponent<eng::MeshRenderer>();
        renderer->set_sharedMaterial(material);
        binder->renderers.emplace_back(renderer);
    }
    root->rendererList = binder;
    root->controller = controller;
    root->effectList = list;
    // Only stored here. The battle prefabs are registered when the scene calls this back, not
    // while its objects are being built.
    root->onRegistryLoaded = [] { SamplePrefabs::RegisterBattle(); };
    // The sample's party: its four characters.
    root->partyCharacterIds = {1, 2, 3, 4};
}

// Builds one screen with a line log, a character panel, a monster panel, a command picker and the
// run controls. Each panel is wired completely and then assigned to the screen, and the screen
// goes to the root component last.
void DeveloperStartScenes::BuildCalcTestScene() {
    eng::GameObject* managers = AddStartManagers();
    managers->AddComponent<EventManager>();
    // The effect handlers' classes, as the game's start offers them: the game's build variant, the battle's
    // implementation classes and the variant's task factory.
    BootController::SelectGameVariant();
    // These registrations come before the screen and its root component are created, so the
    // handlers' classes can already be found when a calculation first asks for them.
    BattleImplementations::Register();
    BattleActionTaskFactory::Register();

    eng::GameObject* canvas = eng::GameObject::CreateUI("CalcTestCanvas");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* screenObject = UiChild(canvas, "CalcTestScreen");
    auto* screen = screenObject->AddComponent<CalcTestScreen>();

    // The lines: the statistics and both status dumps.
    eng::GameObject* log = UiChild(screenObject, "Lines");
    // One log serves both the character and the monster panel, which each get it as their
    // lineView, so it has to be built before them. Their output lands in the same place.
    auto* lines = log->AddComponent<LogListView>();
    lines->scrollRect = log->AddComponent<eng::ScrollRect>();
    lines->text = UiChild(log, "Text")->AddComponent<eng::Text>();
    lines->copyButton = CalcTestButton(log, "Copy lines");

    eng::GameObject* characterObject = UiChild(screenObject, "Character");
    auto* character = characterObject->AddComponent<CharacterBuildPanel>();
    character->characterField = UiChild(characterObject, "CharacterId")->AddComponent<eng::InputField>();
    character->jobField = UiChild(characterObject, "JobId")->AddComponent<eng::InputField>();
    character->levelField = UiChild(characterObject, "Level")->AddComponent<eng::InputField>();
    character->buildButton = CalcTestButton(characterObject, "Build");
    character->message = UiChild(characterObject, "Message")->AddComponent<eng::Text>();
    character->lineView = lines;
    eng::GameObject* slotsObject = UiChild(characterObject, "Slots");
    auto* slots = slotsObject->AddComponent<CategoryBrowserPanel>();
    // Categories count from 1 while the button list counts from 0, so category 1 is at index 0 and
    // the button at index i stands for category i + 1. The captions show the category number.
    for (std::int32_t category = 1; category <= CategoryBrowserPanel::kSlots; ++category)
        slots->categoryButtons.emplace_back(CalcTestButton(slotsObject, "Slot " + std::to_string(category)));
    slots->list = CalcTestList(slotsObject, "SlotEntries");
    character->slotChoice = slots;
    screen->characterPanel = character;

    eng::GameObject* monsterObject = UiChild(screenObject, "Monster");
    auto* monster = monsterObject->AddComponent<MonsterStatusPanel>();
    monster->openButton = CalcTestButton(monsterObject, "Monster");
    monster->label = UiChild(monsterObject, "Chosen")->AddComponent<eng::Text>();
    monster->list = CalcTestList(monsterObject, "Monsters");
    monster->lineView = lines;
    // The sample's monsters that have a name.
    monster->filter = [](const MasterRecord& record) {
        // The column count is tested first, so the first string is never asked of a record that
        // has no string columns. Such a record is left out, as is one whose first string is empty.
        return record.StringColumnCount() > 0 && !record.GetString(0).empty();
    };
    screen->monsterPanel = monster;

    eng::GameObject* commandObject = UiChild(screenObject, "Command");
    // The monster panel is given just a filter, but this picker is general and needs its record
    // source as well. The source supplies all abilities and the filter then narrows them, so the
    // two can be changed separately.
    auto* command = commandObject->AddComponent<RecordPickerPanel>();
    command->openButton = CalcTestButton(commandObject, "Command");
    command->label = UiChild(commandObject, "Chosen")->AddComponent<eng::Text>();
    command->list = CalcTestList(commandObject, "Commands");
    command->records = [] {
        std::vector<const MasterRecord*> records;
        // With no ability table the picker gets an empty list rather than an error. As in the
        // effect list, the pointers are borrowed from the master data.
        if (const auto* all = MasterData::Instance()->GetAll<AbilityRecord>())
            for (const AbilityRecord& record : *all)
                records.push_back(&record);
        return records;
    };
    // The abilities whose effects a handler computes: those with an effect set.
    command->filter = [](const MasterRecord& record) { return ActionTaskProvider::SetIdOf(&record) != 0; };
    screen->commandPicker = command;

    screen->countField = UiChild(screenObject, "Count")->AddComponent<eng::InputField>();
    screen->countWarning = UiChild(screenObject, "CountWarning")->AddComponent<eng::Text>();
    // No click handlers are attached here, in contrast to the launcher's buttons; the screen
    // receives the buttons as fields.
    screen->forwardButton = CalcTestButton(screenObject, "Run");
    screen->reverseButton = CalcTestButton(screenObject, "Run reversed");
    screen->copyButton = CalcTestButton(screenObject, "Copy report");

    auto* root = eng::GameObject::Create("CalcTest")->AddComponent<CalcTestScene>();
    root->screen = screen;
    // Stored for the scene to call once its providers are installed. Calling it directly here
    // would put the fallback in before that step.
    root->onProvidersInstalled = [] { BootController::InstallMemberRulesFallback(); };
}

}  // namespace game

#include "game/app/DeveloperStartScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/MessageCheckEntry.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/UiChild.h"
#include "game/data/master/MasterData.h"
#include "game/menu/title/DebugLauncher.h"
#include "game/state/save/OptionsFile.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/PlatformService.h"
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

eng::RectTransform* StartRect(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

// The managers both start scenes share; the language as the game's own start takes it (the platform's,
// then the saved options'), so the message tables load in the player's language.
eng::GameObject* AddStartManagers() {
    eng::GameObject* managers = eng::GameObject::Create("Managers");
    managers->AddComponent<AssetLoader>();
    managers->AddComponent<MasterData>();
    managers->AddComponent<MessageTable>();
    managers->AddComponent<FontManager>();
    managers->AddComponent<InputManager>();
    managers->AddComponent<eng::PointerEventModule>();
    ConfigManager::Instance().SetLanguageFromPlatform(
        managers->AddComponent<PlatformService>()->GetGameLanguage());
    OptionsFile::Instance().Load();
    return managers;
}

// One key row: its picture takes the clicks, its label (in the current language's font) takes none.
eng::RectTransform* BuildKeyRow(eng::GameObject* parent) {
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
    view->label->set_raycastTarget(false);
    auto* row = object->AddComponent<MessageKeyRow>();
    row->rowView = view;
    row->fontAdapter = label->AddComponent<FontApplier>();
    return StartRect(object);
}

RecyclingListView* BuildKeyList(eng::GameObject* parent) {
    RecyclingListShape shape;
    shape.rows = DeveloperStartScenes::kKeyRowsShown;
    shape.rowPitch = DeveloperStartScenes::kKeyRowHeight;
    shape.columnPitch = DeveloperStartScenes::kKeyRowWidth;
    shape.poolSize = DeveloperStartScenes::kKeyRowsShown + 5;
    shape.width = static_cast<float>(DeveloperStartScenes::kKeyRowWidth);
    RecyclingListView* view = BuildRecyclingList(parent, "Keys", shape);
    for (int i = 0; i < view->poolSize; ++i)
        view->rows.emplace_back(BuildKeyRow(view->content->gameObject()));
    return view;
}

// A button of the launcher: its picture takes the clicks.
eng::Button* LauncherButton(eng::GameObject* parent, const std::string& name, int column) {
    eng::GameObject* object = UiChild(parent, name);
    StartRect(object)->set_sizeDelta({static_cast<float>(DeveloperStartScenes::kLauncherButtonWidth),
                                      static_cast<float>(DeveloperStartScenes::kLauncherButtonHeight)});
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

}  // namespace

bool& DeveloperStartScenes::LauncherInPlaceOfTitle() {
    static bool asked = false;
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
    launcher->list = UiChild(launcher->listArea.get(), "Entries")->AddComponent<eng::Dropdown>();
    launcher->idInput = UiChild(canvas, "Id")->AddComponent<eng::InputField>();
    launcher->nameInput = UiChild(canvas, "Name")->AddComponent<eng::InputField>();
    launcher->memoInput = UiChild(canvas, "Memo")->AddComponent<eng::InputField>();
    launcher->numberInput = UiChild(canvas, "Number")->AddComponent<eng::InputField>();
    launcher->toggle = UiChild(canvas, "Toggle")->AddComponent<eng::Toggle>();
    launcher->statusText = UiChild(canvas, "Status")->AddComponent<eng::Text>();
    launcher->buttonGroup = UiChild(canvas, "Buttons");
    eng::Ref<DebugLauncher> owner = launcher;
    LauncherButton(launcher->buttonGroup.get(), "Start", 0)->onClick.AddListener([owner] {
        if (owner)
            owner->StartGame();
    });
    LauncherButton(launcher->buttonGroup.get(), "Save", 1)->onClick.AddListener([owner] {
        if (owner)
            owner->SaveSettings();
    });
    root->SetActive(true);
}

void DeveloperStartScenes::RegisterAll() {
    eng::SceneCatalog::Register(kMessageCheckScene, [](eng::Scene) { BuildMessageCheckScene(); });
}

void DeveloperStartScenes::BuildMessageCheckScene() {
    AddStartManagers();
    eng::GameObject* canvas = eng::GameObject::CreateUI("MessageCheckCanvas");
    canvas->AddComponent<eng::Canvas>();

    // The message window on its two layers, as the game's UI roots have it.
    eng::GameObject* windowObject = UiChild(canvas, "MessageWindow");
    auto* window = windowObject->AddComponent<MessageWindow>();
    eng::GameObject* layerA = UiChild(windowObject, "MessageLayerA");
    window->layerAParent = layerA->transform();
    window->layoutReference = StartRect(layerA);
    window->layerBParent = UiChild(windowObject, "MessageLayerB")->transform();

    eng::GameObject* pageObject = UiChild(canvas, "MessageCheckPage");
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
    prefab->SetActive(false);
    page->rowPrefab = prefab;

    eng::GameObject::Create("MessageCheck")->AddComponent<MessageCheckEntry>()->page = page;
}

}  // namespace game

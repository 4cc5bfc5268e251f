#include "game/app/SampleGroupedTitlePrefabs.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/SamplePointerMenuPrefab.h"
#include "game/app/SampleTitleLauncher.h"
#include "game/app/UiChild.h"
#include "game/menu/items/TextLinesViewer.h"
#include "game/menu/popups/DisplayFilterPage.h"
#include "game/menu/popups/DisplayFilterPageView.h"
#include "game/menu/popups/GroupedTitleMenu.h"
#include "game/menu/popups/GroupedTitleMenuParts.h"
#include "game/menu/popups/LanguageOptionRow.h"
#include "game/menu/popups/LanguagePage.h"
#include "game/menu/popups/LanguagePageView.h"
#include "game/menu/popups/SettingsPanel.h"
#include "game/menu/popups/SettingsPanelView.h"
#include "game/menu/popups/TitleCommandButton.h"
#include "game/menu/popups/TitleCommandList.h"
#include "game/menu/popups/TwoChoicePanel.h"
#include "game/menu/save/WebPagePopup.h"
#include "game/menu/save/WebViewPanel.h"
#include "game/menu/title/NewGameStartController.h"
#include "game/menu/title/TitleMenu.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {

constexpr float kTitleButtonWidth = 300.0f;
constexpr float kTitleButtonHeight = 50.0f;
// The press-any-button face: the whole title canvas and more.
constexpr float kTitleFaceSize = 4000.0f;
constexpr float kLauncherCloseY = 300.0f;
constexpr float kNoticeCloseY = 200.0f;
constexpr float kNewsButtonX = 1700.0f;
constexpr float kNewsButtonY = 1000.0f;
// The store link on the face's top left: clear of the command column, the side pages and the notice's
// buttons.
constexpr float kLinkButtonX = 220.0f;
constexpr float kLinkButtonY = 1000.0f;
// The sample's store page, the same for every platform kind.
constexpr const char* kStoreAddress = "https://store.kestrel-game.example/kestrel";
constexpr const char* kLauncherCloseKey = "menu.command.close";

LabeledButton* MakeTitleLinkButton(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = UiChild(parent, name);
    auto* labeled = object->AddComponent<LabeledButton>();
    labeled->button = object->AddComponent<eng::Button>();
    labeled->label = UiChild(object, "Label")->AddComponent<eng::Text>();
    return labeled;
}

// A button whose face takes the pointer at (x, y).
LabeledButton* MakeGroupedTitleButton(eng::GameObject* parent, const char* name, float x, float y) {
    LabeledButton* button = MakeTitleLinkButton(parent, name);
    button->gameObject()->AddComponent<eng::Image>();
    PlaceUiObject(button->gameObject(), x, y, kTitleButtonWidth, kTitleButtonHeight);
    return button;
}

// The language page: a row for each language of the sample's texts (English, German) from (600, 700) down,
// its decide button at (600, 400) and its back button at (600, 340).
LanguagePage* BuildGroupedLanguagePage(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "LanguagePage");
    auto* view = object->AddComponent<LanguagePageView>();
    view->firstLabel = UiChild(object, "First")->AddComponent<eng::Text>();
    view->secondLabel = UiChild(object, "Second")->AddComponent<eng::Text>();
    view->decideButton = MakeGroupedTitleButton(object, "Decide", 600.0f, 400.0f);
    view->backButton = MakeGroupedTitleButton(object, "Back", 600.0f, 340.0f);
    view->cursorParent = UiChild(object, "CursorParent");
    auto* page = object->AddComponent<LanguagePage>();
    page->view = view;
    float y = SampleGroupedTitlePrefabs::kFirstCommandY;
    for (const LanguageId id : {LanguageId::English, LanguageId::German}) {
        eng::GameObject* rowObject = UiChild(object, "Row");
        rowObject->AddComponent<eng::Image>();
        PlaceUiObject(rowObject, 600.0f, y, kTitleButtonWidth, kTitleButtonHeight);
        y -= SampleGroupedTitlePrefabs::kCommandPitch;
        auto* row = rowObject->AddComponent<LanguageOptionRow>();
        row->label = UiChild(rowObject, "Label")->AddComponent<eng::Text>();
        row->button = rowObject->AddComponent<eng::Button>();
        row->cursorTarget = UiChild(rowObject, "Target");
        row->languageId = static_cast<std::int32_t>(id);
        page->rows.emplace_back(row);
    }
    return page;
}

// The display filter page: its two choices at (1300, 700) and (1300, 640), its decide button at (1300, 400)
// and its back button at (1300, 340).
DisplayFilterPage* BuildGroupedFilterPage(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "FilterPage");
    auto* view = object->AddComponent<DisplayFilterPageView>();
    view->firstLabel = UiChild(object, "First")->AddComponent<eng::Text>();
    view->secondLabel = UiChild(object, "Second")->AddComponent<eng::Text>();
    view->decideButton = MakeGroupedTitleButton(object, "Decide", 1300.0f, 400.0f);
    view->backButton = MakeGroupedTitleButton(object, "Back", 1300.0f, 340.0f);
    view->firstPreview = UiChild(object, "FirstPreview")->AddComponent<eng::Image>();
    view->secondPreview = UiChild(object, "SecondPreview")->AddComponent<eng::Image>();
    eng::GameObject* choiceObject = UiChild(object, "Choices");
    auto* choices = choiceObject->AddComponent<TwoChoicePanel>();
    choices->root = choiceObject;
    choices->title = UiChild(choiceObject, "Title")->AddComponent<eng::Text>();
    choices->firstChoice = MakeGroupedTitleButton(choiceObject, "FirstChoice", 1300.0f, 700.0f);
    choices->secondChoice = MakeGroupedTitleButton(choiceObject, "SecondChoice", 1300.0f, 640.0f);
    choices->firstSelected = UiChild(choiceObject, "FirstSelected");
    choices->secondSelected = UiChild(choiceObject, "SecondSelected");
    choices->firstAnchor = UiChild(choiceObject, "FirstAnchor");
    choices->secondAnchor = UiChild(choiceObject, "SecondAnchor");
    auto* page = object->AddComponent<DisplayFilterPage>();
    page->view = view;
    page->choicePanel = choices;
    return page;
}

// The two-page settings panel, hidden until a settings command shows one of its pages.
SettingsPanel* BuildGroupedSettingsPanel(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "Settings");
    auto* view = object->AddComponent<SettingsPanelView>();
    view->languageFrame = UiChild(object, "LanguageFrame");
    view->filterFrame = UiChild(object, "FilterFrame");
    auto* panel = object->AddComponent<SettingsPanel>();
    panel->view = view;
    panel->languagePage = BuildGroupedLanguagePage(view->languageFrame.get());
    panel->filterPage = BuildGroupedFilterPage(view->filterFrame.get());
    return panel;
}

// One command: its face takes the pointer, its label shows the command's text; it stands in its group's
// column by its place among the group's buttons.
void BuildTitleCommandButton(eng::GameObject* root) {
    auto* button = root->AddComponent<TitleCommandButton>();
    root->AddComponent<eng::Image>();
    button->label = UiChild(root, "Label")->AddComponent<eng::Text>();
    button->button = root->AddComponent<eng::Button>();
    button->cursorAnchor = UiChild(root, "Anchor");
    button->relay = root->AddComponent<eng::EventTrigger>();
    const float index = static_cast<float>(root->transform()->GetSiblingIndex());
    PlaceUiObject(root, 0.0f, -SampleGroupedTitlePrefabs::kCommandPitch * index, kTitleButtonWidth,
                  kTitleButtonHeight);
}

// The text viewer: its title, the credits' lines in a list of rows placed at (960, 600), its message label
// and its close button at (1700, 150), beside the command column.
constexpr std::int32_t kGroupedViewerRows = 12;
constexpr std::int32_t kGroupedViewerRowPitch = 50;
constexpr std::int32_t kGroupedViewerRowWidth = 1200;
constexpr float kGroupedViewerListX = 960.0f;
constexpr float kGroupedViewerListY = 600.0f;
constexpr float kGroupedViewerCloseX = 1700.0f;
constexpr float kGroupedViewerCloseY = 150.0f;

void BuildGroupedTextViewer(eng::GameObject* root) {
    auto* viewer = root->AddComponent<TextLinesViewer>();
    viewer->title = UiChild(root, "Title")->AddComponent<eng::Text>();
    viewer->messageLabel = UiChild(root, "Message")->AddComponent<eng::Text>();
    viewer->closeButton = MakeGroupedTitleButton(root, "Close", kGroupedViewerCloseX, kGroupedViewerCloseY);
    RecyclingListShape shape;
    shape.rows = kGroupedViewerRows;
    shape.rowPitch = kGroupedViewerRowPitch;
    shape.columnPitch = kGroupedViewerRowWidth;
    shape.poolSize = kGroupedViewerRows + 2;
    shape.width = static_cast<float>(kGroupedViewerRowWidth);
    RecyclingListView* list = BuildRecyclingList(root, "Lines", shape);
    list->transform()->set_localPosition({kGroupedViewerListX, kGroupedViewerListY, 0.0f});
    for (std::int32_t i = 0; i < list->poolSize; ++i) {
        eng::GameObject* row = UiChild(list->content->gameObject(), "Line");
        UiChild(row, "Text")->AddComponent<eng::Text>();
        list->rows.emplace_back(dynamic_cast<eng::RectTransform*>(row->transform()));
    }
    viewer->listView = list;
}

}  // namespace

void SampleGroupedTitlePrefabs::BuildMenu(eng::GameObject* root) {
    // First, so that every other part lies over it.
    eng::GameObject* face = UiChild(root, "Face");
    face->AddComponent<eng::Image>();
    PlaceUiObject(face, 0.0f, 0.0f, kTitleFaceSize, kTitleFaceSize);
    auto* parts = UiChild(root, "Parts")->AddComponent<GroupedTitleMenuParts>();
    parts->prompt = UiChild(root, "Prompt");
    parts->prompt->AddComponent<eng::Text>()->set_text(FixedText::OfKey(TitleMenu::kPromptKey));
    parts->menuFrame = UiChild(root, "MenuFrame");
    parts->menuWindow = UiChild(parts->menuFrame.get(), "Window");
    parts->firstLabel = UiChild(root, "FirstLabel")->AddComponent<eng::Text>();
    parts->secondLabel = UiChild(root, "SecondLabel")->AddComponent<eng::Text>();
    parts->hint = UiChild(root, "Hint");
    // Shown on the face while the notice service has named a notice: its click opens the notice page.
    parts->newsButton = MakeGroupedTitleButton(root, "News", kNewsButtonX, kNewsButtonY);
    // Shown with the prompt: the store link, whose click opens the store's address. The second link has no
    // address to open in the sample and takes no place.
    parts->linkButton = MakeGroupedTitleButton(root, "Link", kLinkButtonX, kLinkButtonY);
    parts->linkImage = UiChild(parts->linkButton->gameObject(), "Image")->AddComponent<eng::Image>();
    parts->secondLinkButton = MakeTitleLinkButton(root, "SecondLink");
    parts->titleLogo = UiChild(root, "Logo")->AddComponent<eng::Image>();
    parts->subLogo = UiChild(root, "SubLogo")->AddComponent<eng::Image>();
    parts->extra = UiChild(root, "Extra");

    eng::GameObject* commands = UiChild(parts->menuWindow.get(), "Commands");
    PlaceUiObject(commands, kCommandX, kFirstCommandY, kTitleButtonWidth, kTitleButtonHeight);
    auto* layout = commands->AddComponent<TitleCommandLayout>();
    const char* groupNames[] = {"Top", "Scenes", "Other", "Settings"};
    for (std::size_t g = 0; g < layout->groups.size(); ++g) {
        layout->groups[g] = UiChild(commands, groupNames[g]);
        // The top group is the one shown first; the menu shows the others as their commands ask.
        layout->groups[g]->SetActive(g == 0);
    }
    auto* list = commands->AddComponent<TitleCommandList>();
    list->layout = layout;

    auto* menu = root->AddComponent<GroupedTitleMenu>();
    menu->view = parts;
    menu->commandList = list;
    menu->fullScreenButton = face->AddComponent<eng::Button>();
    menu->menuObjects = {parts->menuFrame, UiChild(root, "MenuBackdrop")};
    menu->noticePanel = UiChild(root, "Notice")->AddComponent<WebPagePopup>();
    menu->noticePanel->caption =
        UiChild(menu->noticePanel->gameObject(), "Caption")->AddComponent<eng::Text>();
    eng::GameObject* webView = UiChild(menu->noticePanel->gameObject(), "WebView");
    // The page fills the middle of the screen above the close button.
    PlaceUiObject(webView, 960.0f, 600.0f, 1600.0f, 700.0f);
    menu->noticePanel->webViewPanel = webView->AddComponent<WebViewPanel>();
    menu->noticePanel->webViewPanel->area = dynamic_cast<eng::RectTransform*>(webView->transform());
    // The news notice's close button at (960, 200), and its page's address: the notice service's pages by
    // news value and language code (the product's setting; the sample's service is the host's stand-in).
    menu->noticePanel->closeButton =
        MakeGroupedTitleButton(menu->noticePanel->gameObject(), "Close", 960.0f, kNoticeCloseY);
    menu->links.noticePrefix = "https://notice.kestrel-game.example/notice/";
    menu->links.noticeFormat = "{0}/{1}.html";
    menu->links.storeAddresses.fill(kStoreAddress);
    menu->panelRoot = UiChild(root, "Panels");
    menu->settingsPanel = BuildGroupedSettingsPanel(root);

    // Last, over every other part: the launcher's panel, hidden until a scenes command opens it; its close
    // button at (960, 300) brings the scenes group back. The launcher installs itself on the menu (a copy of
    // the prefab on the copy's menu when it wakes).
    eng::GameObject* launcherObject = UiChild(root, "Launcher");
    auto* launcher = launcherObject->AddComponent<SampleTitleLauncher>();
    launcher->panel = UiChild(launcherObject, "Panel");
    launcher->label = UiChild(launcher->panel.get(), "Label")->AddComponent<eng::Text>();
    launcher->closeButton =
        MakeGroupedTitleButton(launcher->panel.get(), "Close", kCommandX, kLauncherCloseY);
    launcher->closeButton->label->set_text(FixedText::OfKey(kLauncherCloseKey));
    launcher->panel->SetActive(false);
    launcher->menu = menu;
    launcher->Install();
}

eng::PrefabCatalog::Builder SampleGroupedTitlePrefabs::PartBuilderOf(const std::string& group,
                                                                     const std::string& key) {
    if (group == TitleCommandList::kButtonGroup && key == TitleCommandList::kButtonKey)
        return BuildTitleCommandButton;
    if (group != GroupedTitleMenu::kPanelGroup)
        return nullptr;
    if (key == GroupedTitleMenu::kFirstPanelKey)
        return BuildPointerLoadScreen;
    if (key == GroupedTitleMenu::kSecondPanelKey)
        return [](eng::GameObject* root) { root->AddComponent<NewGameStartController>(); };
    if (key == GroupedTitleMenu::kThirdPanelKey)
        return BuildGroupedTextViewer;
    return nullptr;
}

}  // namespace game

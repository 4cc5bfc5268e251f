/*
 * Assembles the cloud-save windows, rows and screens from small shared pieces and registers six of
 * them as prefabs. CloudText and CloudButton make the leaves, and the templates BuildWindow,
 * BuildSlotPanel and BuildCompareScreen put them together for the local and remote or upload and
 * download variants, which differ only in component type. A screen or panel component usually sits
 * on the root and reaches its labels and buttons through a separate view component.
 * BuildSyncScreen stands outside registration: it returns the finished screen to its caller.
 */
#include "game/app/SampleCloudPrefabs.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/save/CloudScreenParts.h"
#include "game/menu/save/CloudSyncScreen.h"
#include "game/menu/save/EntryPanelView.h"
#include "game/menu/save/SlotCompareScreen.h"
#include "game/menu/save/SlotEntryPanel.h"
#include "game/menu/save/SlotListWindow.h"
#include "game/menu/save/SlotPanel.h"
#include "game/menu/save/SlotSummaryList.h"
#include "game/menu/save/SlotSummaryRow.h"
#include "game/system/assets/AssetNameListTableA.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

namespace {

using save::CloudButtonPart;

// A text that lets the pointer through to what lies under it.
eng::Ref<eng::Text> CloudText(eng::GameObject* parent, const char* name) {
    // Texts lie over button faces as children, so they must not be raycast targets; otherwise a
    // label could take the pointer in place of its button.
    auto* text = UiChild(parent, name)->AddComponent<eng::Text>();
    text->set_raycastTarget(false);
    return text;
}

// A button part: its face (the pointer's target) at (x, y), its label and mark.
CloudButtonPart CloudButton(eng::GameObject* parent, const char* name, float x, float y) {
    // The position and size go on the part itself, which also holds the image and the button, so
    // the area the pointer hits is 300 by 80 about (x, y). A button at (960, 200) covers 810 to
    // 1110 across and 160 to 240 in height.
    eng::GameObject* part = UiChild(parent, name);
    PlaceUiObject(part, x, y, SampleCloudPrefabs::kButtonWidth, SampleCloudPrefabs::kButtonHeight);
    part->AddComponent<eng::Image>();
    CloudButtonPart made;
    made.button = part->AddComponent<eng::Button>();
    made.label = CloudText(part, "Label");
    made.mark = UiChild(part, "Mark");
    return made;
}

// Window must offer title, closeButton and table members; the local and the remote slot list
// windows are both built through here.
template <typename Window>
void BuildWindow(eng::GameObject* root) {
    auto* window = root->AddComponent<Window>();
    window->title = CloudText(root, "Title");
    // The close button uses the compare screens' back position, (1700, 200), so moving that
    // constant moves the buttons of both.
    window->closeButton =
        CloudButton(root, "Close", SampleCloudPrefabs::kBackX, SampleCloudPrefabs::kCompareBackY);
    eng::GameObject* table = UiChild(root, "Table");
    window->table = table->AddComponent<save::SlotTable>();
    // Content starts empty here; the rows are no part of the window prefab and have prefabs of
    // their own.
    window->table->content = UiChild(table, "Content");
    window->table->upMark = UiChild(table, "Up");
    window->table->downMark = UiChild(table, "Down");
}

// Makes a panel with two children: View, with the title and the detail button, and List, with the
// summary list. The list component and its view share one object, while the panel and its view do
// not. Only the button takes a position, so x and buttonY place nothing else.
template <typename Panel>
Panel* BuildSlotPanel(eng::GameObject* parent, const char* name, float x, float buttonY) {
    eng::GameObject* root = UiChild(parent, name);
    auto* panel = root->AddComponent<Panel>();
    eng::GameObject* parts = UiChild(root, "View");
    panel->view = parts->AddComponent<save::SlotPanelView>();
    panel->view->title = CloudText(parts, "Title");
    panel->view->detailButton = CloudButton(parts, "Detail", x, buttonY);
    eng::GameObject* listObject = UiChild(root, "List");
    panel->list = listObject->AddComponent<save::SlotSummaryList>();
    auto* view = listObject->AddComponent<save::SlotSummaryListView>();
    panel->list->view = view;
    view->rowContainer = UiChild(listObject, "Rows");
    view->emptyNotice = UiChild(listObject, "Empty");
    // The label is a child of the empty notice, so it is shown and hidden together with it.
    view->emptyLabel = CloudText(view->emptyNotice.get(), "EmptyLabel");
    return panel;
}

// Screen is the upload or the download variant. Both get the same parts, including both direction
// signs, and nothing here chooses between the signs.
template <typename Screen>
void BuildCompareScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<Screen>();
    eng::GameObject* parts = UiChild(root, "View");
    auto* view = parts->AddComponent<save::SlotCompareScreenView>();
    screen->view = view;
    view->subtitle = CloudText(parts, "Subtitle");
    view->title = CloudText(parts, "Title");
    view->confirmButton = CloudButton(parts, "Confirm", SampleCloudPrefabs::kCompareConfirmX,
                                      SampleCloudPrefabs::kCompareButtonY);
    view->backButton =
        CloudButton(parts, "Back", SampleCloudPrefabs::kBackX, SampleCloudPrefabs::kCompareBackY);
    view->uploadSign = UiChild(parts, "UploadSign");
    view->downloadSign = UiChild(parts, "DownloadSign");
    view->popupShade = UiChild(parts, "Shade");
    // The shade starts hidden, unlike the signs, which are left as they were made.
    view->popupShade->SetActive(false);
    // The slot windows' buttons stand where no other button of the screen does.
    screen->remotePanel = BuildSlotPanel<save::RemoteSlotPanel>(
        root, "Remote", SampleCloudPrefabs::kDownloadPanelX, SampleCloudPrefabs::kCompareButtonY + 400.0f);
    screen->localPanel = BuildSlotPanel<save::LocalSlotPanel>(
        root, "Local", SampleCloudPrefabs::kUploadPanelX, SampleCloudPrefabs::kCompareButtonY + 400.0f);
    // The root is switched off last, so a copy starts hidden until something activates it.
    root->SetActive(false);
}

}  // namespace

// The row and its view sit on the same object. The level's caption and value hang under
// LevelGroup, so they can be hidden as one, while the other texts are direct children of the root.
void SampleCloudPrefabs::BuildSummaryRow(eng::GameObject* root) {
    auto* row = root->AddComponent<save::SlotSummaryRow>();
    auto* view = root->AddComponent<save::SlotSummaryRowView>();
    row->view = view;
    view->caption = CloudText(root, "Caption");
    view->number = CloudText(root, "Number");
    view->dateText = CloudText(root, "Date");
    view->timeText = CloudText(root, "Time");
    view->leaderName = CloudText(root, "Leader");
    view->levelGroup = UiChild(root, "LevelGroup");
    view->levelLabel = CloudText(view->levelGroup.get(), "LevelLabel");
    view->levelValue = CloudText(view->levelGroup.get(), "LevelValue");
    view->playTimeLabel = CloudText(root, "PlayTimeLabel");
    view->hours = CloudText(root, "Hours");
    view->minutesLabel = CloudText(root, "MinutesLabel");
    view->minutes = CloudText(root, "Minutes");
    view->dataGroup = UiChild(root, "Data");
}

void SampleCloudPrefabs::BuildLocalWindow(eng::GameObject* root) {
    BuildWindow<save::SlotListWindow>(root);
}

void SampleCloudPrefabs::BuildRemoteWindow(eng::GameObject* root) {
    BuildWindow<save::RemoteSlotListWindow>(root);
}

void SampleCloudPrefabs::BuildUploadScreen(eng::GameObject* root) {
    BuildCompareScreen<save::UploadCompareScreen>(root);
}

void SampleCloudPrefabs::BuildDownloadScreen(eng::GameObject* root) {
    BuildCompareScreen<save::DownloadCompareScreen>(root);
}

// Unlike the other builders, this one is not in Register's list, so the caller supplies the root
// and keeps the returned screen. The screen comes back inactive and has to be activated before it
// shows.
save::CloudSyncScreen* SampleCloudPrefabs::BuildSyncScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<save::CloudSyncScreen>();
    eng::GameObject* parts = UiChild(root, "View");
    screen->view = parts->AddComponent<save::CloudSyncScreenView>();
    screen->view->titleA = CloudText(parts, "TitleA");
    screen->view->titleB = CloudText(parts, "TitleB");
    screen->view->backButton = CloudButton(parts, "Back", kBackX, kTopBackY);
    // One pass per entry panel, upload first. The flag picks the component type, the object name,
    // the button's x (480 or 1440) and the screen's member, so these four choices must agree.
    for (const bool upload : {true, false}) {
        eng::GameObject* panelRoot = UiChild(root, upload ? "Upload" : "Download");
        // The cast gives both arms of the conditional a common base type, as pointers to the two
        // sibling classes would not convert to each other.
        save::SlotEntryPanel* panel =
            upload ? static_cast<save::SlotEntryPanel*>(panelRoot->AddComponent<save::UploadEntryPanel>())
                   : panelRoot->AddComponent<save::DownloadEntryPanel>();
        auto* view = panelRoot->AddComponent<EntryPanelView>();
        view->title = CloudText(panelRoot, "Title");
        view->subtitle = CloudText(panelRoot, "Subtitle");
        panel->view = view;
        panel->button =
            CloudButton(panelRoot, "Button", upload ? kUploadPanelX : kDownloadPanelX, kPanelButtonY);
        // The view and the panel refer to the same button component, so this line must follow the
        // creation of the button.
        view->buttonPart = panel->button.button.get();
        // The static casts back are valid because the same flag decided which type was created
        // above.
        if (upload)
            screen->uploadPanel = static_cast<save::UploadEntryPanel*>(panel);
        else
            screen->downloadPanel = static_cast<save::DownloadEntryPanel*>(panel);
    }
    root->SetActive(false);
    return screen;
}

void SampleCloudPrefabs::Register() {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    // The detailed row borrows the save page's builder, so a change to that builder alters the
    // cloud screens' rows too.
    const std::vector<std::pair<const char*, eng::PrefabCatalog::Builder>> prefabs = {
        {save::CloudScreenParts::kSummaryRowPrefab, BuildSummaryRow},
        {save::CloudScreenParts::kDetailRowPrefab, items::MenuFramePrefabs::BuildSaveSlotRow},
        {save::CloudScreenParts::kLocalWindowPrefab, BuildLocalWindow},
        {save::CloudScreenParts::kRemoteWindowPrefab, BuildRemoteWindow},
        {save::CloudScreenParts::kUploadScreenPrefab, BuildUploadScreen},
        {save::CloudScreenParts::kDownloadScreenPrefab, BuildDownloadScreen},
    };
    for (const auto& [name, builder] : prefabs) {
        // A missing name skips only its own prefab, and the remaining ones are still registered.
        if (!registry.Contains(AssetNameListTableA::kGroup, name))
            continue;
        const std::string address = registry.GetAddress(AssetNameListTableA::kGroup, name);
        // The first builder registered for an address stays, so calling Register again has no
        // further effect.
        if (!address.empty() && !eng::PrefabCatalog::Contains(address))
            eng::PrefabCatalog::Register(address, builder);
    }
}

}  // namespace game

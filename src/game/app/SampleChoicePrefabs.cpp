/*
 * Builds the answer lists, the two-choice window, the record text widget and the scroll panel, and
 * registers their builders under the addresses the registry gives. RegisterChoicePanels first
 * registers the component copiers, then pairs groups and names with builders and filters out the
 * places it cannot or need not fill. The three answer prefabs share two builders over one
 * template, which differ in panel type and row count. Each builder adds components to the root it
 * is given and wires their references to child objects made on the spot.
 */
#include "game/app/SampleChoicePrefabs.h"

#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/menu/owned/ChoiceLabel.h"
#include "game/menu/owned/ChoiceRow.h"
#include "game/menu/owned/ListScreenBase.h"
#include "game/menu/owned/OwnedPrefabCopies.h"
#include "game/menu/owned/YesNoPanel.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/PanelPrefabCopies.h"
#include "game/ui/managers/RecordTextWidget.h"
#include "game/ui/managers/RecordTextWindow.h"
#include "game/ui/managers/ScrollPanel.h"
#include "game/ui/managers/UiPanelManager.h"
#include "game/ui/message/ChoiceListWindow.h"
#include "game/ui/message/MessageChoiceWindow.h"
#include "game/ui/message/MessageConfirmWindow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/TwoChoiceWindow.h"
#include "game/ui/widgets/TwoChoiceWindowView.h"

namespace game {

namespace {
// The sample's questions have at most four answers.
constexpr int kAnswerRows = 4;

// A panel of `rows` answer rows, each a label with its text and cursor anchor, under one cursor.
template <class Panel>
Panel* BuildAnswers(eng::GameObject* root, int rows) {
    // Panel can be any component with a canvasGroup, a rows list that emplace_back can fill from a
    // ChoiceRow pointer, and a cursor that takes a MenuCursor. The panel is returned for a caller
    // that wants to set more on it; the two callers here need nothing further.
    auto* panel = root->AddComponent<Panel>();
    panel->canvasGroup = root->AddComponent<eng::CanvasGroup>();
    for (int i = 0; i < rows; ++i) {
        eng::GameObject* rowObject = UiChild(root, "Row");
        auto* row = rowObject->AddComponent<owned::ChoiceRow>();
        // The row and its label component sit on the same object, while the text and the cursor
        // anchor are children of it.
        auto* label = rowObject->AddComponent<owned::ChoiceLabel>();
        label->text = UiChild(rowObject, "Text")->AddComponent<eng::Text>();
        label->cursorAnchor = UiChild(rowObject, "CursorAnchor");
        row->label = label;
        // The index equals the row's place in the panel's list: four rows carry 0 to 3, the yes
        // and no panel's two carry 0 and 1. Code that inserts or reorders rows has to keep the two
        // in step.
        row->index = i;
        panel->rows.emplace_back(row);
    }
    // There is one cursor for the whole panel, a child of the root beside the rows and not of any
    // row.
    panel->cursor = UiChild(root, "Cursor")->AddComponent<MenuCursor>();
    return panel;
}

void BuildChoiceAnswers(eng::GameObject* root) {
    BuildAnswers<owned::ListScreenBase>(root, kAnswerRows);
}

void BuildYesNoAnswers(eng::GameObject* root) {
    BuildAnswers<owned::YesNoPanel>(root, 2);
}

// The record text window's widget: the text and the entries' lines on one body.
void BuildRecordTextWidget(eng::GameObject* root) {
    auto* widget = root->AddComponent<RecordTextWidget>();
    widget->body = UiChild(root, "Body");
    // Both labels hang under the body, so the body has to be made and stored before them.
    widget->textLabel = UiChild(widget->body.get(), "Text")->AddComponent<eng::Text>();
    widget->entriesLabel = UiChild(widget->body.get(), "Entries")->AddComponent<eng::Text>();
}

// The two-choice window: a message over two choices, each an object the cursor follows with its label.
void BuildTwoChoiceWindow(eng::GameObject* root) {
    auto* window = root->AddComponent<TwoChoiceWindow>();
    auto* view = root->AddComponent<TwoChoiceWindowView>();
    view->messageLabel = UiChild(root, "Message")->AddComponent<eng::Text>();
    // Choices and labels are filled in the same pass, so position 0 in both lists belongs to First
    // and position 1 to Second.
    for (const char* name : {"First", "Second"}) {
        eng::GameObject* choice = UiChild(root, name);
        view->choices.emplace_back(choice);
        view->choiceLabels.emplace_back(UiChild(choice, "Label")->AddComponent<eng::Text>());
    }
    window->view = view;
}
// The scroll panel: a 1920 x 1080 viewport over the moved content, a canvas group and a hidden template per
// item kind (a line of 48 px, a pair of lines of 48 px, a picture of 160 px).
void BuildScrollPanel(eng::GameObject* root) {
    auto* panel = root->AddComponent<ScrollPanel>();
    auto* view = root->AddComponent<ScrollPanelView>();
    panel->view = view;
    view->canvasGroup = root->AddComponent<eng::CanvasGroup>();
    eng::GameObject* viewport = UiChild(root, "Viewport");
    // The cast gives null if the object's transform is not a RectTransform, hence the test before
    // the size is set. The content's transform is cast in the same way, but its plain transform is
    // also kept as contentParent.
    view->viewport = dynamic_cast<eng::RectTransform*>(viewport->transform());
    if (view->viewport)
        view->viewport->set_sizeDelta({1920.0f, 1080.0f});
    eng::GameObject* content = UiChild(viewport, "Content");
    view->content = dynamic_cast<eng::RectTransform*>(content->transform());
    view->contentParent = content->transform();
    // The three templates are children of the root and not of Content, which keeps them apart from
    // the items shown in the viewport.
    eng::GameObject* line = UiChild(root, "TextItem");
    line->AddComponent<ScrollTextItem>()->label = UiChild(line, "Label")->AddComponent<eng::Text>();
    eng::GameObject* pair = UiChild(root, "TwoTextItem");
    auto* two = pair->AddComponent<ScrollTwoTextItem>();
    two->left = UiChild(pair, "Left")->AddComponent<eng::Text>();
    two->right = UiChild(pair, "Right")->AddComponent<eng::Text>();
    eng::GameObject* picture = UiChild(root, "ImageItem");
    // The picture template carries its size as data on the component, 320 wide and 160 high, and
    // has no child objects, unlike the two text templates.
    picture->AddComponent<ScrollImageItem>()->size = {320.0f, 160.0f};
    // The templates are switched off only after their labels are in place. The view still refers
    // to them while they are inactive.
    for (eng::GameObject* item : {line, pair, picture})
        item->SetActive(false);
    view->textTemplate = line;
    view->twoTextTemplate = pair;
    view->imageTemplate = picture;
}

}  // namespace

// The copiers are registered before the test for a registry table, so they are in place even when
// no builder is registered.
void RegisterChoicePanels() {
    // The copies are made part by part, as every prefab of the sample.
    owned::RegisterOwnedPrefabCopiers();
    RegisterPanelPrefabCopiers();
    ScrollPanel::RegisterCopiers();
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    const NameMapTable& names = NameMapTable::Instance();
    // Resolves a key to the prefab name the name table holds for it, and keeps the group beside it
    // because the registry needs both. The result may be an empty name, which the loop below
    // skips.
    const auto named = [&names](const char* group, const char* key) {
        return std::make_pair(std::string(group), names.GetName<eng::GameObject>(group, key));
    };
    // The window list is the one entry given by its own name, without a lookup in the name table.
    // Three entries share BuildChoiceAnswers, yet each is registered under its own address.
    const std::pair<std::pair<std::string, std::string>, eng::PrefabCatalog::Builder> panels[] = {
        {named(MessageChoiceWindow::kPrefabGroup, MessageChoiceWindow::kPrefabKey), BuildChoiceAnswers},
        {named(MessageConfirmWindow::kPrefabGroup, MessageConfirmWindow::kPrefabKey), BuildYesNoAnswers},
        {named(ChoiceListWindow::kListGroup, ChoiceListWindow::kListKey), BuildChoiceAnswers},
        {{ChoiceListWindow::kWindowListGroup, ChoiceListWindow::kWindowListName}, BuildChoiceAnswers},
        {named(RecordTextWindow::kPrefabGroup, RecordTextWindow::kPrefabKey), BuildRecordTextWidget},
        {named(UiPanelManager::kAssetGroup, UiPanelManager::kPrefabKey), BuildScrollPanel},
        {named(TwoChoiceWindow::kPrefabGroup, TwoChoiceWindow::kPrefabKey), BuildTwoChoiceWindow},
    };
    const eng::AssetStore& store = eng::Engine::Current().assets();
    for (const auto& [place, builder] : panels) {
        const auto& [group, name] = place;
        // The empty name is tested first, so the registry is asked only about real names, and
        // GetAddress only about places the registry contains.
        if (name.empty() || !registry.Contains(group, name))
            continue;  // the window names what it misses
        const std::string address = registry.GetAddress(group, name);
        // A stored file takes precedence over the code-built panel, whether it lies at the address
        // itself or at the address with .json added. For an address ui/list, both ui/list and
        // ui/list.json would stop the registration.
        if (address.empty() || eng::PrefabCatalog::Contains(address) || store.Exists(address) ||
            store.Exists(address + ".json"))
            continue;
        eng::PrefabCatalog::Register(address, builder);
    }
}

}  // namespace game

/*
 * Builds the member command page as a tree of objects under one root: each helper adds a component
 * to the object it is given, makes the child objects that component works with and stores pointers
 * to them in its fields. BuildMemberCommandScreen runs the helpers block by block and hangs each
 * result on the MemberCommandScreen it adds first. BuildEntryView is the shared recipe for three
 * view types, and the two public list functions make two of them available to other files. The
 * code sets no texts and attaches no click handlers; it wires parts together.
 */
#include "game/app/SampleMemberCommandPrefab.h"

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/SampleMenuPrefabs.h"
#include "game/app/UiChild.h"
#include "game/menu/lists/SortKindPopup.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/party/CommandEntryList.h"
#include "game/menu/party/CommandRowView.h"
#include "game/menu/party/CommandWindowView.h"
#include "game/menu/party/CompactEntryListPanel.h"
#include "game/menu/party/EntryListView.h"
#include "game/menu/party/EntryListWindowView.h"
#include "game/menu/party/KeyGuidePair.h"
#include "game/menu/party/KindAssignScreen.h"
#include "game/menu/party/KindCell.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/menu/party/KindListScreen.h"
#include "game/menu/party/KindListView.h"
#include "game/menu/party/MemberCommandMenu.h"
#include "game/menu/party/MemberCommandScreen.h"
#include "game/menu/party/MemberStatusPanel.h"
#include "game/menu/party/MemberStatusView.h"
#include "game/menu/party/PartyMemberRow.h"
#include "game/menu/party/PartyTargetPicker.h"
#include "game/menu/party/SlotEntryListView.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace game {

namespace {

// The option page's rows of the entries an option brings.
constexpr int kOptionPageRows = 3;

// Each text gets a child object of its own, so the name tells it apart in the tree while the
// caller keeps the returned component in a field.
eng::Text* CommandPageText(eng::GameObject* parent, const char* name) {
    return UiChild(parent, name)->AddComponent<eng::Text>();
}

// A recycling grid of the rows and columns in a viewport of their size (the view insets its viewport by 17 on
// each side); the entry panels make its rows from their row prefab.
RecyclingListView* BuildEntryGrid(eng::GameObject* parent, std::int32_t rows, std::int32_t columns) {
    constexpr std::int32_t kEntryRowPitch = 40;
    constexpr std::int32_t kEntryColumnPitch = 300;
    // No poolSize is set here, in contrast to BuildOptionListView: this function makes no rows and
    // hands the grid back as BuildRecyclingList returns it.
    RecyclingListShape shape;
    shape.rows = rows;
    shape.columns = columns;
    shape.rowPitch = kEntryRowPitch;
    shape.columnPitch = kEntryColumnPitch;
    // The width follows from the column count, so it stays in step with the pitch: one column
    // gives 300 and three give 900.
    shape.width = static_cast<float>(columns * kEntryColumnPitch);
    // The viewport's inset counts on both sides, 2 * 17 = 34.
    shape.rootInset = 34.0f;
    return BuildRecyclingList(parent, "List", shape);
}

// The parts every entry list view holds: the grid, its header with its button and caption, the description,
// the value caption and text, the empty-list text and the cursors' parent.
template <class View>
View* BuildEntryView(eng::GameObject* root, std::int32_t rows, std::int32_t columns) {
    // View must have every field assigned below, or the instantiation does not compile. The
    // component goes on root itself, so a caller can put its own panel component on the same
    // object, as the entry list and the compact list do.
    auto* view = root->AddComponent<View>();
    RecyclingListView* grid = BuildEntryGrid(root, rows, columns);
    view->scroll = grid;
    // The view's root is the grid's content object, not the object passed in as root.
    view->root = grid->content->gameObject();
    eng::GameObject* header = UiChild(root, "Header");
    // Button and caption share the Header object, so a caller can get the whole header back
    // through headerButton->gameObject().
    view->headerButton = header->AddComponent<eng::Button>();
    view->headerCaption = header->AddComponent<eng::Text>();
    view->description = CommandPageText(root, "Description");
    view->valueCaption = CommandPageText(root, "ValueCaption");
    view->valueText = CommandPageText(root, "Value");
    view->emptyText = CommandPageText(root, "Empty");
    view->cursorParent = UiChild(root, "Cursors");
    return view;
}

// The option list's parts: a grid of option cells in the list's three columns with the cursor's parent, the
// description, the two scroll arrows, the cost caption and text, the no-description mark, the description
// panel and the cursor's watcher.
KindListView* BuildOptionListView(eng::GameObject* root) {
    constexpr std::int32_t kOptionLines = 4;
    auto* view = root->AddComponent<KindListView>();
    RecyclingListShape shape;
    shape.rows = kOptionLines;
    shape.columns = KindListScreen::kColumns;
    shape.rowPitch = 40;
    shape.columnPitch = 300;
    // Four lines of three columns make a pool of 12 cells. The loop below runs to this same
    // number, so the cells made and the pool size given to the list stay equal.
    shape.poolSize = kOptionLines * KindListScreen::kColumns;
    shape.width = static_cast<float>(KindListScreen::kColumns * shape.columnPitch);
    shape.rootInset = 34.0f;
    RecyclingListView* grid = BuildRecyclingList(root, "Cells", shape);
    for (std::int32_t i = 0; i < shape.poolSize; ++i) {
        KindCell* cell = BuildKindCell(UiChild(grid->content->gameObject(), "Cell" + std::to_string(i)));
        // The list takes the cells by their RectTransform. BuildKindCell has already sized the
        // cell through the same cast, so the transform must be one by this point.
        grid->rows.emplace_back(dynamic_cast<eng::RectTransform*>(cell->transform()));
    }
    view->scroll = grid;
    view->cursorParent = UiChild(root, "Cursors");
    // BuildMemberCommandScreen puts a text named Description on this same object for the screen
    // component, so the view's own text carries another name.
    view->description = CommandPageText(root, "ViewDescription");
    view->upArrow = UiChild(root, "MoreAbove")->AddComponent<eng::Animator>();
    view->downArrow = UiChild(root, "MoreBelow")->AddComponent<eng::Animator>();
    view->costCaption = CommandPageText(root, "CostCaption");
    view->costText = CommandPageText(root, "Cost");
    view->noDescriptionMark = UiChild(root, "NoDescription");
    view->descriptionPanel = UiChild(root, "DescriptionPanel");
    // The watcher sits on the grid's object, not on the one that carries the view.
    view->cursorWatcher = grid->gameObject()->AddComponent<UiComponentRef>();
    return view;
}

// The window and the rows are siblings under root: the menu reaches the window's texts through
// menu->window and the rows through menu->rows. The Cursor object belongs to the window, while
// each row brings two anchors of its own.
MemberCommandMenu* BuildCommandMenu(eng::GameObject* root) {
    constexpr int kCommandRows = 6;
    auto* menu = root->AddComponent<MemberCommandMenu>();
    auto* window = UiChild(root, "Window")->AddComponent<CommandWindowView>();
    window->headerA = UiChild(window->gameObject(), "HeaderA");
    window->headerB = UiChild(window->gameObject(), "HeaderB");
    window->partC = UiChild(window->gameObject(), "PartC");
    window->title = CommandPageText(window->gameObject(), "Title");
    window->number = CommandPageText(window->gameObject(), "Number");
    window->caption = CommandPageText(window->gameObject(), "Caption");
    window->cursorParent = UiChild(window->gameObject(), "Cursor");
    menu->window = window;
    menu->entryLabel = CommandPageText(root, "Entry");
    // The six row objects have the same name, so their order in menu->rows is what tells them
    // apart.
    for (int i = 0; i < kCommandRows; ++i) {
        eng::GameObject* rowObject = UiChild(root, "Row");
        auto* row = rowObject->AddComponent<CommandRowView>();
        row->label = CommandPageText(rowObject, "Label");
        row->anchor = UiChild(rowObject, "Anchor");
        row->dimmedAnchor = UiChild(rowObject, "DimmedAnchor");
        menu->rows.emplace_back(row);
    }
    return menu;
}

// Panel and view are two components of one object. The panel is given just the view, and the view
// holds the references to the texts, so a further value needs a child here and a field in the
// view.
MemberStatusPanel* BuildMemberStatus(eng::GameObject* root) {
    auto* panel = root->AddComponent<MemberStatusPanel>();
    auto* view = root->AddComponent<MemberStatusView>();
    view->recordNameLabel = CommandPageText(root, "RecordName");
    view->nameLabel = CommandPageText(root, "Name");
    view->hpCaption = CommandPageText(root, "HpCaption");
    view->hpSeparator = CommandPageText(root, "HpSeparator");
    view->currentHp = CommandPageText(root, "Hp");
    view->maxHp = CommandPageText(root, "MaxHp");
    view->mpCaption = CommandPageText(root, "MpCaption");
    view->mpSeparator = CommandPageText(root, "MpSeparator");
    view->currentMp = CommandPageText(root, "Mp");
    view->maxMp = CommandPageText(root, "MaxMp");
    view->firstValueCaption = CommandPageText(root, "FirstCaption");
    view->firstValue = CommandPageText(root, "First");
    view->cappedValueCaption = CommandPageText(root, "CappedCaption");
    view->cappedValue = CommandPageText(root, "Capped");
    view->switchPart = UiChild(root, "Switch");
    view->linkedItemLabel = CommandPageText(root, "LinkedItem");
    panel->view = view;
    return panel;
}

// Each Member object carries a PartyMemberRow as well as the MemberPanel and status block that
// BuildMemberPanel adds, and the row keeps a pointer to the panel. The objects get no position or
// size here.
PartyTargetPicker* BuildTargetPicker(eng::GameObject* root) {
    constexpr int kPickerRows = 4;
    auto* picker = root->AddComponent<PartyTargetPicker>();
    for (int i = 0; i < kPickerRows; ++i) {
        eng::GameObject* rowObject = UiChild(root, "Member");
        auto* row = rowObject->AddComponent<PartyMemberRow>();
        row->panel = BuildMemberPanel(rowObject);
        row->anchor = UiChild(rowObject, "Anchor");
        picker->rows.emplace_back(row);
    }
    return picker;
}

SortKindPopup* BuildSortPopup(eng::GameObject* root) {
    constexpr std::int32_t kSortKinds = 5;
    auto* popup = root->AddComponent<SortKindPopup>();
    popup->frame = UiChild(root, "Frame");
    popup->caption = CommandPageText(root, "Caption");
    popup->description = CommandPageText(root, "Description");
    // Kinds count from 1, so the row at index i has kind i + 1: rows[0] is kind 1 and rows[4] is
    // kind 5.
    for (std::int32_t kind = 1; kind <= kSortKinds; ++kind) {
        eng::GameObject* rowObject = UiChild(root, "Row");
        auto* row = rowObject->AddComponent<SortKindRow>();
        row->label = CommandPageText(rowObject, "Label");
        row->anchor = UiChild(rowObject, "Anchor");
        row->kind = kind;
        popup->rows.emplace_back(row);
    }
    return popup;
}

}  // namespace

// The template is local to this file, so this function and the next one give other files the
// instantiations they can call.
EntryListView* BuildEntryListView(eng::GameObject* root, int lines, int columnCount) {
    return BuildEntryView<EntryListView>(root, lines, columnCount);
}

SlotEntryListView* BuildSlotEntryListView(eng::GameObject* root, int lines, int columnCount) {
    return BuildEntryView<SlotEntryListView>(root, lines, columnCount);
}

// The screen component is added before its parts exist and its pointers are filled block by block,
// so the page is complete only when this function returns.
void BuildMemberCommandScreen(eng::GameObject* root) {
    constexpr std::int32_t kEntryRows = 5;
    constexpr std::int32_t kEntryColumns = 3;
    constexpr std::int32_t kCompactRows = 10;
    auto* screen = root->AddComponent<MemberCommandScreen>();

    eng::GameObject* guide = UiChild(root, "SwitchGuide");
    auto* pair = guide->AddComponent<KeyGuidePair>();
    pair->first = UiChild(guide, "Previous")->AddComponent<KeyGuideEntry>();
    pair->second = UiChild(guide, "Next")->AddComponent<KeyGuideEntry>();
    screen->switchGuide = pair;

    screen->commandMenu = BuildCommandMenu(UiChild(root, "Commands"));
    screen->statusPanel = BuildMemberStatus(UiChild(root, "Status"));

    eng::GameObject* entries = UiChild(root, "Entries");
    auto* list = entries->AddComponent<CommandEntryList>();
    // The list component and its window view share the Entries object. Five rows of three columns
    // hold 15 entries. The four parts assigned next belong to this view type and are not covered
    // by the shared recipe.
    auto* window = BuildEntryView<EntryListWindowView>(entries, kEntryRows, kEntryColumns);
    window->partB = UiChild(entries, "PartB");
    window->upArrow = UiChild(entries, "UpArrow");
    window->downArrow = UiChild(entries, "DownArrow");
    window->placeholder = UiChild(entries, "Placeholder");
    list->view = window;
    screen->entryList = list;

    eng::GameObject* compactObject = UiChild(root, "Compact");
    auto* compact = compactObject->AddComponent<CompactEntryListPanel>();
    // A single column of ten rows: the same recipe yields a grid 300 wide with the same row pitch
    // of 40.
    auto* compactView = BuildEntryView<EntryListView>(compactObject, kCompactRows, 1);
    // The shared recipe leaves this field alone. It is pointed at the object that holds both the
    // header's button and its caption, so the two can be handled as one.
    compactView->header = compactView->headerButton->gameObject();
    compact->view = compactView;
    screen->compactList = compact;

    screen->targetPicker = BuildTargetPicker(UiChild(root, "Picker"));
    screen->sortMenu = BuildSortPopup(UiChild(root, "Sort"));

    auto* options = UiChild(root, "Options")->AddComponent<KindListScreen>();
    options->description = CommandPageText(options->gameObject(), "Description");
    options->view = BuildOptionListView(options->gameObject());
    screen->optionList = options;
    auto* page = UiChild(root, "Option")->AddComponent<KindAssignScreen>();
    page->header = CommandPageText(page->gameObject(), "Header");
    page->description = CommandPageText(page->gameObject(), "Description");
    page->holderMark = UiChild(page->gameObject(), "Held");
    page->ruleMark = UiChild(page->gameObject(), "RuleMark");
    // The rows are named Row0 to Row2, and the number in the name is the row's index in
    // page->rows.
    for (int i = 0; i < kOptionPageRows; ++i)
        page->rows.emplace_back(BuildKindEntryRow(UiChild(page->gameObject(), "Row" + std::to_string(i))));
    screen->optionPage = page;
}

}  // namespace game

/*
 * Builds the object trees of the pointer menu in code and hands most of the builders to the part
 * maker, each under a part key. A builder gets a root object, hangs children and components on it
 * and stores pointers to them in the components' fields. Those fields are filled after
 * AddComponent returns, so a component must not read its parts while it is being added. Helpers
 * make the shared pieces (cursors, scrolled lists, slot lists, popups), and a row inside a bigger
 * screen comes from the same builder as a row made by key. Rows, tabs and cards are made later
 * from their keys, so Register has to run before a screen asks for them.
 */
#include "game/menu/items/MenuFramePrefabs.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/menu/items/ChangeEffect.h"
#include "game/menu/items/EntryListController.h"
#include "game/menu/items/EquipDetailPanel.h"
#include "game/menu/items/EquipParameterPane.h"
#include "game/menu/items/EquipmentCandidateList.h"
#include "game/menu/items/EquipmentItemDetail.h"
#include "game/menu/items/EquipmentMemberPage.h"
#include "game/menu/items/EquipmentScreen.h"
#include "game/menu/items/FieldLoadScreen.h"
#include "game/menu/items/FieldMenuInfoPanel.h"
#include "game/menu/items/FieldMenuInfoView.h"
#include "game/menu/items/ItemCommandBar.h"
#include "game/menu/items/ItemHeaderPanel.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/ItemMenuController.h"
#include "game/menu/items/ItemTargetPanel.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuCommandButton.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/menu/items/MenuGenericPage.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/ParameterComparison.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/PartsPanelView.h"
#include "game/menu/items/PartyMemberRow.h"
#include "game/menu/items/PointerEvents.h"
#include "game/menu/items/PointerSaveFlow.h"
#include "game/menu/items/PointerSaveFlowParts.h"
#include "game/menu/items/RecordPickList.h"
#include "game/menu/items/RowListView.h"
#include "game/menu/items/SaveScreen.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/items/SaveSlotRow.h"
#include "game/menu/items/SaveSlotRowView.h"
#include "game/menu/items/ScreenOverlay.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/IconRow.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game::items {

namespace {

// The member page's slot rows (the variant's slot list says which are used).
constexpr std::size_t kEquipmentSlotRows = 6;
// The side panel's flag icons, one per switch number from 0.
constexpr std::size_t kSideFlagIcons = 32;

// Makes a UI object under the parent, which must not be null. Siblings stand in call order and a
// later one lies over an earlier one, so the order of Part calls in a builder decides what covers
// what. Names need not be unique (a slot row has many children called Text), so builders keep the
// returned pointer and do not look a child up by name.
eng::GameObject* Part(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* part = eng::GameObject::CreateUI(name);
    part->transform()->SetParent(parent->transform(), false);
    return part;
}

// Has the shape the part maker takes: a root in, nothing out, with the result found as a component
// on the root. The cover is made after the label and so lies over it.
void BuildTab(eng::GameObject* root) {
    auto* tab = root->AddComponent<CommandTabButton>();
    tab->label = Part(root, "Label")->AddComponent<eng::Text>();
    tab->button = root->AddComponent<eng::Button>();
    tab->cover = Part(root, "Cover");
}

// The constraint sits on the cursor's own object, so it is the cursor that it moves. No target is
// set here; the cursor has to be given one before it can follow a row.
MenuCursor* BuildCursor(eng::GameObject* parent) {
    eng::GameObject* object = Part(parent, "Cursor");
    auto* cursor = object->AddComponent<MenuCursor>();
    cursor->constraint = object->AddComponent<eng::PositionConstraint>();
    return cursor;
}

// The parameter kinds the comparison rows show: the six base parameters.
constexpr std::array<std::int32_t, 6> kComparedParameters{4, 5, 6, 7, 8, 9};

// Gives null for an object whose transform is a plain Transform. The builders call set_sizeDelta
// on the result unchecked, so the object passed in must carry a RectTransform.
eng::RectTransform* MenuFramePrefabsRectOf(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

// A scrolled list of one column whose rows the owner makes from part key ItemListRow: a 300 x 400 viewport,
// rows 40 apart.
RecyclingListView* BuildRowView(eng::GameObject* parent) {
    eng::GameObject* root = Part(parent, "List");
    MenuFramePrefabsRectOf(root)->set_sizeDelta({334.0f, 400.0f});
    auto* scroll = root->AddComponent<eng::ScrollRect>();
    eng::GameObject* viewport = Part(root, "Viewport");
    MenuFramePrefabsRectOf(viewport)->set_sizeDelta({300.0f, 400.0f});
    eng::GameObject* content = Part(viewport, "Content");
    // There are no rows yet, so the content starts with no height.
    MenuFramePrefabsRectOf(content)->set_sizeDelta({1.0f, 0.0f});
    scroll->viewport = MenuFramePrefabsRectOf(viewport);
    scroll->content = MenuFramePrefabsRectOf(content);
    auto* view = root->AddComponent<RecyclingListView>();
    view->scrollRect = scroll;
    // The list view and the scroll rect must point at the same content object: the one places rows
    // in it and the other moves it. Two different objects would give rows that stay still while
    // the list scrolls.
    view->content = MenuFramePrefabsRectOf(content);
    // A 400 high viewport with rows 40 apart shows 10 rows when aligned and 11 when scrolled part
    // of a row: at offset 20 it cuts row 0 and row 10. A pool of 12 leaves one to spare. Raise it
    // together with a taller viewport or a smaller pitch.
    view->poolSize = 12;
    view->rowCount = 1;
    view->columnCount = 1;
    view->rowPitch = 40;
    // Equal to the viewport's width, so the single column fills it.
    view->columnPitch = 300;
    return view;
}

// The item page calls this twice, for its items and its key items, so the two lists share no
// object and keep separate cursors and scroll positions. No row is made here.
ItemListPanel* BuildList(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* root = Part(parent, name);
    auto* list = root->AddComponent<ItemListPanel>();
    list->listView = BuildRowView(root);
    list->description = Part(root, "Description")->AddComponent<eng::Text>();
    list->caption = Part(root, "Caption")->AddComponent<eng::Text>();
    // Texts that show, over the rows: the taps go to the rows beneath them.
    list->description->set_raycastTarget(false);
    list->caption->set_raycastTarget(false);
    // The cursors' parent is made after the list, so both cursors lie over the rows. It is also
    // outside the scrolled content, so scrolling does not carry the cursors along as children.
    list->cursorParent = Part(root, "Cursors");
    list->cursor = BuildCursor(list->cursorParent.get());
    list->secondCursor = BuildCursor(list->cursorParent.get());
    return list;
}

// Returns the component, not the object, so that a caller can store it in its field at once; the
// object is still reachable through gameObject().
LabeledButton* BuildButton(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = Part(parent, name);
    auto* labeled = object->AddComponent<LabeledButton>();
    labeled->button = object->AddComponent<eng::Button>();
    labeled->label = Part(object, "Label")->AddComponent<eng::Text>();
    return labeled;
}

// A row of page dots, one a party member.
RowListView* BuildPageDots(eng::GameObject* parent) {
    // The party limit is read once, when the dots are built, and a later change of the limit adds
    // no dot. One dot a member is enough for either use: the member page has a page for each
    // member, and the detail's cards go four to a page, so a limit of 8 gives 8 dots for 2 pages.
    eng::GameObject* dots = Part(parent, "Dots");
    auto* group = dots->AddComponent<RowGroup>();
    for (std::int32_t i = 0; i < ConfigManager::GetPartyLimit(); ++i)
        group->rows.emplace_back(Part(dots, "Dot")->AddComponent<eng::Image>());
    auto* view = dots->AddComponent<RowListView>();
    view->group = group;
    return view;
}

// The parameter pane's rows: the six base parameters, the three property rows, the linked record's row and
// the element icons of the four icon rows (icons 1 to 10 each).
constexpr std::array<std::int32_t, 4> kPaneIconRowTypes{1, 2, 3, 4};
constexpr std::int32_t kPaneIconCount = 10;

// The pane and its row table are two components on one object; the pane reaches the rows through
// its rows field. Rows of one sort share an object name, so a row's type is what tells it from the
// others.
EquipParameterPane* BuildParameterPane(eng::GameObject* parent) {
    eng::GameObject* root = Part(parent, "Parameters");
    auto* pane = root->AddComponent<EquipParameterPane>();
    auto* rows = root->AddComponent<EquipParameterRows>();
    // The comparison panel loops over the same array, so adding or removing a kind there changes
    // both displays together.
    for (std::int32_t type : kComparedParameters) {
        auto* row = Part(root, "Parameter")->AddComponent<EquipParameterRow>();
        row->type = type;
        row->nameText = Part(row->gameObject(), "Name")->AddComponent<eng::Text>();
        row->unitText = Part(row->gameObject(), "Unit")->AddComponent<eng::Text>();
        row->signText = Part(row->gameObject(), "Sign")->AddComponent<eng::Text>();
        row->valueText = Part(row->gameObject(), "Value")->AddComponent<eng::Text>();
        rows->parameterRows.emplace_back(row);
    }
    // These row types come from the pane's own constants, so the builder and the pane agree on
    // which property a row stands for.
    for (std::int32_t type :
         {EquipParameterPane::kFlagRowA, EquipParameterPane::kFlagRowB, EquipParameterPane::kFlagRowC}) {
        auto* row = Part(root, "Flag")->AddComponent<EquipFlagRow>();
        row->type = type;
        row->nameText = Part(row->gameObject(), "Name")->AddComponent<eng::Text>();
        row->markText = Part(row->gameObject(), "Mark")->AddComponent<eng::Text>();
        rows->flagRows.emplace_back(row);
    }
    // The linked record's row carries no type, since there is just one of it, but it still goes
    // into a list like the other sorts.
    auto* provider = Part(root, "Linked")->AddComponent<EquipProviderRow>();
    provider->nameText = Part(provider->gameObject(), "Name")->AddComponent<eng::Text>();
    provider->valueText = Part(provider->gameObject(), "Value")->AddComponent<eng::Text>();
    provider->unitText = Part(provider->gameObject(), "Unit")->AddComponent<eng::Text>();
    rows->providerRows.emplace_back(provider);
    for (std::int32_t type : kPaneIconRowTypes) {
        auto* row = Part(root, "Icons")->AddComponent<EquipIconRow>();
        row->type = type;
        row->label = Part(row->gameObject(), "Label")->AddComponent<eng::Text>();
        // Counts from 1 and includes the last number, so a row gets icons 1 to 10 and the four
        // rows have 40 together. The number is stored beside its image because it is one more than
        // the position in the vector: icon 1 is at position 0, icon 10 at position 9.
        for (std::int32_t index = 1; index <= kPaneIconCount; ++index)
            row->icons.push_back({index, Part(row->gameObject(), "Icon")->AddComponent<eng::Image>()});
        rows->iconRows.emplace_back(row);
    }
    // Joined last, when the row lists are complete, so the pane is never handed a half-filled
    // table by this builder.
    pane->rows = rows;
    return pane;
}

// The item page's equipment detail: the header with the entry's row, caption and page parent, the page dots
// (one a party member: a page of cards holds four), the parameter pane, the page arrows and the text toggle.
EquipDetailPanel* BuildEquipmentDetail(eng::GameObject* parent) {
    // The header is built first because later steps hang things on its objects: the page buttons
    // go under its arrows and the toggle button onto its toggle.
    eng::GameObject* root = Part(parent, "EquipmentDetail");
    auto* detail = root->AddComponent<EquipDetailPanel>();
    eng::GameObject* headerObject = Part(root, "Header");
    auto* header = headerObject->AddComponent<ItemHeaderPanel>();
    eng::GameObject* rowObject = Part(headerObject, "Row");
    // This call is what adds ItemListRow to the object, so it has to come before the GetComponent
    // below, which would otherwise find nothing. It also gives the header the same row tree as the
    // list.
    MenuFramePrefabs::BuildItemListRow(rowObject);
    header->row = rowObject->GetComponent<ItemListRow>();
    header->caption = Part(headerObject, "Caption")->AddComponent<eng::Text>();
    header->caption->set_raycastTarget(false);
    header->content = Part(headerObject, "Content");
    // The parent for the card pages, left empty here. A page is made from key
    // EquipDetailPanel::kPageKey and its cards from MemberCardPage::kCardKey.
    header->pageParent = Part(header->content.get(), "Pages");
    header->arrows = Part(headerObject, "Arrows");
    header->emptyPageCaption = Part(headerObject, "EmptyPage")->AddComponent<eng::Text>();
    header->emptyPageCaption->set_raycastTarget(false);
    header->toggle = Part(headerObject, "Toggle");
    detail->header = header;
    detail->pageDots = BuildPageDots(root);
    detail->parameterPane = BuildParameterPane(root);
    // Both page buttons are children of the arrows object, so switching that one object off takes
    // both away when there is nothing to turn to.
    detail->prevButton = Part(header->arrows.get(), "Previous")->AddComponent<eng::Button>();
    detail->nextButton = Part(header->arrows.get(), "Next")->AddComponent<eng::Button>();
    // The button goes on the header's toggle object itself, and the arrow is its child, so hiding
    // the toggle hides the arrow with it.
    detail->toggleButton = header->toggle->AddComponent<eng::Button>();
    detail->toggleArrow = Part(header->toggle.get(), "Arrow");
    return detail;
}

// The item bar's key-guide panels (the modes show looks of the first three), each over its tree of parts.
constexpr std::size_t kItemBarGuidePanels = 3;

PartsPanel* BuildGuidePanel(eng::GameObject* parent) {
    eng::GameObject* root = Part(parent, "Guide");
    auto* panel = root->AddComponent<PartsPanel>();
    // BuildTree makes the parts under the panel's object and returns the view over them, so the
    // panel itself needs to keep just this one pointer.
    panel->view = PartsPanelView::BuildTree(root);
    return panel;
}

// The full-screen overlay over the item page: its root and the inner graphic that blocks the screen behind
// the open option list (hidden until it opens).
ScreenOverlay* BuildScreenOverlay(eng::GameObject* parent) {
    eng::GameObject* root = Part(parent, "Overlay");
    auto* overlay = root->AddComponent<ScreenOverlay>();
    // The root and the rect are two views of the same object, kept apart so that the overlay need
    // not cast its transform again.
    overlay->root = root;
    overlay->rect = MenuFramePrefabsRectOf(root);
    overlay->inner = Part(root, "Blocker")->AddComponent<eng::Image>();
    return overlay;
}

// A page of the detail's member cards and one card: the face and the name.
void BuildMemberCardPage(eng::GameObject* root) {
    // Makes the page without cards; Cards is the empty object that owns them.
    root->AddComponent<MemberCardPage>()->owner = Part(root, "Cards");
}

// Registered under its own key, apart from the page, so the number of cards on a page is not fixed
// here.
void BuildMemberCard(eng::GameObject* root) {
    auto* card = root->AddComponent<MemberCard>();
    card->face = Part(root, "Face")->AddComponent<eng::Image>();
    card->nameText = Part(root, "Name")->AddComponent<eng::Text>();
}

}  // namespace

// Serves two uses: a row of a slot list, made by key, and the row shown in the popup, built
// directly by BuildSaveSlotDialog. A change to this tree shows in both.
void MenuFramePrefabs::BuildSaveSlotRow(eng::GameObject* root) {
    auto* view = root->AddComponent<SaveSlotRowView>();
    // As an item row: the face takes the pointer, the picture and texts on it do not.
    root->AddComponent<eng::Image>();
    view->thumbnail = Part(root, "Thumbnail")->AddComponent<eng::Image>();
    view->thumbnail->set_raycastTarget(false);
    // Walks over the addresses of the fields, so the loop fills the view's own members and not
    // copies. The list deduces one pointer type, so the fields must all be of the same type. A new
    // text field has to be added here or it stays unset.
    for (auto* text : {&view->captionText, &view->numberText, &view->leaderNameText, &view->levelLabel,
                       &view->levelText, &view->playTimeLabel, &view->hoursText, &view->minutesText,
                       &view->playTimeText, &view->separatorLabel, &view->locationText, &view->extraText,
                       &view->messageText, &view->firstDateText, &view->secondDateText}) {
        *text = Part(root, "Text")->AddComponent<eng::Text>();
        (*text)->set_raycastTarget(false);
    }
    // These are flat children of the row: messageText is not under messagePanel, nor are badge21
    // and badge22 under badgeContainer. Whoever switches a container must switch those objects as
    // well.
    for (auto* part : {&view->numberObject, &view->messagePanel, &view->cursorAnchor, &view->partyPanel,
                       &view->progressMark, &view->badgeContainer, &view->badge21, &view->badge22})
        *part = Part(root, "Part");
    // Taken by reference so that the view's entries are written. The loop follows the size of
    // frames, so changing that size needs no change here.
    for (auto& frame : view->frames)
        frame = Part(root, "Frame");
    // The displays are told apart by their position, 0 to 2, since their objects share one name.
    for (int i = 0; i < 3; ++i)
        view->conditionDisplays.emplace_back(owned::AddConditionDisplay(Part(root, "Conditions")));
    view->button = root->AddComponent<eng::Button>();
    // The row component comes last and is given a view whose fields are already filled;
    // BuildSaveSlotDialog fetches this component by type.
    root->AddComponent<SaveSlotRow>()->view = view;
}

namespace {

// The slot list with its rows' parent and cursor; its rows are made from part key SaveSlotRow when it opens.
SaveSlotList* BuildSlotList(eng::GameObject* parent) {
    // Used by the save page, the save flow and the load screen, so a change here reaches all
    // three.
    eng::GameObject* listObject = Part(parent, "Slots");
    auto* list = listObject->AddComponent<SaveSlotList>();
    list->rowContent = Part(listObject, "Rows");
    // Made after Rows, so the cursor lies over the slot rows, and beside it, so clearing the rows
    // does not take the cursor with them.
    list->cursorParent = Part(listObject, "CursorParent");
    list->cursor = BuildCursor(list->cursorParent.get());
    return list;
}

// The confirmation and result popup under the parent.
SaveSlotDialog* BuildSlotDialog(eng::GameObject* parent) {
    // Gives the popup an object of its own, because BuildSaveSlotDialog puts its component
    // straight on the root it receives.
    return MenuFramePrefabs::BuildSaveSlotDialog(Part(parent, "Popup"));
}

}  // namespace

// Builds on the given root and returns the popup, so it can be used under a screen or on its own.
// The sample row is built first and then fetched by type, since BuildSaveSlotRow returns nothing.
SaveSlotDialog* MenuFramePrefabs::BuildSaveSlotDialog(eng::GameObject* root) {
    auto* popup = root->AddComponent<SaveSlotDialog>();
    eng::GameObject* rowObject = Part(root, "Row");
    BuildSaveSlotRow(rowObject);
    popup->row = rowObject->GetComponent<SaveSlotRow>();
    // The order of this list is the order of the siblings, and the two buttons made afterwards lie
    // over the texts.
    for (auto* text : {&popup->message, &popup->secondMessage, &popup->caption, &popup->question})
        *text = Part(root, "Text")->AddComponent<eng::Text>();
    popup->firstButton = BuildButton(root, "First");
    popup->secondButton = BuildButton(root, "Second");
    return popup;
}

// The popup is made after the slot list and the overlay after the popup, so each lies over the one
// before. Keep this order, or an open popup would be covered by the rows.
void MenuFramePrefabs::BuildSavePage(eng::GameObject* root) {
    auto* screen = root->AddComponent<SaveScreen>();
    screen->root = Part(root, "Root");
    // Stands on the page's root, so its fade and its input switch reach the list, the popup and
    // the overlay together.
    screen->canvasGroup = root->AddComponent<eng::CanvasGroup>();
    screen->slotList = BuildSlotList(root);
    screen->popup = BuildSlotDialog(root);
    screen->overlay = Part(root, "Overlay");
}

// The flow's objects are gathered in a parts component on the same root, and the flow itself holds
// just the pointer to it. The flow is added last, when the parts are filled.
void MenuFramePrefabs::BuildSaveFlow(eng::GameObject* root) {
    auto* parts = root->AddComponent<PointerSaveFlowParts>();
    parts->titleLabel = Part(root, "Title")->AddComponent<eng::Text>();
    parts->slotList = BuildSlotList(root);
    parts->confirmPanel = BuildSlotDialog(root);
    parts->frameA = Part(root, "FrameA");
    parts->frameB = Part(root, "FrameB");
    parts->backButton = BuildButton(root, "Back");
    root->AddComponent<PointerSaveFlow>()->parts = parts;
}

// Shares the slot list and popup with the save screens but has its own title, back button and
// notice. It returns the screen because its caller builds it directly; Register has no key for it.
FieldLoadScreen* MenuFramePrefabs::BuildLoadScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<FieldLoadScreen>();
    screen->title = Part(root, "Title")->AddComponent<eng::Text>();
    screen->slotList = BuildSlotList(root);
    screen->popup = BuildSlotDialog(root);
    screen->backButton = BuildButton(root, "Back");
    screen->notice = Part(root, "Notice")->AddComponent<eng::Text>();
    return screen;
}

void MenuFramePrefabs::BuildItemListRow(eng::GameObject* root) {
    // A little less than the list's cell of 300 by 40, which leaves a gap of 4 between one row and
    // the next, so neighbouring faces do not overlap and a tap belongs to one row.
    MenuFramePrefabsRectOf(root)->set_sizeDelta({290.0f, 36.0f});
    auto* view = root->AddComponent<ItemListRowView>();
    // The row's face takes the pointer; its texts do not, so a text wider or taller than the row never takes
    // a tap meant for the row beside it.
    root->AddComponent<eng::Image>();
    eng::GameObject* labelObject = Part(root, "Label");
    // Two levels: the view's label is an icon-and-text widget, and that widget's label is the
    // text. The raycast switch has to be set on the inner one.
    view->label = labelObject->AddComponent<IconLabelView>();
    view->label->label = Part(labelObject, "Text")->AddComponent<eng::Text>();
    view->label->label->set_raycastTarget(false);
    view->button = root->AddComponent<eng::Button>();
    view->countText = Part(root, "Count")->AddComponent<eng::Text>();
    view->countText->set_raycastTarget(false);
    view->marker = Part(root, "Marker");
    // Added last with a filled view. The equipment detail relies on this component being on the
    // root itself, not on a child.
    root->AddComponent<ItemListRow>()->view = view;
}

// Made by key EquipmentItemDetail::kPanelKey, so the equipment page has no comparison rows until
// that key is asked for.
void MenuFramePrefabs::BuildComparisonPanel(eng::GameObject* root) {
    auto* panel = root->AddComponent<ParameterComparisonPanel>();
    // The rows are appended in the array's order, so the row at position 0 shows kind 4 and the
    // one at position 5 shows kind 9. The stored type is what ties a row to its parameter, so read
    // that and not the position.
    for (std::int32_t type : kComparedParameters) {
        eng::GameObject* rowObject = Part(root, "Row");
        auto* row = rowObject->AddComponent<ParameterCompareRow>();
        row->parameterType = type;
        row->nameText = Part(rowObject, "Name")->AddComponent<eng::Text>();
        row->arrow = Part(rowObject, "Arrow")->AddComponent<eng::Image>();
        row->newValueText = Part(rowObject, "New")->AddComponent<eng::Text>();
        row->currentValueText = Part(rowObject, "Now")->AddComponent<eng::Text>();
        row->extraMark = Part(rowObject, "Extra")->AddComponent<eng::Text>();
        row->comparisonMark = Part(rowObject, "Mark")->AddComponent<eng::Text>();
        panel->rows.emplace_back(row);
    }
}

// Builds three parts side by side, the member page, the candidate list and the item detail, and
// stores each in the screen once its own fields are set.
void MenuFramePrefabs::BuildEquipmentPage(eng::GameObject* root) {
    auto* screen = root->AddComponent<EquipmentScreen>();
    screen->canvasGroup = root->AddComponent<eng::CanvasGroup>();

    eng::GameObject* memberObject = Part(root, "Member");
    auto* member = memberObject->AddComponent<EquipmentMemberPage>();
    auto* header = Part(memberObject, "Header")->AddComponent<EquipmentHeaderView>();
    header->nameText = Part(header->gameObject(), "Name")->AddComponent<eng::Text>();
    header->titleText = Part(header->gameObject(), "Title")->AddComponent<eng::Text>();
    header->previousArrow = Part(header->gameObject(), "Previous")->AddComponent<eng::Button>();
    header->nextArrow = Part(header->gameObject(), "Next")->AddComponent<eng::Button>();
    header->firstButton = BuildButton(header->gameObject(), "AutoEquip");
    header->secondButton = BuildButton(header->gameObject(), "UnequipAll");
    member->header = header;
    member->pageDots = BuildPageDots(memberObject);
    // The slot rows are fixed children, unlike the candidates, which are made by key. Six are
    // built whatever the variant uses, so code that fills them has to deal with the unused ones.
    for (std::size_t i = 0; i < kEquipmentSlotRows; ++i) {
        eng::GameObject* rowObject = Part(memberObject, "Slot");
        auto* row = rowObject->AddComponent<EquipmentSlotRow>();
        row->root = Part(rowObject, "Root");
        row->label = Part(rowObject, "Label")->AddComponent<eng::Text>();
        row->button = rowObject->AddComponent<eng::Button>();
        member->slotRows.emplace_back(row);
    }
    member->conditionDisplay = owned::AddConditionDisplay(Part(memberObject, "Conditions"));
    screen->memberPage = member;

    eng::GameObject* listObject = Part(root, "Candidates");
    auto* list = listObject->AddComponent<EquipmentCandidateList>();
    // The same scrolled list as on the item page, so its size, its row pitch and its pool of 12
    // also hold for the candidates.
    list->listView = BuildRowView(listObject);
    list->slotCaption = Part(listObject, "Caption")->AddComponent<eng::Text>();
    list->classNote = Part(listObject, "ClassNote")->AddComponent<eng::Text>();
    // Just the parent is made here; in contrast to BuildList, no cursor is put under it.
    list->cursorParent = Part(listObject, "CursorParent");
    list->decideButton = BuildButton(listObject, "Decide");
    screen->candidateList = list;

    eng::GameObject* detailObject = Part(root, "Detail");
    auto* detail = detailObject->AddComponent<EquipmentItemDetail>();
    // Left empty by this builder, apart from the description and toggle, which are its siblings
    // and stay when it is switched off.
    detail->container = Part(detailObject, "Container");
    detail->descriptionText = Part(detailObject, "Description")->AddComponent<eng::Text>();
    detail->toggleButton = Part(detailObject, "Toggle")->AddComponent<eng::Button>();
    // A child of the button, so it moves and hides with it.
    detail->toggleArrow = Part(detail->toggleButton->gameObject(), "Arrow");
    screen->itemDetail = detail;
}

// Made under the frame's side part key. The view holds the texts and the panel holds the view and
// the flag strip, so the panel is added last, when both are ready.
void MenuFramePrefabs::BuildSidePanel(eng::GameObject* root) {
    auto* view = root->AddComponent<FieldMenuInfoView>();
    for (auto* text : {&view->timeLabel, &view->timeFirst, &view->timeSecond, &view->moneyLabel,
                       &view->moneyValue, &view->locationLabel, &view->locationLabel2, &view->locationValue,
                       &view->counterLabel, &view->counterValue})
        *text = Part(root, "Text")->AddComponent<eng::Text>();
    // A separate object beside counterLabel and counterValue, not their parent, so switching it
    // does not switch those two texts.
    view->counterObject = Part(root, "Counter");
    eng::GameObject* flags = Part(root, "Flags");
    auto* strip = flags->AddComponent<IconRow>();
    strip->root = flags;
    // The position in icons is the switch number, as the objects share one name: switch 0 has the
    // first icon and switch 31 the last. Icons must therefore be appended in order, with none left
    // out.
    for (std::size_t i = 0; i < kSideFlagIcons; ++i)
        strip->icons.emplace_back(Part(flags, "Flag"));
    auto* panel = root->AddComponent<FieldMenuInfoPanel>();
    panel->view = view;
    panel->flagStrip = strip;
}

// A plain column without a scroll rect, unlike the item list: the rows are placed from rowParent
// by the pitch.
void MenuFramePrefabs::BuildEntryListPage(eng::GameObject* root) {
    auto* page = root->AddComponent<EntryListController>();
    eng::GameObject* panel = Part(root, "Panel");
    auto* list = panel->AddComponent<RecordPickList>();
    list->rowParent = Part(panel, "Rows");
    // The rows stand in one column where the item page's list stands, the first at the top, 40 apart (the
    // headless engine lays nothing out).
    list->rowParent->transform()->set_localPosition({405.0f, 795.0f, 0.0f});
    // Row 3 stands 3 x 40 = 120 below the first. The rows are 36 high, so 4 stay free between
    // them; a pitch under 36 would make neighbouring rows overlap and compete for taps.
    list->rowPitch = 40.0f;
    list->description = Part(panel, "Description")->AddComponent<eng::Text>();
    list->description->set_raycastTarget(false);
    // Made after Rows in the same panel, so it lies over them.
    list->cursor = BuildCursor(panel);
    page->list = list;
}

// The same size as an item list row, but there is no separate view: the row component holds its
// parts itself.
void MenuFramePrefabs::BuildRecordPickRow(eng::GameObject* root) {
    MenuFramePrefabsRectOf(root)->set_sizeDelta({290.0f, 36.0f});
    // The row's face takes the pointer, the texts and marks on it do not.
    root->AddComponent<eng::Image>();
    auto* row = root->AddComponent<RecordPickRow>();
    row->button = root->AddComponent<eng::Button>();
    row->label = Part(root, "Label")->AddComponent<eng::Text>();
    row->label->set_raycastTarget(false);
    row->cursorAnchor = Part(root, "CursorAnchor");
    row->highlight = Part(root, "Highlight");
    // A new object is active, so without this line a fresh row would look picked before anything
    // has been chosen.
    row->highlight->SetActive(false);
}

// Ties the part keys to their builders. Call it before the frame or a screen asks the maker for a
// part. The builders take just the root, so whatever a part needs beyond its tree has to be given
// to it after it is made.
void MenuFramePrefabs::Register() {
    MenuPartMaker& maker = MenuPartMaker::Instance();
    maker.Register(MenuCommandBar::kBarKey, BuildCommandBar);
    maker.Register(MenuCommandBar::kButtonKey, BuildCommandButton);
    // The common layer is a bare MenuPageLayer: it has no children, and what it does is switch
    // itself with the focus.
    maker.Register(MenuFrame::kCommonLayerKey,
                   [](eng::GameObject* root) { root->AddComponent<MenuPageLayer>(); });
    maker.Register(MenuFrame::kGenericPageKey, BuildGenericPage);
    // The number given to PageKey is the command kind. Kinds 1, 3, 6, 7 and 9 have builders of
    // their own and the loop further down gives plain layers to 2, 4, 8, 11 and 12; no key is
    // registered here for 5 or 10.
    maker.Register(MenuFrame::PageKey(1), BuildItemPage);
    maker.Register(MenuFrame::PageKey(3), BuildEquipmentPage);
    maker.Register(MenuFrame::PageKey(6), BuildEntryListPage);
    maker.Register(RecordPickList::kRowKey, BuildRecordPickRow);
    maker.Register(MenuFrame::PageKey(7), BuildOptionsPage);
    maker.Register(MenuFrame::kSidePartKey, BuildSidePanel);
    maker.Register(MenuFrame::PageKey(9), BuildSavePage);
    maker.Register(SaveSlotList::kRowKey, BuildSaveSlotRow);
    maker.Register(ItemListPanel::kRowKey, BuildItemListRow);
    maker.Register(ItemTargetPanel::kRowKey, BuildPartyMemberRow);
    maker.Register(EquipmentItemDetail::kPanelKey, BuildComparisonPanel);
    maker.Register(EquipDetailPanel::kPageKey, BuildMemberCardPage);
    maker.Register(MemberCardPage::kCardKey, BuildMemberCard);
    // The pages whose screens belong to the member, formation, status and member-picker commands stand in as
    // plain layers: this menu family builds none of them (the sample's pointer menu puts its member page,
    // the member category screen of the party screens, over kind 2).
    for (std::int32_t kind : {2, 4, 8, 11, 12})
        maker.Register(MenuFrame::PageKey(kind),
                       [](eng::GameObject* root) { root->AddComponent<MenuPageLayer>(); });
    maker.Register(ItemCommandBar::kTabKey, BuildTab);
}

// Builds the frame's fixed skeleton: the swipe surface, the parents for bars, pages and side
// parts, the back button and the indicator. The bars and pages that go into those parents are made
// by key. The swipe part must stay the first child.
MenuFrame* MenuFramePrefabs::BuildFrame(eng::GameObject* root) {
    // The swipe area is the frame's first part, so every other part of the menu lies over it: a press that
    // meets no button or row there lands on it, through its clear image. Its corner is the frame's origin,
    // the screen's corner; the frame gives it the interface root's size when it starts.
    eng::GameObject* swipe = Part(root, "Swipe");
    auto* swipeSurface = swipe->AddComponent<eng::Image>();
    swipeSurface->set_color(eng::Color::clear());
    swipeSurface->set_raycastTarget(true);
    // The cast is checked here, so an object with a plain transform would simply keep its pivot.
    if (auto* swipeRect = dynamic_cast<eng::RectTransform*>(swipe->transform()))
        swipeRect->set_pivot({0.0f, 0.0f});
    auto* holder = Part(root, "Parts")->AddComponent<MenuFramePartHolder>();
    // The loop is bounded by barParents but writes to pageParents, sideParents and backAnchors
    // too, so the four must have the same length. Position 0 gets Bar0, Pages0, Side0 and
    // BackAnchor0; the same position in the four arrays belongs together.
    for (std::size_t i = 0; i < holder->barParents.size(); ++i) {
        const std::string n = std::to_string(i);
        holder->barParents[i] = Part(root, "Bar" + n);
        holder->pageParents[i] = Part(root, "Pages" + n);
        holder->sideParents[i] = Part(root, "Side" + n);
        holder->backAnchors[i] = Part(root, "BackAnchor" + n);
    }
    // Made after the numbered parents, so the back button lies over the pages and still gets its
    // taps. It is one button for the whole frame, while there is a back anchor for each position.
    eng::GameObject* back = Part(root, "Back");
    holder->backButton = back->AddComponent<LabeledButton>();
    holder->backButton->button = back->AddComponent<eng::Button>();
    holder->backButton->label = Part(back, "Label")->AddComponent<eng::Text>();
    holder->openIndicator = Part(root, "Indicator");
    // Added after the parts are in place, with its fields set right below. It can use parts,
    // swipeArea and swipeEvents from its start on, but not while it is being added.
    auto* frame = root->AddComponent<MenuFrame>();
    frame->parts = holder;
    frame->swipeArea = swipe;
    // The events component must be on the object that has the clear image, since that is where a
    // press on the swipe area lands.
    frame->swipeEvents = swipe->AddComponent<PointerEvents>();
    return frame;
}

// Makes the bar without buttons; these come from key MenuCommandBar::kButtonKey.
void MenuFramePrefabs::BuildCommandBar(eng::GameObject* root) {
    auto* layout = root->AddComponent<MenuCommandBarLayout>();
    layout->buttonParent = Part(root, "Buttons");
    // The bar is the root itself, so switching it hides the buttons, the list area and the cursor
    // together.
    layout->bar = root;
    layout->listArea = Part(root, "List");
    // A plain object, not the MenuCursor that BuildCursor makes, so it has no constraint to follow
    // a button with.
    layout->cursor = Part(root, "Cursor");
    root->AddComponent<MenuCommandBar>()->layout = layout;
}

void MenuFramePrefabs::BuildCommandButton(eng::GameObject* root) {
    auto* button = root->AddComponent<MenuCommandButton>();
    // The face that takes the pointer (the label on it takes it too).
    root->AddComponent<eng::Image>();
    button->label = Part(root, "Label")->AddComponent<eng::Text>();
    button->mark = Part(root, "Mark");
    // Pointer events stand in for the eng::Button that other rows use, so the command button
    // handles presses itself.
    button->pointer = root->AddComponent<PointerEvents>();
    auto* animator = root->AddComponent<eng::Animator>();
    // The animator is put in rest state 0 at once, so a new button has a defined state before its
    // appear animation is played. The transition then leads from kAppear back to that same state.
    animator->Play(MenuCommandButton::kRestState0);
    animator->AddTransition(MenuCommandButton::kAppear, MenuCommandButton::kRestState0, "Shown");
    button->animator = animator;
}

void MenuFramePrefabs::BuildGenericPage(eng::GameObject* root) {
    // The right side of an assignment is evaluated first since C++17, so the title object exists
    // before the page component is added.
    root->AddComponent<MenuGenericPage>()->title = Part(root, "Title")->AddComponent<eng::Text>();
}

// The status view holds the texts and the button, and the row holds the view, so code that has the
// row reaches a value through statusView.
void MenuFramePrefabs::BuildPartyMemberRow(eng::GameObject* root) {
    auto* view = root->AddComponent<MemberStatusView>();
    view->root = root;
    view->name = Part(root, "Name")->AddComponent<eng::Text>();
    view->healthCurrent = Part(root, "Hp")->AddComponent<eng::Text>();
    view->healthMaximum = Part(root, "MaxHp")->AddComponent<eng::Text>();
    view->magicCurrent = Part(root, "Mp")->AddComponent<eng::Text>();
    view->magicMaximum = Part(root, "MaxMp")->AddComponent<eng::Text>();
    view->button = root->AddComponent<eng::Button>();
    auto* row = root->AddComponent<PartyMemberRow>();
    row->statusView = view;
    eng::GameObject* effectObject = Part(root, "Change");
    auto* effect = effectObject->AddComponent<ChangeEffect>();
    effect->graphicA = Part(effectObject, "Rise")->AddComponent<eng::Text>();
    effect->graphicA->set_raycastTarget(false);
    // On the effect's own object, so fading the change text leaves the member's name and values as
    // they are.
    effect->canvasGroup = effectObject->AddComponent<eng::CanvasGroup>();
    row->changeEffect = effect;
}

// Builds the page from the back to the front: the two lists, the target panel, the equipment
// detail and then the command bar.
void MenuFramePrefabs::BuildItemPage(eng::GameObject* root) {
    auto* page = root->AddComponent<ItemMenuController>();
    page->canvasGroup = root->AddComponent<eng::CanvasGroup>();
    page->itemList = BuildList(root, "Items");
    page->keyItemList = BuildList(root, "KeyItems");
    eng::GameObject* targetObject = Part(root, "Targets");
    auto* targets = targetObject->AddComponent<ItemTargetPanel>();
    eng::GameObject* headerObject = Part(targetObject, "Header");
    auto* header = headerObject->AddComponent<ItemUseHeader>();
    header->description = Part(headerObject, "Description")->AddComponent<eng::Text>();
    header->caption = Part(headerObject, "Caption")->AddComponent<eng::Text>();
    header->description->set_raycastTarget(false);
    header->caption->set_raycastTarget(false);
    // The header keeps the pointer, but the object is a child of the target panel beside the
    // header, so hiding the header's object leaves the member rows showing.
    header->rowParent = Part(targetObject, "Rows");
    targets->header = header;
    // Sits on the rows' parent because a layout group arranges the direct children of its own
    // object; on the panel it would arrange the header instead.
    targets->rowLayout = header->rowParent->AddComponent<eng::VerticalLayoutGroup>();
    // BuildCursor is local to this source file, so the panel gets it as a function and can make as
    // many cursors as it needs. It captures nothing, so it stays valid after this builder returns.
    targets->cursorFactory = [](eng::GameObject* parent) { return BuildCursor(parent); };
    page->targetPanel = targets;
    page->equipDetail = BuildEquipmentDetail(root);
    // The bar is the page's last child and the overlay hangs under it, so the open overlay covers
    // the lists, the targets and the detail. Moving the bar earlier would leave parts of the page
    // above the blocker.
    eng::GameObject* barObject = Part(root, "Bar");
    auto* bar = barObject->AddComponent<ItemCommandBar>();
    bar->tabParent = Part(barObject, "Tabs");
    // Made after the tabs' parent and before the guide panels, so the blocker lies over the tabs
    // while the guides stay in front of it.
    bar->overlay = BuildScreenOverlay(barObject);
    for (std::size_t i = 0; i < kItemBarGuidePanels; ++i)
        bar->guidePanels.emplace_back(BuildGuidePanel(barObject));
    page->commandBar = bar;
}

}  // namespace game::items

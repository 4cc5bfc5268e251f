/*
 * Builds the member category page with its member pages (item use, detail, rename and status) and,
 * separately, the name entry popup. BuildMemberCategoryPage makes the member pages as siblings of
 * a "Body" object that holds the category screen's own parts, then stores the pieces in a
 * MemberCategoryPage and a MemberCategoryScreen on the root. The pointer shapes much of the code:
 * a clickable object gets a picture as its face, and texts over it stop taking the pointer.
 * Positions come from shared constants, so one change can move parts on several pages.
 */
#include "game/app/SampleMemberCategoryPrefab.h"

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/PlacedRowGrid.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/SampleMemberCommandPrefab.h"
#include "game/app/SampleMenuPrefabs.h"
#include "game/app/UiChild.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/PartsPanelView.h"
#include "game/menu/items/RowListView.h"
#include "game/menu/items/SlideInOption.h"
#include "game/menu/items/SlideInPanel.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/party/CategoryListPanel.h"
#include "game/menu/party/CategoryTabRow.h"
#include "game/menu/party/CharacterListScreen.h"
#include "game/menu/party/CharacterStatusPanel.h"
#include "game/menu/party/CharacterStatusView.h"
#include "game/menu/party/EntryListPanel.h"
#include "game/menu/party/EntryListView.h"
#include "game/menu/party/KindCell.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/menu/party/MemberCategoryPage.h"
#include "game/menu/party/MemberCategoryScreen.h"
#include "game/menu/party/MemberDetailScreen.h"
#include "game/menu/party/MemberDetailView.h"
#include "game/menu/party/MemberOptionDetail.h"
#include "game/menu/party/MemberOptionDetailView.h"
#include "game/menu/party/MemberOptionPicker.h"
#include "game/menu/party/MemberOptionPickerView.h"
#include "game/menu/party/MemberStatusPanel.h"
#include "game/menu/party/MemberStatusView.h"
#include "game/menu/party/OptionEntryRow.h"
#include "game/menu/party/OptionListRow.h"
#include "game/menu/party/PartyMemberStatusScreen.h"
#include "game/menu/party/RenameRow.h"
#include "game/menu/party/RenameRowView.h"
#include "game/menu/party/RenameScreen.h"
#include "game/menu/party/RenameScreenView.h"
#include "game/menu/party/SlotEntryListPanel.h"
#include "game/menu/party/SlotEntryListView.h"
#include "game/menu/party/StatusHeaderPanel.h"
#include "game/menu/party/UseTargetPanel.h"
#include "game/menu/party/UseTargetPanelView.h"
#include "game/menu/popups/NameEntryPopup.h"
#include "game/menu/save/ItemUseScreen.h"
#include "game/menu/save/ItemUseScreenView.h"
#include "game/menu/save/PartyTargetRow.h"
#include "game/menu/save/PartyTargetRowView.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/KeyGuideItemBuilder.h"
#include "game/ui/widgets/LabelValueRow.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/ParameterListHeader.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {

// The tab rows the column holds (the sample's members have fewer categories), the option picker's cells and
// the option detail's entry rows.
constexpr int kCategoryTabRows = 6;
// The picker gets as many cell objects as it has lines, with no spare ones; the detail page gets
// three entry rows.
constexpr int kCategoryPickerCells = 8;
constexpr int kCategoryDetailRows = 3;
// The entry lists: five lines of two columns, and the ten-line list.
constexpr int kCategorySlotLines = 5;
// The slot list uses two columns. The ten-line entry list is built with one column, passed as a
// literal 1 at its call.
constexpr int kCategorySlotColumns = 2;
constexpr int kCategoryEntryLines = 10;

// Where the pointer reaches the page's buttons.
constexpr float kCategoryArrowY = 1000.0f;
// The arrow row at y 1000 runs 100, 400, 700, 1000, 1300: rename, details, items, previous, next.
// At a width of 200 and a pitch of 300, that leaves 100 between neighbours. The status button
// stands above it at y 1065, which with a height of 60 leaves 5 between the two rows.
constexpr float kCategoryPreviousX = 1000.0f;
constexpr float kCategoryNextX = 1300.0f;
constexpr float kCategoryItemsX = 700.0f;
constexpr float kCategoryDetailsX = 400.0f;
constexpr float kCategoryRenameX = 100.0f;
constexpr float kCategoryStatusY = 1065.0f;
constexpr float kCategoryArrowWidth = 200.0f;
constexpr float kCategoryButtonHeight = 60.0f;
constexpr float kCategoryTabX = 300.0f;
constexpr float kCategoryFirstTabY = 900.0f;
// With six tabs the column runs 900, 830, 760, 690, 620, 550; a height of 60 in a pitch of 70
// leaves 10 between tabs.
constexpr float kCategoryTabPitch = 70.0f;
constexpr float kCategoryTabWidth = 240.0f;
// The entry lists beside the tabs, their rows from (700, 800) down, 40 apart, the two columns 300 apart;
// the use-target panel's member rows from (1000, 800) down (as the item page's), its all-members button
// at (1300, 900).
constexpr float kCategoryListX = 700.0f;
constexpr float kCategoryListTop = 800.0f;
constexpr float kCategoryEntryPitch = 40.0f;
constexpr float kCategoryEntryColumnPitch = 300.0f;
constexpr float kCategoryTargetsX = 1000.0f;
// Relative to the use-target panel, unlike the positions above: 1000 + 300 and 800 + 100 give the
// (1300, 900) named there. Moving the panel moves the button with it.
constexpr float kCategoryAllX = 300.0f;
constexpr float kCategoryAllY = 100.0f;
// The option picker's and option detail's width and their button's place below the first line.
constexpr float kCategoryOptionWidth = 290.0f;
// Also relative: both option panels stand at y 800, so their button lands at 800 - 240 = 560.
constexpr float kCategoryOptionButtonY = -240.0f;

eng::Text* CategoryText(eng::GameObject* parent, const char* name) {
    return UiChild(parent, name)->AddComponent<eng::Text>();
}

// Makes a whole cursor under the given parent: the constraint that ties it to a position sits on
// the cursor's own object, its picture on a child. The option picker gets one at once, while the
// use-target panel gets a function that makes one on request.
MenuCursor* BuildCategoryCursor(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "Cursor");
    auto* cursor = object->AddComponent<MenuCursor>();
    cursor->constraint = object->AddComponent<eng::PositionConstraint>();
    cursor->graphic = UiChild(object, "Graphic")->AddComponent<eng::Image>();
    return cursor;
}

// Builds the tabs and, in the same loop, one parts panel per tab, so tabRows[i] and partsPanels[i]
// belong together; adding to one list alone would break the pairing. The panels are siblings of
// the tabs, not children, so hiding a tab does not hide its panel.
CategoryListPanel* BuildTabColumn(eng::GameObject* root) {
    auto* panel = root->AddComponent<CategoryListPanel>();
    for (int i = 0; i < kCategoryTabRows; ++i) {
        eng::GameObject* rowObject = UiChild(root, "Tab");
        PlaceUiObject(rowObject, kCategoryTabX,
                      kCategoryFirstTabY - kCategoryTabPitch * static_cast<float>(i), kCategoryTabWidth,
                      kCategoryButtonHeight);
        auto* row = rowObject->AddComponent<CategoryTabRow>();
        row->caption.graphic = rowObject->AddComponent<eng::Image>();
        row->caption.text = CategoryText(rowObject, "Text");
        // The text lies over the tab's picture. With its raycast target off, the pointer meets the
        // picture on the button's own object.
        row->caption.text->set_raycastTarget(false);
        row->caption.button = rowObject->AddComponent<eng::Button>();
        row->caption.extra = UiChild(rowObject, "Marker");
        panel->tabRows.emplace_back(row);
        auto* guide = UiChild(root, "Guide")->AddComponent<items::PartsPanel>();
        guide->view = items::PartsPanelView::BuildTree(guide->gameObject());
        panel->partsPanels.emplace_back(guide);
    }
    // The slide-in panel gets its opener, an empty list parent and one option template; no options
    // are made here.
    auto* options = UiChild(root, "Options")->AddComponent<items::SlideInPanel>();
    options->opener = UiChild(options->gameObject(), "Title")->AddComponent<eng::Button>();
    options->openerLabel = CategoryText(options->gameObject(), "TitleLabel");
    options->listParent = UiChild(options->gameObject(), "List");
    eng::GameObject* optionObject = UiChild(options->gameObject(), "Template");
    auto* option = optionObject->AddComponent<items::SlideInOption>();
    option->button = optionObject->AddComponent<eng::Button>();
    option->label = CategoryText(optionObject, "Label");
    options->optionTemplate = optionObject;
    panel->optionPanel = options;
    panel->optionButton.idle = UiChild(root, "Idle");
    panel->optionButton.element = dynamic_cast<eng::RectTransform*>(UiChild(root, "Anchor")->transform());
    panel->backButton = UiChild(root, "Back")->AddComponent<eng::Button>();
    return panel;
}

// Used for the category screen as well as for the member detail page. The texts hang under the
// root and not under the "View" child that carries the view component, so hiding that child alone
// would leave them showing.
CharacterStatusPanel* BuildStatusHeader(eng::GameObject* root) {
    auto* panel = root->AddComponent<CharacterStatusPanel>();
    auto* view = UiChild(root, "View")->AddComponent<CharacterStatusView>();
    view->subText = CategoryText(root, "Sub");
    view->nameText = CategoryText(root, "Name");
    view->levelCaption = CategoryText(root, "LevelCaption");
    view->levelValue = CategoryText(root, "Level");
    view->hpCaption = CategoryText(root, "HpCaption");
    view->hpSeparator = CategoryText(root, "HpSeparator");
    view->hpCurrent = CategoryText(root, "Hp");
    view->hpMax = CategoryText(root, "MaxHp");
    view->mpCaption = CategoryText(root, "MpCaption");
    view->mpSeparator = CategoryText(root, "MpSeparator");
    view->mpCurrent = CategoryText(root, "Mp");
    view->mpMax = CategoryText(root, "MaxMp");
    view->classText = CategoryText(root, "Class");
    view->kindText = CategoryText(root, "Kind");
    panel->view = view;
    return panel;
}

// Makes one mark per possible party member. The limit is read once, during the build, so a limit
// raised later does not add marks.
items::RowListView* BuildMemberMarks(eng::GameObject* root) {
    auto* group = root->AddComponent<items::RowGroup>();
    for (std::int32_t i = 0; i < ConfigManager::GetPartyLimit(); ++i)
        group->rows.emplace_back(UiChild(root, "Mark")->AddComponent<eng::Image>());
    auto* marks = root->AddComponent<items::RowListView>();
    marks->group = group;
    return marks;
}

// The rows an entry list makes under its grid's content, placed in its columns where the pointer reaches
// them.
void PlaceEntryRows(eng::GameObject* content, std::int32_t columns) {
    auto* grid = content->AddComponent<PlacedRowGrid>();
    grid->columns = columns;
    grid->rowPitch = kCategoryEntryPitch;
    grid->columnPitch = kCategoryEntryColumnPitch;
    grid->width = kCategoryEntryColumnPitch - 10.0f;
    grid->height = kCategoryEntryPitch - 4.0f;
}

// The texts under the object (a panel's description, captions and values) leave the pointer to the rows and
// buttons they stand over.
void TextsIgnorePointer(eng::GameObject* root) {
    if (auto* text = root->GetComponent<eng::Text>())
        text->set_raycastTarget(false);
    for (eng::Transform* child : root->transform()->children())
        TextsIgnorePointer(child->gameObject());
}

// Builds the panel that picks who an item or entry is used on. The member rows are not made here;
// the view gets an empty "Rows" parent for them. The all-members button has a picture as its face,
// but its caption still takes the pointer when this returns; the sweep in BuildMemberCategoryPage
// switches that off.
UseTargetPanel* BuildUseTargets(eng::GameObject* root) {
    auto* panel = root->AddComponent<UseTargetPanel>();
    auto* view = UiChild(root, "View")->AddComponent<UseTargetPanelView>();
    eng::GameObject* allObject = UiChild(view->gameObject(), "All");
    PlaceUiObject(allObject, kCategoryAllX, kCategoryAllY, kCategoryArrowWidth, kCategoryButtonHeight);
    allObject->AddComponent<eng::Image>();
    view->allButton = allObject->AddComponent<eng::Button>();
    view->allCaption = CategoryText(view->allButton->gameObject(), "Caption");
    view->rowParent = UiChild(view->gameObject(), "Rows");
    view->guideText = CategoryText(view->gameObject(), "Guide");
    view->costCaption = CategoryText(view->gameObject(), "CostCaption");
    view->costText = CategoryText(view->gameObject(), "Cost");
    panel->view = view;
    panel->nameLabel = CategoryText(root, "Name");
    panel->descriptionText = CategoryText(root, "Description");
    // The function captures nothing, so the panel can keep it and call it long after this builder
    // has returned.
    panel->cursorFactory = [](eng::GameObject* parent) { return BuildCategoryCursor(parent); };
    return panel;
}

// Puts the picker and its view on the same root and fills a one-column recycling list with cells.
// The second half of the function deals with the pointer, in an order that matters: first the
// sweep over the texts, then the faces and the decide button.
MemberOptionPicker* BuildOptionPicker(eng::GameObject* root) {
    constexpr std::int32_t kCategoryCellPitch = 40;
    constexpr std::int32_t kCategoryCellColumnPitch = 300;
    auto* picker = root->AddComponent<MemberOptionPicker>();
    auto* view = root->AddComponent<MemberOptionPickerView>();
    RecyclingListShape shape;
    shape.rows = kCategoryPickerCells;
    shape.columns = 1;
    shape.rowPitch = kCategoryCellPitch;
    shape.columnPitch = kCategoryCellColumnPitch;
    // Equal to the number of visible lines, so no extra cells wait above or below the window.
    shape.poolSize = kCategoryPickerCells;
    shape.width = static_cast<float>(kCategoryCellColumnPitch);
    shape.rootInset = 34.0f;
    RecyclingListView* grid = BuildRecyclingList(root, "Cells", shape);
    for (int i = 0; i < kCategoryPickerCells; ++i) {
        // The KindCell builder fills the object; OptionListRow and the animator then join it on
        // the same object, so one cell carries its look, its row logic and its animation. The list
        // itself is given the cell's RectTransform.
        eng::GameObject* cellObject = UiChild(grid->content->gameObject(), "Cell" + std::to_string(i));
        KindCell* cell = BuildKindCell(cellObject);
        auto* row = cellObject->AddComponent<OptionListRow>();
        row->view = cell;
        row->animator = cellObject->AddComponent<eng::Animator>();
        grid->rows.emplace_back(dynamic_cast<eng::RectTransform*>(cellObject->transform()));
    }
    view->scroll = grid;
    view->description = CategoryText(root, "Description");
    view->decideLabel = CategoryText(root, "Decide");
    // The button sits on the label's own object, so the text is its only graphic.
    view->decideButton = view->decideLabel->gameObject()->AddComponent<eng::Button>();
    view->costCaption = CategoryText(root, "CostCaption");
    view->costNumber = CategoryText(root, "Cost");
    picker->view = view;
    picker->cursor = BuildCategoryCursor(root);
    // The picker stands where the category lists do (it shows in their stead): each cell takes the pointer
    // on a face of its own, its texts let the click through, and the decide button stands below the cells.
    root->transform()->set_localPosition({kCategoryListX, kCategoryListTop, 0.0f});
    TextsIgnorePointer(root);
    for (const auto& row : grid->rows)
        row->gameObject()->AddComponent<eng::Image>();
    PlaceUiObject(view->decideLabel->gameObject(), 0.0f, kCategoryOptionButtonY, kCategoryArrowWidth,
                  kCategoryButtonHeight);
    // Has to follow the sweep, which has just switched this text off too. The decide button has no
    // picture, so without this line the pointer would find nothing to press on it.
    view->decideLabel->set_raycastTarget(true);
    return picker;
}

// Shows one option with its values, its entry rows and its action button. It is built like the
// picker: first the parts, then the sweep over the texts, then the faces and positions of what can
// be pressed.
MemberOptionDetail* BuildOptionDetail(eng::GameObject* root) {
    auto* page = root->AddComponent<MemberOptionDetail>();
    auto* view = root->AddComponent<MemberOptionDetailView>();
    // The loop runs over the addresses of the view's text fields and fills each with a new child.
    // The children share the name "Text", so the fields are what tells them apart, not a lookup by
    // name. A new text field must join this list before it is used: actionLabel gets its button
    // just below.
    for (auto* text :
         {&view->nameLabel, &view->captionA, &view->captionB, &view->captionC, &view->valueA, &view->valueB,
          &view->valueC, &view->description, &view->actionLabel, &view->costCaption, &view->costNumber})
        *text = CategoryText(root, "Text");
    view->actionButton = view->actionLabel->gameObject()->AddComponent<eng::Button>();
    view->titleAnchor = UiChild(root, "Title");
    view->titleButton = view->titleAnchor->AddComponent<eng::Button>();
    view->titleAnimator = view->titleAnchor->AddComponent<eng::Animator>();
    view->heldMarker = UiChild(root, "Held");
    view->usableMarker = UiChild(root, "Usable");
    view->rowCursorParent = UiChild(root, "RowCursors");
    for (int i = 0; i < kCategoryDetailRows; ++i) {
        eng::GameObject* rowObject = UiChild(root, "Row");
        auto* row = rowObject->AddComponent<OptionEntryRow>();
        row->view = BuildKindEntryRow(rowObject);
        row->animator = rowObject->AddComponent<eng::Animator>();
        view->rows.emplace_back(row);
    }
    page->view = view;
    // The detail page stands where the picker does: its title on the first line, its entry rows below it,
    // each on a face that takes the pointer, and the give (or take back) button below them; its other texts
    // let the click through.
    root->transform()->set_localPosition({kCategoryListX, kCategoryListTop, 0.0f});
    TextsIgnorePointer(root);
    PlaceUiObject(view->titleAnchor.get(), 0.0f, 0.0f, kCategoryOptionWidth, kCategoryEntryPitch - 4.0f);
    view->titleAnchor->AddComponent<eng::Image>();
    for (std::size_t i = 0; i < view->rows.size(); ++i) {
        eng::GameObject* rowObject = view->rows[i]->gameObject();
        // The i + 1 keeps the first line free for the title: the three rows stand at -40, -80 and
        // -120, clear of the action button at -240.
        PlaceUiObject(rowObject, 0.0f, -kCategoryEntryPitch * static_cast<float>(i + 1), kCategoryOptionWidth,
                      kCategoryEntryPitch - 4.0f);
        rowObject->AddComponent<eng::Image>();
    }
    PlaceUiObject(view->actionLabel->gameObject(), 0.0f, kCategoryOptionButtonY, kCategoryArrowWidth,
                  kCategoryButtonHeight);
    // As for the picker's decide button: the action's text is its only graphic, so it must take
    // the pointer again after the sweep.
    view->actionLabel->set_raycastTarget(true);
    return page;
}

// Makes the standard 200 by 60 button that most pages here use. The picture is the face the
// pointer hits, and the label has its raycast target off so that it does not cover it. Because of
// that, these buttons need no sweep by TextsIgnorePointer.
LabeledButton* BuildPlacedButton(eng::GameObject* parent, const char* name, float x, float y) {
    eng::GameObject* object = UiChild(parent, name);
    PlaceUiObject(object, x, y, kCategoryArrowWidth, kCategoryButtonHeight);
    object->AddComponent<eng::Image>();
    auto* labeled = object->AddComponent<LabeledButton>();
    labeled->button = object->AddComponent<eng::Button>();
    labeled->label = CategoryText(object, "Label");
    labeled->label->set_raycastTarget(false);
    return labeled;
}

// The item use screen: the owned items' rows from (400, 800) down, the party's rows from (1000, 800) down,
// 100 apart, its toggle, decide, back and confirm buttons in a row at y 300.
constexpr std::int32_t kItemUseRows = 10;
// Twelve row objects for ten visible lines, so two are spare while the list scrolls.
constexpr std::int32_t kItemUsePool = 12;
constexpr std::int32_t kItemUseRowPitch = 40;
constexpr float kItemUseListX = 400.0f;
constexpr float kItemUseTop = 800.0f;
constexpr float kItemUseMembersX = 1000.0f;
constexpr float kItemUseMemberPitch = 100.0f;
constexpr float kItemUseButtonY = 300.0f;

// Keeps the two halves apart: the item list hangs under "List" and the member rows under "Target",
// so hiding one group takes its rows with it. The buttons, texts and cursor parents hang directly
// under the root and are not touched by that.
ItemUseScreen* BuildItemUse(eng::GameObject* root) {
    auto* screen = root->AddComponent<ItemUseScreen>();
    auto* view = UiChild(root, "View")->AddComponent<ItemUseScreenView>();
    screen->view = view;
    view->banner = UiChild(UiChild(root, "BannerGroup"), "Banner")->AddComponent<eng::Image>();
    view->listGroup = UiChild(root, "List");
    view->targetGroup = UiChild(root, "Target");
    view->emptyText = CategoryText(root, "Empty");
    view->itemText = CategoryText(root, "ItemText");
    view->detailToggle = BuildPlacedButton(root, "Toggle", kItemUseListX, kItemUseButtonY);
    view->decideButton = BuildPlacedButton(root, "Decide", 700.0f, kItemUseButtonY);
    view->cancelButton = BuildPlacedButton(root, "Back", 1000.0f, kItemUseButtonY);
    view->confirmButton = BuildPlacedButton(root, "Confirm", 1300.0f, kItemUseButtonY);
    view->toggleArrow = UiChild(root, "Arrow");
    view->itemCursorParent = UiChild(root, "ItemCursor");
    view->targetCursorParent = UiChild(root, "TargetCursor");
    view->previewA = UiChild(root, "PreviewA")->AddComponent<eng::Image>();
    view->previewB = UiChild(root, "PreviewB")->AddComponent<eng::Image>();
    view->previewName = CategoryText(root, "PreviewName");
    view->targetFace = UiChild(root, "TargetFace")->AddComponent<eng::Image>();
    view->targetName = CategoryText(root, "TargetName");
    view->targetHint = CategoryText(root, "TargetHint");
    for (int i = 0; i < 4; ++i)
        view->variantPictures.emplace_back(UiChild(root, "Variant")->AddComponent<eng::Image>());
    // One column, 10 lines of 40, so the window covers 400. The x and y of the list are not part
    // of the shape; they are set on the finished list below.
    RecyclingListShape shape;
    shape.rows = kItemUseRows;
    shape.columns = 1;
    shape.rowPitch = kItemUseRowPitch;
    shape.columnPitch = 300;
    shape.poolSize = kItemUsePool;
    shape.width = 300.0f;
    shape.rootInset = 34.0f;
    RecyclingListView* list = BuildRecyclingList(view->listGroup.get(), "Items", shape);
    list->transform()->set_localPosition({kItemUseListX, kItemUseTop, 0.0f});
    for (int i = 0; i < kItemUsePool; ++i) {
        eng::GameObject* rowObject = UiChild(list->content->gameObject(), "Row" + std::to_string(i));
        // Fills the row object with the item row's parts; the list then gets the object's
        // RectTransform, as in the option picker.
        items::MenuFramePrefabs::BuildItemListRow(rowObject);
        list->rows.emplace_back(dynamic_cast<eng::RectTransform*>(rowObject->transform()));
    }
    view->itemList = list;
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* object = UiChild(view->targetGroup.get(), "Member");
        // The four rows stand at y 800, 700, 600 and 500. They are 200 * 2 = 400 wide and 100 - 10
        // = 90 high, which leaves 10 between them.
        PlaceUiObject(object, kItemUseMembersX, kItemUseTop - kItemUseMemberPitch * static_cast<float>(i),
                      kCategoryArrowWidth * 2.0f, kItemUseMemberPitch - 10.0f);
        object->AddComponent<eng::Image>();
        auto* row = object->AddComponent<PartyTargetRow>();
        row->view = object->AddComponent<PartyTargetRowView>();
        row->view->nameLabel = CategoryText(object, "Name");
        row->view->nameLabel->set_raycastTarget(false);
        row->view->button = object->AddComponent<eng::Button>();
        row->view->anchor = UiChild(object, "Anchor");
        view->targetRows.emplace_back(row);
    }
    return screen;
}

// The member detail page: its status header, texts, six record texts, page marks, its arrows where the
// category screen's stand, and the slot lists its third button opens (a bare two-list screen: the sample's
// rules mark no member for it).
constexpr int kDetailRecordTexts = 6;

// Fills the detail page from the same blocks as the category screen: the status header, the member
// marks and the arrow positions. The arrows here are separate buttons, stored as stepButtonA
// (previous) and stepButtonB (next). They cover the same spots as the category screen's pair, so
// the two pairs should not be up together.
MemberDetailScreen* BuildMemberDetail(eng::GameObject* root) {
    auto* page = root->AddComponent<MemberDetailScreen>();
    auto* view = UiChild(root, "View")->AddComponent<MemberDetailView>();
    eng::GameObject* parts = view->gameObject();
    // Fills nine fields with new texts through their addresses, as in the option detail.
    for (auto* text : {&view->captionA, &view->captionB, &view->cappedValueText, &view->captionC,
                       &view->refreshedValueText, &view->extraCaptionA, &view->nameText, &view->extraCaptionB,
                       &view->valueKeyText})
        *text = CategoryText(parts, "Text");
    for (int i = 0; i < kDetailRecordTexts; ++i)
        view->recordTexts.emplace_back(CategoryText(parts, "Record"));
    eng::GameObject* previous = UiChild(parts, "Previous");
    PlaceUiObject(previous, kCategoryPreviousX, kCategoryArrowY, kCategoryArrowWidth, kCategoryButtonHeight);
    previous->AddComponent<eng::Image>();
    view->stepButtonA = previous->AddComponent<eng::Button>();
    eng::GameObject* next = UiChild(parts, "Next");
    PlaceUiObject(next, kCategoryNextX, kCategoryArrowY, kCategoryArrowWidth, kCategoryButtonHeight);
    next->AddComponent<eng::Image>();
    view->stepButtonB = next->AddComponent<eng::Button>();
    view->ruleObjectA = UiChild(parts, "Rule");
    view->pageRoot = UiChild(parts, "Page");
    // Takes the position of the category screen's items button.
    view->thirdButton = BuildPlacedButton(parts, "Lists", kCategoryItemsX, kCategoryArrowY);
    page->view = view;
    page->statusPanel = BuildStatusHeader(UiChild(root, "Header"));
    page->pageMarks = BuildMemberMarks(UiChild(root, "Marks"));
    page->subController = UiChild(root, "Lists")->AddComponent<CharacterListScreen>();
    return page;
}

// The rename screen: the party's rows from (400, 800) down, 100 apart, the selected member's face and name
// beside them, its usual name, rename and back buttons in a row at y 300 (x 400, 700, 1000); its blocker
// has no picture, so it never takes the pointer from the name panel.
constexpr int kRenameScreenRows = 4;
constexpr float kRenameScreenRowsX = 400.0f;
constexpr float kRenameScreenTop = 800.0f;
constexpr float kRenameScreenPitch = 100.0f;
constexpr float kRenameScreenButtonY = 300.0f;

// The buttons, the face and the captions hang under the view's object, whereas the member rows
// hang under the root and are stored in the screen, not in the view. Hiding the view's object
// would therefore leave the rows up.
RenameScreen* BuildRename(eng::GameObject* root) {
    auto* screen = root->AddComponent<RenameScreen>();
    auto* view = UiChild(root, "View")->AddComponent<RenameScreenView>();
    eng::GameObject* parts = view->gameObject();
    view->faceImage = UiChild(parts, "Face")->AddComponent<eng::Image>();
    view->nameText = CategoryText(parts, "Name");
    view->labelA = CategoryText(parts, "CaptionA");
    view->labelB = CategoryText(parts, "CaptionB");
    view->labelC = CategoryText(parts, "CaptionC");
    view->resetButton = BuildPlacedButton(parts, "Reset", kRenameScreenRowsX, kRenameScreenButtonY);
    // Both x values here come from the item use page's constants: 400 + 300 = 700 for rename, 1000
    // for back. Moving the item use page's list or member rows moves these buttons as well.
    view->renameButton = BuildPlacedButton(parts, "Rename", kItemUseListX + 300.0f, kRenameScreenButtonY);
    view->backButton = BuildPlacedButton(parts, "Back", kItemUseMembersX, kRenameScreenButtonY);
    view->blocker = UiChild(parts, "Blocker")->AddComponent<eng::Button>();
    for (int i = 0; i < kRenameScreenRows; ++i) {
        eng::GameObject* object = UiChild(root, "Row" + std::to_string(i));
        PlaceUiObject(object, kRenameScreenRowsX,
                      kRenameScreenTop - kRenameScreenPitch * static_cast<float>(i),
                      kCategoryArrowWidth * 2.0f, kRenameScreenPitch - 10.0f);
        object->AddComponent<eng::Image>();
        auto* row = object->AddComponent<RenameRow>();
        auto* rowView = object->AddComponent<RenameRowView>();
        rowView->nameText = CategoryText(object, "Name");
        rowView->nameText->set_raycastTarget(false);
        rowView->faceImage = UiChild(object, "Face")->AddComponent<eng::Image>();
        // The name and the face lie over the row's own picture; with both off, the pointer meets
        // the picture on the object that has the button.
        rowView->faceImage->set_raycastTarget(false);
        rowView->button = object->AddComponent<eng::Button>();
        rowView->anchor = UiChild(object, "Anchor");
        row->view = rowView;
        screen->rows.emplace_back(row);
    }
    screen->view = view;
    return screen;
}

// The member status page: its status header (the listed record names, the four values and their captions,
// the previous and next step buttons where the category screen's arrows stand, each with its key's guide),
// two summary panels naming the member, and a bare two-list screen as its detail window (the sample's rules
// mark no member for it), with its parameter list: a header and one row for each of strength, speed,
// vitality and spirit; the member page's key guide strip along its foot (four items from (200, 60), 300
// apart). Its keys or its step buttons step it, the menu's back button closes it.
constexpr int kStatusNameLabels = 4;
// One parameter row is made per kind, in this order; the kind goes into the row's firstType.
constexpr std::int32_t kStatusRowKinds[] = {4, 5, 6, 7};
constexpr int kStatusGuideItems = 4;
constexpr float kStatusGuideX = 200.0f;
constexpr float kStatusGuideY = 60.0f;
constexpr float kStatusGuidePitch = 300.0f;

// Places the four items at x 200, 500, 800 and 1100, each 300 - 20 = 280 wide, and adds them to
// the bar from left to right, so an entry's index is also its place in the strip.
KeyGuideBar* BuildStatusGuide(eng::GameObject* root) {
    auto* bar = root->AddComponent<KeyGuideBar>();
    for (int i = 0; i < kStatusGuideItems; ++i) {
        KeyGuideEntry* item = BuildKeyGuideItem(root, "Item");
        PlaceUiObject(item->gameObject(), kStatusGuideX + kStatusGuidePitch * static_cast<float>(i),
                      kStatusGuideY, kStatusGuidePitch - 20.0f, kCategoryButtonHeight);
        bar->entries.emplace_back(item);
    }
    return bar;
}

// A step button of the status page at (x, arrow row) under the header's stepping part, its key's guide on it.
eng::Button* BuildStatusStepButton(eng::GameObject* parent, const char* name, float x,
                                   eng::Ref<KeyGuideEntry>& guide) {
    // The button is returned and the guide comes back through the reference parameter, so the
    // caller can fill both header fields in one call.
    eng::GameObject* object = UiChild(parent, name);
    PlaceUiObject(object, x, kCategoryArrowY, kCategoryArrowWidth, kCategoryButtonHeight);
    object->AddComponent<eng::Image>();
    guide = BuildKeyGuideItem(object, "Guide");
    return object->AddComponent<eng::Button>();
}

// Sets nothing in the view but the name label.
MemberStatusPanel* BuildStatusSummary(eng::GameObject* root) {
    auto* panel = root->AddComponent<MemberStatusPanel>();
    auto* view = root->AddComponent<MemberStatusView>();
    view->nameLabel = CategoryText(root, "Name");
    panel->view = view;
    return panel;
}

// Builds the status page from the header down. The header's parts hang under a "Root" child, and
// the two step buttons under a "Stepping" part inside it, so the buttons can be hidden on their
// own while the values stay up.
PartyMemberStatusScreen* BuildStatusPage(eng::GameObject* root) {
    auto* page = root->AddComponent<PartyMemberStatusScreen>();
    eng::GameObject* headerObject = UiChild(root, "Header");
    auto* header = headerObject->AddComponent<StatusHeaderPanel>();
    header->root = UiChild(headerObject, "Root");
    // Captions and values are mixed in this list; the fields they go into keep them apart, not the
    // shared name "Text".
    for (auto* text :
         {&header->caption1, &header->caption2, &header->value1, &header->caption3, &header->value2,
          &header->caption4, &header->value3, &header->caption5, &header->value4})
        *text = CategoryText(header->root.get(), "Text");
    for (int i = 0; i < kStatusNameLabels; ++i)
        header->nameLabels.emplace_back(CategoryText(header->root.get(), "RecordName"));
    header->steppingPart = UiChild(header->root.get(), "Stepping");
    header->previousButton = BuildStatusStepButton(header->steppingPart.get(), "Previous", kCategoryPreviousX,
                                                   header->previousGuide);
    header->nextButton =
        BuildStatusStepButton(header->steppingPart.get(), "Next", kCategoryNextX, header->nextGuide);
    page->statusHeader = header;
    page->summaryA = BuildStatusSummary(UiChild(root, "SummaryA"));
    page->summaryB = BuildStatusSummary(UiChild(root, "SummaryB"));
    page->detailWindow = UiChild(root, "Lists")->AddComponent<CharacterListScreen>();
    eng::GameObject* listObject = UiChild(root, "Parameters");
    // The list header's four labels hang under its "Panel" child, while the rows hang under the
    // list object itself, so hiding the panel leaves the rows showing.
    auto* listHeader = listObject->AddComponent<ParameterListHeader>();
    listHeader->panel = UiChild(listObject, "Panel");
    listHeader->firstLabel = CategoryText(listHeader->panel.get(), "First");
    listHeader->secondLabel = CategoryText(listHeader->panel.get(), "Second");
    listHeader->thirdLabel = CategoryText(listHeader->panel.get(), "Third");
    listHeader->separatorLabel = CategoryText(listHeader->panel.get(), "Separator");
    page->header = listHeader;
    for (const std::int32_t kind : kStatusRowKinds) {
        eng::GameObject* rowObject = UiChild(listObject, "Row");
        auto* row = rowObject->AddComponent<LabelValueRow>();
        row->nameLabel = CategoryText(rowObject, "Name");
        row->valueLabel = CategoryText(rowObject, "Value");
        row->markLabel = CategoryText(rowObject, "Mark");
        // The arrow and the second value hang under one part, so a row can drop both at once and
        // show a single value.
        row->secondPart = UiChild(rowObject, "Second");
        row->arrowLabel = CategoryText(row->secondPart.get(), "Arrow");
        row->secondValue = CategoryText(row->secondPart.get(), "Value");
        row->firstType = kind;
        page->rows.emplace_back(row);
    }
    return page;
}

}  // namespace

// The name panel's buttons stand in a row at y 400: suggestion (400), text input (700), decide (1000) and
// cancel (1300).
void BuildNameEntryPopup(eng::GameObject* root) {
    // The x values are borrowed from the rename and item use pages: 400, 400 + 300 = 700, 1000 and
    // 1000 + 300 = 1300. A change to those pages' columns shifts the popup's buttons too.
    constexpr float kPanelButtonY = 400.0f;
    auto* popup = root->AddComponent<NameEntryPopup>();
    popup->title = CategoryText(root, "Title");
    popup->message = CategoryText(root, "Message");
    popup->caption = CategoryText(root, "Caption");
    popup->input = UiChild(root, "Field")->AddComponent<eng::InputField>();
    popup->emptyIndicator = CategoryText(root, "Placeholder");
    // The popup keeps the bare button for suggestion and text input, but the whole LabeledButton
    // for confirm and cancel. The first two labels are still built and shown; the popup just has
    // no field for them.
    popup->suggestButton = BuildPlacedButton(root, "Suggest", kRenameScreenRowsX, kPanelButtonY)->button;
    popup->textInputButton =
        BuildPlacedButton(root, "TextInput", kItemUseListX + 300.0f, kPanelButtonY)->button;
    popup->confirmButton = BuildPlacedButton(root, "Decide", kItemUseMembersX, kPanelButtonY);
    popup->cancelButton = BuildPlacedButton(root, "Cancel", kItemUseMembersX + 300.0f, kPanelButtonY);
}

// Builds the whole page on the root. The member pages are made next to the body and not in it, so
// hiding the body leaves them free to show. The order inside the body matters in two places: a
// list's view must exist before its rows get a grid, and the sweep over the texts comes after the
// panels it covers.
void BuildMemberCategoryPage(eng::GameObject* root) {
    auto* screen = root->AddComponent<MemberCategoryScreen>();
    auto* page = root->AddComponent<MemberCategoryPage>();
    page->screen = screen;
    page->itemUse = BuildItemUse(UiChild(root, "ItemUse"));
    page->detail = BuildMemberDetail(UiChild(root, "Detail"));
    page->rename = BuildRename(UiChild(root, "Rename"));
    page->status = BuildStatusPage(UiChild(root, "Status"));
    // Hangs under the status page's object although the page component holds it, so the strip
    // appears and disappears with the status page. The status page must therefore be built first.
    page->keyGuide = BuildStatusGuide(UiChild(page->status->gameObject(), "Guide"));
    // The category screen's parts, hidden while a member page is up.
    eng::GameObject* body = UiChild(root, "Body");
    page->body = body;
    page->itemsButton = BuildPlacedButton(body, "Items", kCategoryItemsX, kCategoryArrowY);
    page->detailButton = BuildPlacedButton(body, "Details", kCategoryDetailsX, kCategoryArrowY);
    page->renameButton = BuildPlacedButton(body, "Rename", kCategoryRenameX, kCategoryArrowY);
    page->statusButton = BuildPlacedButton(body, "Status", kCategoryRenameX, kCategoryStatusY);
    eng::GameObject* previous = UiChild(body, "Previous");
    PlaceUiObject(previous, kCategoryPreviousX, kCategoryArrowY, kCategoryArrowWidth, kCategoryButtonHeight);
    previous->AddComponent<eng::Image>();
    screen->previousButton = previous->AddComponent<eng::Button>();
    eng::GameObject* next = UiChild(body, "Next");
    PlaceUiObject(next, kCategoryNextX, kCategoryArrowY, kCategoryArrowWidth, kCategoryButtonHeight);
    next->AddComponent<eng::Image>();
    screen->nextButton = next->AddComponent<eng::Button>();
    screen->header = BuildStatusHeader(UiChild(body, "Header"));
    screen->memberMarks = BuildMemberMarks(UiChild(body, "Marks"));
    screen->tabView = BuildTabColumn(UiChild(body, "Tabs"));
    eng::GameObject* slotObject = UiChild(body, "Slots");
    // Slot list, entry list, option picker and option detail all stand at (700, 800), so two of
    // them shown at once would overlap.
    slotObject->transform()->set_localPosition({kCategoryListX, kCategoryListTop, 0.0f});
    auto* slots = slotObject->AddComponent<SlotEntryListPanel>();
    slots->view = BuildSlotEntryListView(slotObject, kCategorySlotLines, kCategorySlotColumns);
    // The grid goes onto the view's root, the object the list makes its rows under, so it can run
    // only after the view has been built.
    PlaceEntryRows(slots->view->root.get(), kCategorySlotColumns);
    screen->slotPanel = slots;
    eng::GameObject* entryObject = UiChild(body, "Entries");
    entryObject->transform()->set_localPosition({kCategoryListX, kCategoryListTop, 0.0f});
    auto* entries = entryObject->AddComponent<EntryListPanel>();
    EntryListView* entryView = BuildEntryListView(entryObject, kCategoryEntryLines, 1);
    // The header object is taken to be the one that carries the header button, so hiding the
    // header hides the button with it.
    entryView->header = entryView->headerButton->gameObject();
    PlaceEntryRows(entryView->root.get(), 1);
    entries->view = entryView;
    screen->entryPanel = entries;
    eng::GameObject* targetObject = UiChild(body, "Targets");
    targetObject->transform()->set_localPosition({kCategoryTargetsX, kCategoryListTop, 0.0f});
    screen->targetPanel = BuildUseTargets(targetObject);
    // Covers the three panels whose builders leave their texts taking the pointer. The option
    // panels are left out on purpose of order: they run their own sweep and then switch one text
    // on again, which a later sweep over the whole body would undo.
    for (eng::GameObject* panel : {slotObject, entryObject, targetObject})
        TextsIgnorePointer(panel);
    screen->extraPanel = BuildOptionPicker(UiChild(body, "Options"));
    screen->extraDetailPanel = BuildOptionDetail(UiChild(body, "OptionDetail"));
}

}  // namespace game

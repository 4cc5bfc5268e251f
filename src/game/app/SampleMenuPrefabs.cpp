/*
 * Maps prefab groups and keys to builder functions and holds many of those builders.
 * FieldMenuBuilderOf and PopupPanelBuilderOf do the lookup and return a null builder for a pair
 * they do not know. A builder takes a root object, adds its components, makes the children and
 * links them through pointer fields. Larger screens are put together from shared pieces such as
 * BuildSaveSlotRow, BuildMemberPanel and BuildOptionsRow, which other files can call too. Some
 * rows are not made at build time but by callbacks that the builder stores in a list's fields.
 */
#include "game/app/SampleMenuPrefabs.h"
#include "game/app/PlacedRowGrid.h"
#include "game/app/SampleActionPromptPrefab.h"
#include "game/app/SampleItemUsePrefab.h"
#include "game/app/SampleMapScreenPrefab.h"
#include "game/app/SampleMemberCommandPrefab.h"
#include "game/app/SamplePointerMenuPrefab.h"
#include "game/app/SamplePointerShopPrefabs.h"
#include "game/app/SamplePrefabs.h"
#include "game/app/SampleSavePointPrefab.h"
#include "game/app/SampleShopPrefabs.h"
#include "game/app/SampleStoragePrefab.h"

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/UiChild.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/grids/MapScreenPresenter.h"
#include "game/menu/grids/MenuTopPanel.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/lists/PageIndicator.h"
#include "game/menu/options/EquipCandidateList.h"
#include "game/menu/options/EquipScreen.h"
#include "game/menu/options/EquipSlotPanel.h"
#include "game/menu/options/EquipViews.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/MenuOptionsScreen.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/options/OptionsPage.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/options/StatCompareList.h"
#include "game/menu/options/StatusSummaryPanel.h"
#include "game/menu/options/TabChoiceRow.h"
#include "game/menu/owned/CommandListPanel.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/InfoTextPanel.h"
#include "game/menu/owned/ItemDetailPager.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/ItemParameterPanel.h"
#include "game/menu/owned/ItemStorageHost.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/KeyPickListView.h"
#include "game/menu/owned/KeySaveFlow.h"
#include "game/menu/owned/KeySaveFlowParts.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/menu/owned/MenuHelpWindow.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/owned/SaveScreen.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/menu/owned/SaveSlotRowView.h"
#include "game/menu/party/KindCell.h"
#include "game/menu/party/KindEntryRow.h"
#include "game/menu/party/MemberPanelRow.h"
#include "game/menu/party/PartyMemberPanel.h"
#include "game/menu/party/SavePointHost.h"
#include "game/menu/popups/PointerShopHost.h"
#include "game/menu/title/ShopScreenHost.h"
#include "game/system/input/InterfaceFamily.h"
#include "game/ui/managers/ActionPromptOverlayHost.h"
#include "game/ui/managers/EventPanelManager.h"
#include "game/ui/managers/ItemRowView.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/OptionListPanel.h"
#include "game/ui/managers/OptionRow.h"
#include "game/ui/managers/PickListManager.h"
#include "game/ui/managers/PlayRecordLabels.h"
#include "game/ui/managers/PlayRecordPage.h"
#include "game/ui/managers/PlayRecordRow.h"
#include "game/ui/managers/ReferenceHeightFitter.h"
#include "game/ui/managers/SelectionLauncher.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/IconRow.h"
#include "game/ui/widgets/PlayTimePanel.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/ValueListEntry.h"

namespace game {

namespace {

// The key-item detail's member entry page and its entries (a caption and an icon), unless registered.
void RegisterDetailEntryParts() {
    // The part maker is a single shared instance that outlives one item screen, while this
    // function runs each time such a screen is built. Each key is therefore tested on its own
    // before it is registered, and an earlier registration stays in force.
    items::MenuPartMaker& parts = items::MenuPartMaker::Instance();
    if (!parts.IsRegistered(owned::ItemDetailPager::kEntryPageKey))
        parts.Register(owned::ItemDetailPager::kEntryPageKey, [](eng::GameObject* root) {
            // The page gets the object it sits on as its owner.
            root->AddComponent<items::MemberCardPage>()->owner = root;
        });
    if (!parts.IsRegistered(items::MemberCardPage::kCardKey))
        parts.Register(items::MemberCardPage::kCardKey, [](eng::GameObject* root) {
            auto* card = root->AddComponent<items::MemberCard>();
            card->face = UiChild(root, "Icon")->AddComponent<eng::Image>();
            card->nameText = UiChild(root, "Caption")->AddComponent<eng::Text>();
        });
}

// Puts the text on a new child rather than on the parent, so one parent can carry several texts,
// each with its own object and name.
eng::Text* TextChild(eng::GameObject* parent, const char* name) {
    return UiChild(parent, name)->AddComponent<eng::Text>();
}

// The top panel with its play-record page, which the status page shows: a row per record type (1 to 7), each
// a title, a value, a separator, a total and a unit, in a frame whose rows keep the frame's height, or the
// 1080-unit reference on screens narrower than 4:3 (its height fitter).
constexpr float kRecordPageWidth = 1200.0f;
// The frame's size is set once from these two values in BuildTopPanel; the height fitter then
// takes the frame as its source.
constexpr float kRecordPageHeight = 840.0f;
constexpr std::int32_t kRecordRowTypes = 7;
// The item target picker's member panels: a column at the screen's right half, one panel a row.
constexpr float kPickerMemberX = 1000.0f;
// The first panel's y position; later panels go down by the pitch, so four panels sit at 800, 700,
// 600 and 500. The top panel's member rows and the item target picker both use these values, which
// keeps the two columns in the same place.
constexpr float kPickerFirstMemberY = 800.0f;
constexpr float kPickerMemberPitch = 100.0f;
constexpr float kPickerMemberWidth = 400.0f;
// With a pitch of 100, a height of 90 leaves a gap of 10 between neighbouring panels. A height
// above the pitch would make them overlap.
constexpr float kPickerMemberHeight = 90.0f;

// Builds two independent parts and hands both to the MenuTopPanel: the play-record page and the
// party member list. Both start hidden, but in different ways: the record page's whole object is
// switched off, while for the member list only the inner window is, so the object with the
// PartyMemberPanel component stays active.
void BuildTopPanel(eng::GameObject* root) {
    auto* panel = root->AddComponent<MenuTopPanel>();
    eng::GameObject* pageObject = UiChild(root, "PlayRecord");
    auto* page = pageObject->AddComponent<PlayRecordPage>();
    page->root = pageObject;
    // The fitter below needs the frame as a RectTransform, so the cast result is kept. It must not
    // be null, since the next line uses it at once.
    auto* frame = dynamic_cast<eng::RectTransform*>(pageObject->transform());
    frame->set_sizeDelta({kRecordPageWidth, kRecordPageHeight});
    eng::GameObject* rows = UiChild(pageObject, "Rows");
    auto* fitter = pageObject->AddComponent<ReferenceHeightFitter>();
    // The fitter sits on the page object but works with two objects: it reads the page's frame and
    // is given the Rows child both as guard and, through the added LayoutElement, as the layout to
    // act on.
    fitter->source = frame;
    fitter->guard = rows;
    fitter->layout = rows->AddComponent<eng::LayoutElement>();
    // Row types count from 1, so type 1 is at index 0 of page->rows and type 7 at index 6. The
    // type is also part of the object's name, Row1 to Row7.
    for (std::int32_t type = 1; type <= kRecordRowTypes; ++type) {
        eng::GameObject* rowObject = UiChild(rows, ("Row" + std::to_string(type)).c_str());
        auto* row = rowObject->AddComponent<PlayRecordRow>();
        row->type = type;
        auto* labels = rowObject->AddComponent<PlayRecordLabels>();
        labels->titleText = TextChild(rowObject, "Title");
        labels->valueText = TextChild(rowObject, "Value");
        labels->separatorText = TextChild(rowObject, "Separator");
        labels->totalText = TextChild(rowObject, "Total");
        labels->unitText = TextChild(rowObject, "Unit");
        row->labels = labels;
        page->rows.emplace_back(row);
    }
    // Switched off last, once the rows and the fitter are in place; the panel still reaches the
    // page through recordPage.
    pageObject->SetActive(false);
    panel->recordPage = page;

    // The party member panel the status page opens in its row change: a window whose content holds the
    // rows, which the panel makes from their own prefab when it is set up, laid out in the item target
    // picker's column (one row a panel) where the pointer reaches them.
    PartyMemberPanel::RegisterPrefabCopiers();
    // The registrations run on each build of the top panel, ahead of adding the components they
    // are for.
    PlacedRowGrid::RegisterCopier();
    eng::GameObject* membersObject = UiChild(root, "PartyMembers");
    auto* members = membersObject->AddComponent<PartyMemberPanel>();
    members->window = UiChild(membersObject, "Window");
    members->content = UiChild(members->window.get(), "Rows");
    // Only the column's origin is placed here. The PlacedRowGrid added next gets the pitch and the
    // panel size, so the rows' places follow from it and not from this builder.
    members->content->transform()->set_localPosition({kPickerMemberX, kPickerFirstMemberY, 0.0f});
    auto* memberRows = members->content->AddComponent<PlacedRowGrid>();
    memberRows->rowPitch = kPickerMemberPitch;
    memberRows->width = kPickerMemberWidth;
    memberRows->height = kPickerMemberHeight;
    // Only the window goes off. The rows' parent lies inside it, so the rows are hidden and shown
    // together with the window.
    members->window->SetActive(false);
    panel->memberList = members;
}

// The frame: the host and its layout with the places of its parts and its three texts.
void BuildGuideHost(eng::GameObject* root) {
    // Host and layout are two components of the root. The layout collects empty child objects as
    // places for parts built elsewhere, and the host gets the filled layout at the end.
    auto* host = root->AddComponent<GuideHost>();
    auto* layout = root->AddComponent<GuideHostLayout>();
    layout->commandListParent = UiChild(root, "Commands");
    layout->pageParent = UiChild(root, "Pages");
    layout->infoPanelParent = UiChild(root, "Status");
    layout->guideSlot = UiChild(root, "GuideSlot");
    layout->openHidden = UiChild(root, "HiddenWhileOpen");
    layout->parts[0] = TextChild(root, "HeaderA");
    layout->parts[1] = TextChild(root, "HeaderB");
    // One text serves two fields, the third entry of parts and the location caption, so a change
    // made through one of them shows through the other.
    eng::Text* caption = TextChild(root, "Caption");
    layout->parts[2] = caption;
    layout->locationCaption = caption;
    host->layout = layout;
}

// The candidate list's scroll view: six rows 40 apart in its viewport, its rows made by the list.
RecyclingListView* BuildCandidateView(eng::GameObject* parent) {
    // Columns and column pitch keep the shape's defaults. Six visible rows of 40 cover 240 units,
    // and the pool of 6 + 5 = 11 rows goes beyond that so that neighbours are already in place
    // when the list scrolls.
    RecyclingListShape shape;
    shape.rows = 6;
    shape.rowPitch = 40;
    shape.width = 300.0f;
    // The view insets its viewport by 17 on each side.
    shape.rootInset = 34.0f;
    // The window's lines and the two before and three after it that the view keeps placed.
    shape.poolSize = shape.rows + 5;
    // No rows are added to the view here; BuildEquipScreen gives the candidate list a makeRow
    // callback for them.
    return BuildRecyclingList(parent, "List", shape);
}

// The list starts with an empty container. Its rows have a prefab of their own, which
// FieldMenuBuilderOf finds under the row group and row key that OptionListPanel declares and which
// BuildCommandRow builds.
void BuildCommandList(eng::GameObject* root) {
    auto* list = root->AddComponent<OptionListPanel>();
    list->container = UiChild(root, "Rows");
}

// A command row: its caption and the two places its cursor sits.
void BuildCommandRow(eng::GameObject* root) {
    // This is game::OptionRow from the managers, a different type from the options::OptionRow that
    // BuildOptionsRow makes for the options page.
    auto* row = root->AddComponent<OptionRow>();
    row->anchorNormal = UiChild(root, "Anchor");
    row->anchorDimmed = UiChild(root, "DimmedAnchor");
    row->label = TextChild(root, "Label");
}

// The panel gets its texts through the PlayTimePanel on the same object. Hours and minutes are
// separate texts with a third one, Mark, between them, so each can change without the others being
// written again.
void BuildStatusPanel(eng::GameObject* root) {
    auto* panel = root->AddComponent<StatusSummaryPanel>();
    auto* view = root->AddComponent<PlayTimePanel>();
    view->panelRoot = UiChild(root, "Root");
    view->captionA = TextChild(root, "TimeCaption");
    view->valueA = TextChild(root, "Hours");
    view->captionB = TextChild(root, "Mark");
    view->valueB = TextChild(root, "Minutes");
    view->captionC = TextChild(root, "MoneyCaption");
    view->valueC = TextChild(root, "Money");
    view->noteLabel = TextChild(root, "CounterCaption");
    view->counterText = TextChild(root, "Counter");
    view->noteObject = UiChild(root, "CounterPart");
    // The icon hangs under the CounterPart object and not under root, so the object must be made
    // first, and switching it off hides the icon too. The counter's text and caption are children
    // of root and are not affected by it.
    view->noteIcon = UiChild(view->noteObject.get(), "Icon")->AddComponent<eng::Image>();
    panel->view = view;
}

// The options page with the rows the sample serves: return to the title, quit, the three game-play rows
// (battle mode, battle speed, effect speed), the message speed, the pad's and the keyboard's key
// configuration (its panel over the list, making its own rows), the cursor memory, the three volumes (music,
// ambience, effects), the screen's display level and, last, how a touch device walks.
void BuildOptionsPage(eng::GameObject* root) {
    // Page and screen share the root object: the screen holds the rows, the description and the
    // key configuration, while the page holds the caption and a pointer to the screen.
    auto* page = root->AddComponent<options::OptionsPage>();
    auto* screen = root->AddComponent<options::MenuOptionsScreen>();
    screen->root = UiChild(root, "List");
    screen->overlay = UiChild(root, "Overlay");
    screen->descriptionText = TextChild(root, "Description");
    screen->scrollUpArrow = UiChild(root, "ScrollUp");
    screen->scrollDownArrow = UiChild(root, "ScrollDown");
    // The order of the ids is the order of the rows in screen->rows, 14 in all. The loop hangs
    // each row under screen->root, so that object has to exist before it starts. A further option
    // needs its id here at the place where its row should appear.
    for (std::int32_t id : {options::OptionsScreen::kReturnToTitle, options::OptionsScreen::kQuitGame,
                            options::MenuOptionsScreen::kBattleMode, options::MenuOptionsScreen::kBattleSpeed,
                            options::MenuOptionsScreen::kEffectSpeed, options::OptionsScreen::kMessageSpeed,
                            options::OptionsScreen::kGamepadKeys, options::OptionsScreen::kKeyboardKeys,
                            options::OptionsScreen::kCursorMemory, options::OptionsScreen::kVolumeGroup0,
                            options::OptionsScreen::kVolumeGroup1, options::OptionsScreen::kEffectVolume,
                            options::OptionsScreen::kGlobalSpeed, options::OptionsScreen::kTapToMove})
        screen->rows.emplace_back(BuildOptionsRow(screen->root.get(), id));
    // The key configuration hangs under the overlay rather than the list, so it does not count as
    // one of the list's rows. Pad and keyboard each get a page of their own with a List and a View
    // body inside, which lets one page be switched as a whole.
    auto* keys = UiChild(screen->overlay.get(), "KeyConfig")->AddComponent<options::KeyConfigPanel>();
    keys->title = TextChild(keys->gameObject(), "Title");
    keys->padPage = UiChild(keys->gameObject(), "PadPage");
    keys->keyPage = UiChild(keys->gameObject(), "KeyPage");
    keys->padListBody = UiChild(keys->padPage.get(), "List");
    keys->padViewBody = UiChild(keys->padPage.get(), "View");
    keys->keyListBody = UiChild(keys->keyPage.get(), "List");
    keys->keyViewBody = UiChild(keys->keyPage.get(), "View");
    screen->keyConfigPanel = keys;
    page->options = screen;
    page->caption.text = TextChild(root, "Caption");
}

// The equipment screen: the choice row's three items, six slot rows, the candidate list with its rows, the
// comparison rows of the parameters the equipment changes (strength, speed, vitality, spirit, intellect,
// luck) and the caption box.
void BuildEquipScreen(eng::GameObject* root) {
    // Each block below builds one part on its own child of root and then stores it in the screen.
    // The parts do not refer to each other; they meet only in the EquipScreen's fields.
    auto* screen = root->AddComponent<options::EquipScreen>();
    screen->layout.caption = TextChild(root, "Caption");
    screen->layout.choiceRowParent = UiChild(root, "Choices");
    screen->layout.prefabParent = UiChild(root, "Parts");

    auto* row = UiChild(root, "ChoiceRow")->AddComponent<options::TabChoiceRow>();
    // Called with a parent, the callback makes one complete item under it and returns it. It
    // captures nothing, so it stays valid after this builder has returned. No items exist until
    // the choice row calls it.
    row->makeItem = [](eng::GameObject* parent) {
        auto* item = UiChild(parent, "Choice")->AddComponent<options::TabChoiceItem>();
        item->firstMarker = UiChild(item->gameObject(), "Anchor");
        item->secondMarker = UiChild(item->gameObject(), "MarkedAnchor");
        item->label = TextChild(item->gameObject(), "Label");
        return item;
    };
    screen->choiceRow = row;

    auto* panel = UiChild(root, "Slots")->AddComponent<options::EquipSlotPanel>();
    panel->header.nameText = TextChild(panel->gameObject(), "Name");
    panel->header.classText = TextChild(panel->gameObject(), "Class");
    panel->header.frame = UiChild(panel->gameObject(), "Frame");
    // The six slot objects have the same name, so a slot is known by its index in header.rows. The
    // parts hang under the slot object, next to its Root child and not inside it.
    for (int i = 0; i < 6; ++i) {
        auto* slot = UiChild(panel->gameObject(), "SlotRow")->AddComponent<options::EquipSlotRow>();
        slot->root = UiChild(slot->gameObject(), "Root");
        slot->kindCaption = TextChild(slot->gameObject(), "Kind");
        slot->note = TextChild(slot->gameObject(), "Note");
        slot->placeholder = TextChild(slot->gameObject(), "Placeholder");
        slot->itemLabel = TextChild(slot->gameObject(), "Item");
        panel->header.rows.emplace_back(slot);
    }
    screen->slotPanel = panel;

    auto* list = UiChild(root, "Candidates")->AddComponent<options::EquipCandidateList>();
    list->nameText = TextChild(list->gameObject(), "Name");
    list->classText = TextChild(list->gameObject(), "Class");
    list->currentItemLabel = TextChild(list->gameObject(), "Current");
    list->slotCaption = TextChild(list->gameObject(), "SlotCaption");
    list->noteText = TextChild(list->gameObject(), "Note");
    // The scroll view is made without rows; the makeRow callback set further down supplies them,
    // so both must be set before the list is filled.
    list->listView = BuildCandidateView(list->gameObject());
    list->textRowParent = UiChild(list->gameObject(), "OtherSlots");
    list->cursorParent = UiChild(list->gameObject(), "Cursor");
    list->upArrow = UiChild(list->gameObject(), "ScrollUp");
    list->downArrow = UiChild(list->gameObject(), "ScrollDown");
    list->makeRow = [](eng::GameObject* parent) {
        auto* view = UiChild(parent, "Candidate")->AddComponent<options::CandidateRowView>();
        // The size matches the view: 300 is the width given in BuildCandidateView, and a height of
        // 36 in a pitch of 40 leaves a gap of 4 between rows.
        dynamic_cast<eng::RectTransform*>(view->transform())->set_sizeDelta({300.0f, 36.0f});
        view->name = TextChild(view->gameObject(), "Name");
        view->selectedMarker = UiChild(view->gameObject(), "Selected");
        return view;
    };
    // These rows hold just a label. They are a separate row type from the candidates and so need a
    // callback of their own.
    list->makeTextRow = [](eng::GameObject* parent) {
        auto* text = UiChild(parent, "OtherSlot")->AddComponent<options::CandidateTextRow>();
        text->label = TextChild(text->gameObject(), "Label");
        return text;
    };
    screen->candidateList = list;

    auto* stats = UiChild(root, "Stats")->AddComponent<options::StatCompareList>();
    stats->header = UiChild(stats->gameObject(), "Header");
    // The type is not the index: type 4 is at index 0 of stats->rows and type 9 at index 5. Each
    // row keeps its type in parameterType, so code that looks for a parameter should compare that
    // field.
    for (std::int32_t type : {4, 5, 6, 7, 8, 9}) {
        auto* stat = UiChild(stats->gameObject(), "Stat")->AddComponent<options::StatCompareRow>();
        // Row and view are components of the same Stat object; the row holds the type and the view
        // the texts and the arrow.
        auto* view = stat->gameObject()->AddComponent<options::StatCompareRowView>();
        view->label = TextChild(stat->gameObject(), "Label");
        view->arrow = UiChild(stat->gameObject(), "Arrow")->AddComponent<eng::Image>();
        view->newValue = TextChild(stat->gameObject(), "New");
        view->currentValue = TextChild(stat->gameObject(), "Current");
        view->placeholderA = TextChild(stat->gameObject(), "PlaceholderA");
        view->placeholderB = TextChild(stat->gameObject(), "PlaceholderB");
        stat->view = view;
        stat->parameterType = type;
        stats->rows.emplace_back(stat);
    }
    screen->statList = stats;

    auto* caption = UiChild(root, "CaptionBox")->AddComponent<options::ItemCaptionLabel>();
    caption->part.text = TextChild(caption->gameObject(), "Text");
    caption->part.frame = UiChild(caption->gameObject(), "Frame");
    screen->captionLabel = caption;
}

// The item page: the command bar (use, arrange, key items, with the arrange command's four options and their
// description window), the owned item list with its description and empty message, the help line, and the
// target picker with its header row and one member panel per party place.
void BuildItemScreen(eng::GameObject* root) {
    // Five parts are built in turn and stored in the ItemMenuScreen: the command bar, the item
    // list, the help window, the detail pager and the target picker. The order matters little
    // between them, as each works on its own child of root.
    auto* screen = root->AddComponent<owned::ItemMenuScreen>();
    eng::GameObject* barObject = UiChild(root, "Commands");
    auto* bar = barObject->AddComponent<owned::CommandListPanel>();
    // The description window under the option list: the highlighted sort kind's description, its empty
    // marker on the main list.
    eng::GameObject* windowObject = UiChild(barObject, "DescriptionWindow");
    auto* window = windowObject->AddComponent<owned::InfoTextPanel>();
    window->label = TextChild(windowObject, "Text");
    window->emptyMarker = UiChild(windowObject, "Empty");
    bar->descriptionWindow = window;
    // The commands go to placedRows and the options below to placedOptions, so the bar can tell
    // the two groups apart although their objects are siblings. owned::CommandRowView is not the
    // CommandRowView that the member command page uses.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* rowObject = UiChild(barObject, "Command");
        auto* row = rowObject->AddComponent<owned::CommandRowView>();
        row->anchorA = UiChild(rowObject, "Anchor");
        row->anchorB = UiChild(rowObject, "MarkedAnchor");
        row->label = TextChild(rowObject, "Label");
        bar->placedRows.emplace_back(row);
    }
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* optionObject = UiChild(barObject, "Option");
        auto* view = optionObject->AddComponent<ValueListEntryView>();
        view->caption = TextChild(optionObject, "Caption");
        // The entry is the component the bar keeps; it reaches its caption through the view on the
        // same object, so the view has to be linked before the entry is used.
        auto* option = optionObject->AddComponent<ValueListEntry>();
        option->view = view;
        bar->placedOptions.emplace_back(option);
    }
    screen->commandList = bar;

    eng::GameObject* listObject = UiChild(root, "Items");
    auto* list = listObject->AddComponent<owned::OwnedItemListPanel>();
    list->description = TextChild(listObject, "Description");
    list->emptyMessage = TextChild(listObject, "Empty");
    screen->itemList = list;
    eng::GameObject* helpObject = UiChild(root, "Help");
    auto* help = helpObject->AddComponent<owned::MenuHelpWindow>();
    help->helpText = TextChild(helpObject, "Text");
    help->frame = UiChild(helpObject, "Frame");
    // The help window's root is its own object, so its frame, both headers and its two texts all
    // lie below it.
    help->root = helpObject;
    help->firstHeader = UiChild(helpObject, "Header");
    help->secondHeader = UiChild(helpObject, "SecondHeader");
    help->caption = TextChild(helpObject, "Caption");
    screen->helpWindow = help;
    eng::GameObject* detailObject = UiChild(root, "Detail");
    auto* pager = detailObject->AddComponent<owned::ItemDetailPager>();
    pager->nameLabel = TextChild(detailObject, "Name");
    // The field takes the text's object rather than the text, so the pager can show or hide the
    // message but does not get at its wording here.
    pager->emptyPageMessage = TextChild(detailObject, "EmptyPage")->gameObject();
    pager->pageContainer = UiChild(detailObject, "Pages");
    pager->parameterPanel = UiChild(detailObject, "Parameters")->AddComponent<owned::ItemParameterPanel>();
    // The frame and the arrows' backs (the second and fourth decorations) show with the numbers; the first
    // and third stay hidden.
    pager->indicator = lists::PageIndicator::Build(UiChild(detailObject, "PageIndicator"));
    screen->detailPanel = pager;
    // The detail's entry page and its cards are made through MenuPartMaker by key, so their makers
    // are registered while the screen is built, before a page can be asked for.
    RegisterDetailEntryParts();
    screen->keyItemsOpenDetail = true;

    eng::GameObject* pickerObject = UiChild(root, "Picker");
    auto* picker = pickerObject->AddComponent<owned::ItemTargetPicker>();
    picker->header = TextChild(pickerObject, "Header");
    eng::GameObject* headerObject = UiChild(pickerObject, "HeaderRow");
    // Three components on the HeaderRow object form a chain: the picker holds the ItemHeaderRow,
    // which points to the RecordRowView, which points to this ItemRowView with the actual labels.
    // Each link is set as soon as the next component exists.
    auto* rowParts = headerObject->AddComponent<rows::ItemRowView>();
    rowParts->nameView = UiChild(headerObject, "Name")->AddComponent<IconLabelView>();
    // The label is a sibling of the Name object that carries the view, not a child of it.
    rowParts->nameView->label = TextChild(headerObject, "NameText");
    rowParts->countLabel = TextChild(headerObject, "Count");
    auto* recordRow = headerObject->AddComponent<owned::RecordRowView>();
    recordRow->rowView = rowParts;
    picker->headerRow = headerObject->AddComponent<owned::ItemHeaderRow>();
    picker->headerRow->rowView = recordRow;
    // The party's panels in a column from (1000, 800) down: each takes the pointer on its face and hands
    // the click to the panel's receiver (the picker's member click while it takes clicks).
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* memberObject = UiChild(pickerObject, "Member");
        // The y value falls by the pitch for each member: 800 for i = 0, then 700, 600 and 500.
        // The object is placed before its parts are added.
        PlaceUiObject(memberObject, kPickerMemberX, kPickerFirstMemberY - kPickerMemberPitch * i,
                      kPickerMemberWidth, kPickerMemberHeight);
        memberObject->AddComponent<eng::Image>();
        owned::MemberPanel* panel = BuildMemberPanel(memberObject);
        // The receiver is looked up at the time of the click and not when the listener is added,
        // so it can be set, replaced or removed later without touching the button. The test lets a
        // click pass without effect while no receiver is set.
        memberObject->AddComponent<eng::Button>()->onClick.AddPersistentListener(
            panel, [](owned::MemberPanel& target) {
                if (target.click.onClick)
                    target.click.onClick();
            });
        picker->memberPanels.emplace_back(panel);
    }
    screen->picker = picker;
}

}  // namespace

// Builds one row of the save list and is shared by the list's rowBuilder and by the overwrite
// popup, so a change here shows in both. The view is filled first, then linked to the row, and the
// row is reset last.
owned::SaveSlotRow* BuildSaveSlotRow(eng::GameObject* root) {
    auto* view = root->AddComponent<owned::SaveSlotRowView>();
    view->thumbnail = UiChild(root, "Thumbnail")->AddComponent<eng::Image>();
    // The loop goes over the addresses of the view's 14 label fields and gives each a text of its
    // own. The fields must have one common type for the list to compile. The objects are all named
    // Label, so only the field tells which one is which.
    for (auto* label : {&view->captionLabel, &view->numberLabel, &view->leaderNameLabel,
                        &view->valueCaptionLabel, &view->valueLabel, &view->locationLabel, &view->extraLabel,
                        &view->playTimeCaptionLabel, &view->hoursLabel, &view->separatorLabel,
                        &view->minutesLabel, &view->statusLabel, &view->dateLabel, &view->timeLabel})
        *label = TextChild(root, "Label");
    // Three displays, one per Member child; their order in memberDisplays is the order in which
    // they are made.
    for (int i = 0; i < 3; ++i)
        view->memberDisplays.emplace_back(owned::AddConditionDisplay(UiChild(root, "Member")));
    // The same scheme for the 11 object fields: each gets its own child named Part. A further part
    // needs only its address in this list if it has the same type.
    for (auto* part : {&view->numberFrame, &view->frameObject, &view->cursorAnchor, &view->activeCursorAnchor,
                       &view->dataPartA, &view->dataPartB, &view->emptyPart, &view->completionMark,
                       &view->specialBadge, &view->secondSlotMark, &view->standardMark})
        *part = UiChild(root, "Part");
    auto* row = root->AddComponent<owned::SaveSlotRow>();
    row->view = view;
    // Reset runs on the row after its view is linked and the view's fields are filled, so the row
    // is handed out in its reset state.
    row->Reset();
    return row;
}

namespace {

// The save slot list under `root` ("Slots"): its frame, rows, scroll marks and cursor.
owned::SaveSlotList* BuildSaveSlotList(eng::GameObject* root) {
    // The list makes a new Slots child itself, so callers pass the screen's root. Both the save
    // page and the key form of the event panel get their list from here.
    eng::GameObject* listObject = UiChild(root, "Slots");
    auto* list = listObject->AddComponent<owned::SaveSlotList>();
    list->frame = UiChild(listObject, "Frame");
    list->rowParent = UiChild(listObject, "Rows");
    // Rows are made on demand: each call adds one new Row object under the given parent and
    // returns the row on it. No row exists when the list is returned.
    list->rowBuilder = [](eng::GameObject* parent) { return BuildSaveSlotRow(UiChild(parent, "Row")); };
    list->upIndicator = UiChild(listObject, "ScrollUp");
    list->downIndicator = UiChild(listObject, "ScrollDown");
    list->cursorMark = UiChild(listObject, "Cursor");
    return list;
}

// The overwrite popup under `root` ("Popup"): the slot it shows, its texts and its two choices.
SaveSlotPopup* BuildSaveSlotPopup(eng::GameObject* root) {
    eng::GameObject* popupObject = UiChild(root, "Popup");
    auto* popup = popupObject->AddComponent<SaveSlotPopup>();
    popup->slotView = UiChild(popupObject, "Slot");
    popup->slotCaption = TextChild(popupObject, "SlotCaption");
    popup->questionLabel = TextChild(popupObject, "Question");
    popup->messageLabel = TextChild(popupObject, "Message");
    popup->noteLabel = TextChild(popupObject, "Note");
    // The two choices come from a helper shared with other prefabs, which is given the popup's
    // options to fill.
    SamplePrefabs::AddChoiceOptions(popupObject, popup->options);
    // The row hangs under the popup's Slot object, so slotView must be set before this line.
    // Hiding that object hides the row with it.
    popup->row = BuildSaveSlotRow(UiChild(popup->slotView.get(), "Row"));
    return popup;
}

// The save page: the slot list with its rows, indicators and cursor, and the overwrite question's popup with
// the slot's row and its texts.
void BuildSaveScreen(eng::GameObject* root) {
    // The screen's root is the object it sits on. List and popup come from the same two helpers
    // that BuildEventPanel uses, which keeps both save dialogs alike.
    auto* screen = root->AddComponent<owned::SaveScreen>();
    screen->root = root;
    screen->list = BuildSaveSlotList(root);
    screen->popup = BuildSaveSlotPopup(root);
}

// The event panel's save dialog in its key form: the slot list, the overwrite popup, the key guide and the
// two frames.
void BuildEventPanel(eng::GameObject* root) {
    // The parts are collected in a component of their own and handed over in one step at the end.
    // KeySaveFlow is added last, so it gets a KeySaveFlowParts whose fields are already set.
    auto* parts = root->AddComponent<KeySaveFlowParts>();
    parts->titleLabel = TextChild(root, "Title");
    parts->slotList = BuildSaveSlotList(root);
    parts->confirmPanel = BuildSaveSlotPopup(root);
    parts->keyGuideHome = UiChild(root, "GuideHome");
    // The guide is a child of GuideHome, so it moves and hides with its home object, and the home
    // must be made first.
    parts->keyGuide = UiChild(parts->keyGuideHome.get(), "Guide")->AddComponent<KeyGuideBar>();
    parts->frameA = UiChild(root, "FrameA");
    parts->frameB = UiChild(root, "FrameB");
    root->AddComponent<KeySaveFlow>()->parts = parts;
}

// The event panel's save dialog takes the form of the running interface: buttons and a back button for the
// pointer-driven one, the key form otherwise. The manager sees only the panel view either way.
void BuildEventPanelForInterface(eng::GameObject* root) {
    // The choice is made when the builder runs, not when PopupPanelBuilderOf hands it out. The
    // kind of interface must therefore be settled by the time the panel is built, and a panel that
    // already exists keeps the form it was given.
    if (InterfaceFamily::IsPointerDriven())
        BuildPointerSaveFlow(root);
    else
        BuildEventPanel(root);
}

// The pick list: its title, the rows' parent and the description line.
void BuildPickList(eng::GameObject* root) {
    // The rows' parent starts without rows. The description text is a child of the description
    // object, so the line can be switched off as a whole through descriptionObject.
    auto* view = root->AddComponent<KeyPickListView>();
    view->root = root;
    view->titleLabel = TextChild(root, "Title");
    view->rowParent = UiChild(root, "Rows");
    view->descriptionObject = UiChild(root, "Description");
    view->descriptionLabel = TextChild(view->descriptionObject.get(), "Text");
}

// The status panel's row of flag icons: one icon per flag the sample's switches use (0 to 3).
void BuildStatusIconRow(eng::GameObject* root) {
    // The icons have the same name and are told apart by their index in row->icons, which runs
    // from 0 to 3.
    auto* row = root->AddComponent<IconRow>();
    row->root = root;
    for (int i = 0; i < 4; ++i)
        row->icons.emplace_back(UiChild(root, "Icon"));
}

}  // namespace

// Takes the parent and makes the row object itself, unlike the builders that are given their root,
// so it can be called in a loop. Each row gets the slider, the choice and the list parts whatever
// its option is, and no part is switched off here; the id decides nothing at this point but is
// stored in the row.
options::OptionRow* BuildOptionsRow(eng::GameObject* parent, std::int32_t optionId) {
    eng::GameObject* object = UiChild(parent, "OptionRow");
    auto* row = object->AddComponent<options::OptionRow>();
    auto* view = object->AddComponent<options::OptionRowView>();
    view->firstAnchor = UiChild(object, "Anchor");
    view->secondAnchor = UiChild(object, "ListAnchor");
    // The view's root is the Background child, not the row object, so hiding it leaves the row's
    // other children as they are.
    view->root = UiChild(object, "Background");
    view->sliderPart = UiChild(object, "Slider");
    view->sliderExtraPart = UiChild(object, "SliderExtra");
    view->choicePart = UiChild(object, "Choice");
    view->listPart = UiChild(object, "List");
    view->listParent = UiChild(object, "ListArea");
    view->labelText = TextChild(object, "Label");
    view->valueText = TextChild(object, "Value");
    view->choiceValueText = TextChild(object, "ChoiceValue");
    row->view = view;
    row->optionId = optionId;
    // The row's click has no object of its own here, so its presence is marked by hand.
    row->rowClick.present = true;
    return row;
}

// Group and name must both match for a panel to be found, as a name counts only within its group.
// The function builds nothing: it returns the builder to run on a root. An unknown pair gives
// null, which the caller has to test before the call.
eng::PrefabCatalog::Builder PopupPanelBuilderOf(const std::string& group, const std::string& name) {
    if (group == EventPanelManager::kGroup && name == EventPanelManager::kPanelName)
        return BuildEventPanelForInterface;
    // Three panel names share one builder, so the primary list, its variant and the provider's
    // list have the same parts. The name test is bracketed so that the group applies to all three.
    if (group == PickListManager::kGroup &&
        (name == PickListManager::kPrimaryName || name == PickListManager::kProviderName ||
         name == PickListManager::kPrimaryNameVariant3))
        return BuildPickList;
    if (group == SelectionLauncher::kPanelGroup && name == SelectionLauncher::kPanelName)
        return BuildItemUsePrompt;
    if (group == ItemStorageHost::kGroup && name == ItemStorageHost::kPanelName)
        return BuildItemStorage;
    if (group == title::ShopScreenHost::kGroup && name == title::ShopScreenHost::kPanelName)
        return BuildKeyShop;
    if (group == PointerShopHost::kGroup && name == PointerShopHost::kPanelName)
        return SamplePointerShopPrefabs::BuildScreen;
    if (group == SavePointHost::kGroup && name == SavePointHost::kPanelName)
        return SampleSavePointPrefab::BuildPanel;
    if (group == MapScreenPresenter::kGroup && name == MapScreenPresenter::kPanelName)
        return BuildMapScreen;
    if (group == ActionPromptOverlayHost::kGroup && name == ActionPromptOverlayHost::kPanelName)
        return BuildActionPrompt;
    return nullptr;
}

// Shared by the option grid of the member command page and open to other files. The cell must
// already have a RectTransform, as the cast result is used at once. A size of 290 by 36 leaves
// gaps of 10 and 4 in that grid's pitch of 300 by 40.
KindCell* BuildKindCell(eng::GameObject* cellObject) {
    dynamic_cast<eng::RectTransform*>(cellObject->transform())->set_sizeDelta({290.0f, 36.0f});
    auto* cell = cellObject->AddComponent<KindCell>();
    eng::GameObject* labelObject = UiChild(cellObject, "Name");
    cell->nameLabel = labelObject->AddComponent<IconLabelView>();
    // The text sits on the same Name object as its IconLabelView, whereas BuildKindEntryRow puts
    // the view on the row and the text on a child.
    cell->nameLabel->label = labelObject->AddComponent<eng::Text>();
    cell->usableMark = UiChild(cellObject, "Usable");
    cell->heldMark = UiChild(cellObject, "Held");
    // The button is on the cell itself, so the cell as a whole is the thing to click and not only
    // its name.
    cell->button = cellObject->AddComponent<eng::Button>();
    cell->anchor = UiChild(cellObject, "Anchor");
    return cell;
}

// The child names differ from the fields they fill: Progress goes to valueText, Rate to countText
// and Learned to completeMark. Code should use the fields, and a lookup by name needs the names
// given here.
KindEntryRow* BuildKindEntryRow(eng::GameObject* rowObject) {
    auto* parts = rowObject->AddComponent<KindEntryRow>();
    parts->nameLabel = rowObject->AddComponent<IconLabelView>();
    parts->nameLabel->label = UiChild(rowObject, "Name")->AddComponent<eng::Text>();
    parts->valueText = UiChild(rowObject, "Progress")->AddComponent<eng::Text>();
    parts->countText = UiChild(rowObject, "Rate")->AddComponent<eng::Text>();
    parts->completeMark = UiChild(rowObject, "Learned");
    parts->cursorAnchor = UiChild(rowObject, "Anchor");
    parts->button = rowObject->AddComponent<eng::Button>();
    return parts;
}

// Used for the item target picker as well as for the member rows of PartyTargetPicker. It sets no
// position or size, so a caller that needs them places the object itself, as BuildItemScreen does.
// The first group of texts is for HP and the second for MP; within a group A is the current value,
// B the mark between and C the maximum.
owned::MemberPanel* BuildMemberPanel(eng::GameObject* member) {
    auto* block = member->AddComponent<owned::MemberStatusBlock>();
    block->root = UiChild(member, "Root");
    block->nameLabel = TextChild(member, "Name");
    block->firstCaption = TextChild(member, "HpCaption");
    block->firstA = TextChild(member, "Hp");
    block->firstB = TextChild(member, "HpMark");
    block->firstC = TextChild(member, "MaxHp");
    block->secondCaption = TextChild(member, "MpCaption");
    block->secondA = TextChild(member, "Mp");
    block->secondB = TextChild(member, "MpMark");
    block->secondC = TextChild(member, "MaxMp");
    auto* panel = member->AddComponent<owned::MemberPanel>();
    panel->statusBlock = block;
    return panel;
}

// The lookup goes from the special groups to the general one and the first match wins. The two
// shop lookups are asked first and return null for pairs that are not theirs, so the search goes
// on.
eng::PrefabCatalog::Builder FieldMenuBuilderOf(const std::string& group, const std::string& key) {
    if (eng::PrefabCatalog::Builder shop = ShopPartBuilderOf(group, key))
        return shop;
    if (eng::PrefabCatalog::Builder shop = SamplePointerShopPrefabs::PartBuilderOf(group, key))
        return shop;
    // The command row has a group constant of its own, so it is tested before the group check
    // below, which turns away every group but the guide host's.
    if (group == OptionListPanel::kRowGroup && key == OptionListPanel::kRowKey)
        return BuildCommandRow;
    // From here on the group is known, so the tests that follow compare only the key.
    if (group != GuideHost::kPrefabGroup)
        return nullptr;
    if (key == MenuOverlayController::kGuideKey)
        return BuildGuideHost;
    // The pointer-driven menu has its own key beside the guide host's, so whoever asks picks the
    // form by the key, in contrast to the event panel, where the builder decides.
    if (key == MenuOverlayController::kPointerGuideKey)
        return BuildPointerFieldMenu;
    if (key == GuideHost::kCommandListKey)
        return BuildCommandList;
    if (key == GuideHost::kTopPanelKey)
        return BuildTopPanel;
    if (key == PartyMemberPanel::kRowKey)
        return MemberPanelRow::Build;
    if (key == GuideHost::kStatusPanelKey)
        return BuildStatusPanel;
    // The guide needs just one component and no children, so a lambda without captures serves as
    // its builder.
    if (key == GuideHost::kKeyGuideKey)
        return [](eng::GameObject* root) { root->AddComponent<KeyGuideBar>(); };
    if (key == StatusSummaryPanel::kIconRowKey)
        return BuildStatusIconRow;
    if (key == GuideHost::kItemScreenKey)
        return BuildItemScreen;
    if (key == GuideHost::kSaveScreenKey)
        return BuildSaveScreen;
    if (key == GuideHost::kOptionsPageKey)
        return BuildOptionsPage;
    if (key == GuideHost::kEquipScreenKey)
        return BuildEquipScreen;
    // This builder lives in its own file, as the member command page is made of many parts of its
    // own; only the key is handled here.
    if (key == GuideHost::kMemberCommandScreenKey)
        return BuildMemberCommandScreen;
    // The group matched but the key did not. The null builder tells the caller that there is
    // nothing here to build for that key.
    return nullptr;
}

}  // namespace game

/*
 * Builds the battle menu's object tree in code, adding the components and wiring the references
 * between them. BuildRoot makes the outer frame and stores makers for the command menu, the
 * caption and the marker strip, which create those parts when they are called. FillCommandMenu
 * does the same one level down: it builds the panels and the item window at once, but stores
 * makers for list rows and for the ability and slot windows. BuildGuideStrip stands apart and
 * makes the key guide strip. New objects come from Child or from builders of other widgets, and a
 * parent has to exist before its children.
 */
#include "game/menu/lists/BattleMenuLayout.h"

#include <cstdint>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleCommandWindow.h"
#include "game/menu/lists/BattleEntryListWindow.h"
#include "game/menu/lists/BattleItemWindow.h"
#include "game/menu/lists/BattleItemWindowView.h"
#include "game/menu/lists/BattleKeyGuideStrip.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/BattleTargetSelector.h"
#include "game/menu/lists/CaptionWidgets.h"
#include "game/menu/lists/CommandHelpPanel.h"
#include "game/menu/lists/CommandRows.h"
#include "game/menu/lists/EquipSlotWindow.h"
#include "game/menu/lists/ItemRows.h"
#include "game/menu/lists/PageIndicator.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/menu/lists/TargetGroupPanel.h"
#include "game/state/owned/EquipRules.h"
#include "game/ui/widgets/CharacterIconList.h"
#include "game/ui/widgets/GaugeView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/IconSlotGroup.h"
#include "game/ui/widgets/IconStrip.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/KeyGuideItemBuilder.h"
#include "game/ui/widgets/StatusLine.h"

namespace game::lists {

namespace {

// Fills the parts that the full and compact status rows have in common. It is a template because
// it only needs the two view types to have fields of the same names; a field renamed in one view
// breaks the build for that row. The new objects become children of the given object, which in
// both callers is the row that also carries the view.
template <class View>
void FillStatusTexts(View* view, eng::GameObject* object) {
    view->nameText = BattleMenuLayout::TextUnder(object, "Name");
    view->hpText = BattleMenuLayout::TextUnder(object, "Hp");
    view->maxHpText = BattleMenuLayout::TextUnder(object, "MaxHp");
    view->hpLabel = BattleMenuLayout::TextUnder(object, "HpLabel");
    view->mpText = BattleMenuLayout::TextUnder(object, "Mp");
    view->timeGauge = GaugeView::AddTo(BattleMenuLayout::Child(object, "Gauge"));
    view->gaugeFullMark = BattleMenuLayout::Child(object, "Full")->AddComponent<eng::Image>();
    view->gaugeLayout = BattleMenuLayout::Child(object, "GaugeLayout");
    view->altLayout = BattleMenuLayout::Child(object, "AltLayout");
    view->plainLayout = BattleMenuLayout::Child(object, "PlainLayout");
    view->marker = BattleMenuLayout::Child(object, "Marker")->AddComponent<eng::Image>();
    view->subText = BattleMenuLayout::TextUnder(object, "Sub");
}

// A row's condition line: its label and a row of condition icons.
StatusLine* MakeConditionLine(eng::GameObject* row) {
    // The line, its icon list and the icon slots form a chain: the line points to the list, the
    // list to the slot group, and the group to the images. The list and the group sit on the same
    // Icons object, while the text is a sibling of that object.
    eng::GameObject* object = BattleMenuLayout::Child(row, "Conditions");
    auto* line = object->AddComponent<StatusLine>();
    line->label.text = BattleMenuLayout::TextUnder(object, "Text");
    eng::GameObject* icons = BattleMenuLayout::Child(object, "Icons");
    auto* list = icons->AddComponent<CharacterIconList>();
    list->slots = icons->AddComponent<IconSlotGroup>();
    // The slots are made up front in a fixed number, and the order of the images in the group is
    // the order of creation. The objects share one name, so they can be told apart by position but
    // not by name.
    for (int i = 0; i < BattleMenuLayout::kConditionIcons; ++i)
        list->slots->images.emplace_back(BattleMenuLayout::Child(icons, "Icon")->AddComponent<eng::Image>());
    line->iconRow = list;
    return line;
}

}  // namespace

// The base of the functions here: makes a UI object and hangs it under the parent. A null parent
// is allowed and leaves the object without one. Names need not be unique, and a second call with
// the same name makes a second object instead of finding the first.
eng::GameObject* BattleMenuLayout::Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    if (parent != nullptr)
        object->transform()->SetParent(parent->transform(), false);
    return object;
}

// The text sits on a new child of its own, so it can be placed or hidden apart from its parent and
// siblings.
eng::Text* BattleMenuLayout::TextUnder(eng::GameObject* parent, const char* name) {
    return Child(parent, name)->AddComponent<eng::Text>();
}

// The row and its label component share one object; the text and the two anchors are children of
// it. FillCommandMenu hands this function to the command window as its row maker, so it must work
// for any number of calls and keep no state between them.
CommandListRow* BattleMenuLayout::MakeCommandRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Row");
    auto* row = object->AddComponent<CommandListRow>();
    auto* label = object->AddComponent<CommandRowLabel>();
    label->text = TextUnder(object, "Text");
    label->firstAnchor = Child(object, "AnchorA");
    label->secondAnchor = Child(object, "AnchorB");
    row->label = label;
    return row;
}

PartyStatusRow* BattleMenuLayout::MakeFullRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "StatusRow");
    auto* row = object->AddComponent<PartyStatusRow>();
    auto* view = object->AddComponent<PartyStatusRowView>();
    // The shared parts come first, then the charge gauge and its full mark, which the compact row
    // does not have.
    FillStatusTexts(view, object);
    view->chargeGauge = GaugeView::AddTo(Child(object, "Charge"));
    view->chargeFullMark = Child(object, "ChargeFull")->AddComponent<eng::Image>();
    row->view = view;
    row->conditionLine = MakeConditionLine(object);
    return row;
}

CompactStatusRow* BattleMenuLayout::MakeCompactRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "CompactRow");
    auto* row = object->AddComponent<CompactStatusRow>();
    auto* view = object->AddComponent<CompactStatusRowView>();
    // The same parts as in the full row, without the charge gauge. The compact view is a separate
    // type, so a part added to FillStatusTexts has to exist in both views.
    FillStatusTexts(view, object);
    row->view = view;
    row->conditionLine = MakeConditionLine(object);
    return row;
}

// The panel starts without rows. It gets one container and one maker for each of its two row
// kinds, so either kind can be created later without this code.
PartyStatusPanel* BattleMenuLayout::MakeStatusPanel(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Panel");
    auto* panel = object->AddComponent<PartyStatusPanel>();
    auto* view = object->AddComponent<PartyStatusPanelView>();
    view->firstContainer = Child(object, "Full");
    view->secondContainer = Child(object, "Compact");
    panel->view = view;
    panel->fullRowMaker = MakeFullRow;
    panel->compactRowMaker = MakeCompactRow;
    return panel;
}

TargetGroupRow* BattleMenuLayout::MakeGroupRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "GroupRow");
    auto* row = object->AddComponent<TargetGroupRow>();
    auto* label = object->AddComponent<TargetGroupRowLabel>();
    label->nameText = TextUnder(object, "Name");
    label->countText = TextUnder(object, "Count");
    // The mark is an image on its own child, so it can be switched without touching the name or
    // the count.
    label->mark = Child(object, "Mark")->AddComponent<eng::Image>();
    row->label = label;
    return row;
}

TargetGroupPanel* BattleMenuLayout::MakeGroupPanel(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Groups");
    auto* panel = object->AddComponent<TargetGroupPanel>();
    panel->container = Child(object, "Rows")->AddComponent<RowContainer>();
    // The container component sits on the Rows object and names that same object as its root. The
    // command window's container in FillCommandMenu is wired in the same way.
    panel->container->root = panel->container->gameObject();
    panel->rowMaker = MakeGroupRow;
    return panel;
}

// Serves both as the row maker of the ability window's list and, called directly in
// MakeAbilityWindow, for that window's single extra row. A change here therefore alters both.
EntryRowWidget* BattleMenuLayout::MakeEntryRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Row");
    auto* row = object->AddComponent<EntryRowWidget>();
    row->nameText = TextUnder(object, "Name");
    row->valueText = TextUnder(object, "Value");
    row->cursorAnchor = Child(object, "Anchor");
    return row;
}

BattleItemRow* BattleMenuLayout::MakeItemRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "ItemRow");
    auto* row = object->AddComponent<BattleItemRow>();
    auto* view = object->AddComponent<BattleItemRowView>();
    // The name and the count hang under an inner Root object, not under the row itself, so Root
    // can be hidden while the row object stays active. The name is one step deeper, because its
    // text and icon belong together in one IconLabelView.
    view->root = Child(object, "Root");
    eng::GameObject* name = Child(view->root.get(), "Name");
    view->nameLabel = name->AddComponent<IconLabelView>();
    view->nameLabel->label = TextUnder(name, "Text");
    view->nameLabel->icon = Child(name, "Icon")->AddComponent<eng::Image>();
    view->countText = TextUnder(view->root.get(), "Count");
    row->view = view;
    return row;
}

MarkerStrip* BattleMenuLayout::MakeMarkerStrip(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Markers");
    auto* strip = object->AddComponent<MarkerStrip>();
    eng::GameObject* iconParent = Child(object, "Icons");
    auto* icons = iconParent->AddComponent<IconStrip>();
    // Each pass makes one icon object with an image and three children: the first mark, the mark
    // and the extra part. The struct only gathers references to them, so it can be moved into the
    // list at the end of the pass; the objects themselves belong to the tree under Icons.
    for (int i = 0; i < kMarkerIcons; ++i) {
        IconStrip::Icon icon;
        icon.object = Child(iconParent, "Icon");
        icon.object->AddComponent<eng::Image>();
        icon.firstMark = Child(icon.object.get(), "FirstMark");
        icon.mark = Child(icon.object.get(), "Mark");
        icon.extra = Child(icon.object.get(), "Extra");
        icons->icons.push_back(std::move(icon));
    }
    strip->icons = icons;
    return strip;
}

CaptionWidget* BattleMenuLayout::MakeCaption(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Caption");
    auto* caption = object->AddComponent<CaptionWidget>();
    eng::GameObject* part = Child(object, "Part");
    auto* view = part->AddComponent<IconLabelView>();
    view->label = TextUnder(part, "Text");
    view->icon = Child(part, "Icon")->AddComponent<eng::Image>();
    caption->captionPart = view;
    // The caption's text and the label inside its icon part are the same component, so a change
    // through either reference shows in both. The plain label is a separate text under the Sub
    // container.
    caption->captionText = view->label;
    caption->container = Child(object, "Sub");
    caption->plainLabel = TextUnder(caption->container.get(), "Text");
    return caption;
}

BattleEntryListWindow* BattleMenuLayout::MakeAbilityWindow(eng::GameObject* parent) {
    auto* window = Child(parent, "Abilities")->AddComponent<BattleEntryListWindow>();
    // The canvas group sits on the window's own object, above Root, so it covers the panels made
    // below as well as the hint.
    window->canvasGroup = window->gameObject()->AddComponent<eng::CanvasGroup>();
    window->root = Child(window->gameObject(), "Root");
    window->listPanel = Child(window->root.get(), "List");
    // The rows and the empty indicator are siblings under the list panel: hiding the panel hides
    // both, while clearing the rows' parent leaves the indicator alone.
    window->rowParent = Child(window->listPanel.get(), "Rows");
    window->emptyIndicator = Child(window->listPanel.get(), "Empty")->AddComponent<eng::Image>();
    window->rowMaker = MakeEntryRow;
    eng::GameObject* extraPanel = Child(window->root.get(), "ExtraPanel");
    window->extraPanel = extraPanel->AddComponent<eng::Image>();
    // The extra row is made at once and lives in a panel of its own, outside the rows' parent, so
    // it is not one of the list's children.
    window->extraRow = MakeEntryRow(extraPanel);
    window->descriptionPanel = Child(window->root.get(), "DescriptionPanel");
    window->descriptionText = TextUnder(window->descriptionPanel.get(), "Description");
    window->noDescriptionMark = Child(window->descriptionPanel.get(), "NoDescription");
    window->hint = Child(window->root.get(), "Hint")->AddComponent<eng::Image>();
    return window;
}

EquipSlotWindow* BattleMenuLayout::MakeSlotWindow(eng::GameObject* parent) {
    auto* window = Child(parent, "Slots")->AddComponent<EquipSlotWindow>();
    window->root = Child(window->gameObject(), "Root");
    eng::GameObject* grid = Child(window->root.get(), "Rows");
    // Makes one row for each slot type, with both ends included, so the loop needs the types to be
    // consecutive numbers. The row at index i gets slotKind kFirstSlotType + i: if the first type
    // were 1 and the last 5, there would be five rows, and row 2 would have kind 3.
    for (std::int32_t kind = EquipRules::kFirstSlotType; kind <= EquipRules::kLastSlotType; ++kind) {
        eng::GameObject* object = Child(grid, "Row");
        auto* row = object->AddComponent<EquipSlotRow>();
        auto* view = object->AddComponent<EquipSlotRowView>();
        view->root = Child(object, "Root");
        eng::GameObject* name = Child(view->root.get(), "Name");
        view->nameLabel = name->AddComponent<IconLabelView>();
        view->nameLabel->label = TextUnder(name, "Text");
        view->nameLabel->icon = Child(name, "Icon")->AddComponent<eng::Image>();
        view->marker = Child(view->root.get(), "Marker");
        view->slotCaption = TextUnder(view->root.get(), "Caption");
        view->extraLabel = TextUnder(view->root.get(), "Extra");
        row->rowView = view;
        row->slotKind = kind;
        window->rows.emplace_back(row);
    }
    window->cursorParent = Child(window->root.get(), "Cursor");
    window->descriptionFrame = Child(window->root.get(), "DescriptionFrame");
    window->descriptionText = TextUnder(window->descriptionFrame.get(), "Description");
    window->placeholder = Child(window->root.get(), "NoDescription");
    // The guide item hangs under the window object beside Root, so hiding Root alone does not hide
    // it. The item and command windows place theirs outside their main content in the same way.
    window->guideEntry = BuildKeyGuideItem(window->gameObject(), "Guide");
    return window;
}

// Fills a menu component that already sits on an object. It creates new children each time it
// runs, so it is meant for one call per menu; a second would leave the first set in the tree with
// the references pointing at the second.
void BattleMenuLayout::FillCommandMenu(BattleCommandMenu& menu) {
    eng::GameObject* root = menu.gameObject();
    menu.mainFrame = Child(root, "Frame");
    // The ability and slot windows are made under parents of their own, beside the main frame that they
    // cover while they are open.
    menu.abilityParent = Child(root, "AbilityParent");
    menu.slotParent = Child(root, "SlotParent");
    // Both panels have to be made before the target selector further down, which copies these two
    // references. Made later, they would leave the selector with empty ones.
    menu.statusPanel = MakeStatusPanel(root);
    menu.groupPanel = MakeGroupPanel(root);
    auto* window = Child(root, "Commands")->AddComponent<BattleCommandWindow>();
    window->rowContainer = Child(window->gameObject(), "Rows")->AddComponent<RowContainer>();
    window->rowContainer->root = window->rowContainer->gameObject();
    // Only the maker is stored: no command row exists when this function returns, just the
    // container that the rows can go into.
    window->rowMaker = MakeCommandRow;
    window->guideEntry = BuildKeyGuideItem(window->gameObject(), "Guide");
    window->pageIndicator = PageIndicator::Build(Child(window->gameObject(), "Pages"));
    menu.commandWindow = window;
    auto* selector = Child(root, "Selector")->AddComponent<BattleTargetSelector>();
    // The marker's parent is passed in at each call and nothing is captured, so the maker does not
    // depend on the menu or selector still being in scope.
    selector->markerMaker = [](eng::GameObject* markerParent) {
        return Child(markerParent, "Marker")->AddComponent<TargetMarker>();
    };
    selector->guideEntryA = BuildKeyGuideItem(selector->gameObject(), "GuideA");
    selector->guideEntryB = BuildKeyGuideItem(selector->gameObject(), "GuideB");
    // The selector works on the same panel objects as the menu, not on copies, so rows made or
    // changed through one are seen by the other.
    selector->partyPanel = menu.statusPanel;
    selector->groupPanel = menu.groupPanel;
    menu.targetSelector = selector;
    auto* help = Child(root, "Help")->AddComponent<CommandHelpPanel>();
    help->view = help->gameObject()->AddComponent<CommandHelpPanelView>();
    help->view->nameText = TextUnder(help->gameObject(), "Name");
    help->view->descriptionText = TextUnder(help->gameObject(), "Description");
    help->view->mpCaption = TextUnder(help->gameObject(), "MpCaption");
    help->view->mpText = TextUnder(help->gameObject(), "Mp");
    help->view->maxMpText = TextUnder(help->gameObject(), "MaxMp");
    help->view->mpSeparator = TextUnder(help->gameObject(), "MpSeparator");
    help->view->guideItem = BuildKeyGuideItem(help->gameObject(), "Guide");
    menu.descriptionPanel = help;
    menu.guideEntry = BuildKeyGuideItem(root, "Guide");
    // These two windows are stored as makers and do not exist yet, unlike the item window below,
    // which is built right away. Code that uses them has to allow for their absence until the
    // maker has been called.
    menu.abilityWindowMaker = MakeAbilityWindow;
    menu.slotWindowMaker = MakeSlotWindow;
    auto* items = Child(root, "Items")->AddComponent<BattleItemWindow>();
    items->root = Child(items->gameObject(), "Root");
    items->listScroll = Child(items->root.get(), "List");
    // The rows' parent and the cursor's parent, set a few lines on, are both children of the list
    // object, so they move and hide with it. The description, the empty label and the shortcuts
    // hang under Root and do not.
    items->rowParent = Child(items->listScroll.get(), "Rows");
    items->descriptionFrame = Child(items->root.get(), "DescriptionFrame");
    items->descriptionText = TextUnder(items->descriptionFrame.get(), "Description");
    items->noDescription = Child(items->root.get(), "NoDescription");
    items->emptyLabel = Child(items->root.get(), "Empty");
    items->shortcutPanel = Child(items->root.get(), "Shortcuts");
    items->wideListHolder = Child(items->root.get(), "WideList");
    items->cursorParent = Child(items->listScroll.get(), "Cursor");
    items->guideEntry = BuildKeyGuideItem(items->gameObject(), "Guide");
    // The window's view, placed with it, holds the same parts (the window takes them from it as it is set
    // up) with the empty list's label and the two marks.
    auto* itemView = items->gameObject()->AddComponent<BattleItemWindowView>();
    // These references are copied from the window's fields, so the fields must be set first. A
    // part replaced in the window afterwards has to be replaced here too, or the two will name
    // different objects.
    itemView->root = items->root;
    itemView->descriptionFrame = items->descriptionFrame;
    itemView->descriptionText = items->descriptionText;
    itemView->noDescription = items->noDescription;
    itemView->rowParent = items->rowParent;
    itemView->shortcutPanel = items->shortcutPanel;
    itemView->cursorParent = items->cursorParent;
    // The text is added to the window's existing empty label object, not to a new child, so
    // activating that object and writing the label act on the same thing. The second empty label
    // stays unset.
    itemView->emptyLabelA = items->emptyLabel->AddComponent<eng::Text>();
    itemView->markA = Child(items->root.get(), "MarkA")->AddComponent<eng::Image>();
    itemView->markB = Child(items->root.get(), "MarkB")->AddComponent<eng::Image>();
    items->view = itemView;
    // The window's maker returns a plain object, so the row component is turned back into the
    // object that it sits on; the component can be fetched from there again.
    items->rowMaker = [](eng::GameObject* rowParent) { return MakeItemRow(rowParent)->gameObject(); };
    // A shortcut row starts as a bare object with an IconLabelRow; no text or icon is made for it
    // here.
    items->shortcutRowMaker = [](eng::GameObject* rowParent) {
        eng::GameObject* row = Child(rowParent, "Shortcut");
        row->AddComponent<IconLabelRow>();
        return row;
    };
    menu.itemWindow = items;
    menu.partyRowCount = 5;
    menu.groupRowCount = 4;
    menu.commandRowCount = 6;
}

BattleCommandMenu* BattleMenuLayout::MakeCommandMenu(eng::GameObject* parent) {
    auto* menu = Child(parent, "CommandMenu")->AddComponent<BattleCommandMenu>();
    // The component is added before the filling, because FillCommandMenu hangs the parts under the
    // object that the menu sits on.
    FillCommandMenu(*menu);
    return menu;
}

// Adds the root component to the object it is given instead of making a child for it, so the
// caller decides where the menu lives. The three parent objects stay empty until the matching
// makers are called.
BattleMenuRoot* BattleMenuLayout::BuildRoot(eng::GameObject* object) {
    auto* root = object->AddComponent<BattleMenuRoot>();
    root->commandMenuParent = Child(object, "Menu");
    root->captionParent = Child(object, "Caption");
    root->markerParent = Child(object, "Markers");
    root->subPanelB = Child(object, "SubPanelB")->AddComponent<eng::Image>();
    root->subPanelA = Child(object, "SubPanelA")->AddComponent<eng::Image>();
    root->extraPart = Child(object, "Extra");
    // The view's rectangle covers the canvas: the host keeps the menu's windows inside it.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(Child(object, "View")->transform())) {
        root->viewRect = rect;
        // Anchors at 0 and 1 span the whole parent, and the size delta is added to that span. With
        // a delta of 0, a parent of 1920 by 1080 gives a rectangle of 1920 by 1080; a delta of -20
        // would give 1900 by 1060.
        rect->set_anchorMin({0.0f, 0.0f});
        rect->set_anchorMax({1.0f, 1.0f});
        rect->set_sizeDelta({0.0f, 0.0f});
    }
    // The makers capture nothing, so they stay valid after this function returns and may be called
    // more than once; each call builds a separate part.
    root->commandMenuMaker = [](eng::GameObject* parent) { return MakeCommandMenu(parent); };
    root->captionMaker = [](eng::GameObject* parent) { return MakeCaption(parent); };
    root->markerMaker = [](eng::GameObject* parent) { return MakeMarkerStrip(parent); };
    return root;
}

BattleKeyGuideStrip* BattleMenuLayout::BuildGuideStrip(eng::GameObject* object) {
    auto* strip = object->AddComponent<BattleKeyGuideStrip>();
    eng::GameObject* items = Child(object, "Items");
    // The count is the one that ShowFixedGuide uses, so each of its seven requests finds an item.
    // A configured list with more than seven requests is cut to the first seven by RefreshFor.
    for (int i = 0; i < BattleKeyGuideStrip::kFixedGuideItems; ++i)
        strip->entries.emplace_back(BuildKeyGuideItem(items, "Item"));
    // Made under the strip's object and kept out of the entries, so refreshing the row by index
    // never reaches it.
    strip->extraEntry = BuildKeyGuideItem(object, "Extra");
    return strip;
}

}  // namespace game::lists

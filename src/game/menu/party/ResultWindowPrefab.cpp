/*
 * Builds by code the object trees of the battle result window, the button-driven result screen and
 * two kinds of list row. Each builder makes an object under the parent it is given, adds its
 * component, points the component's fields at the children it makes, and returns the component so
 * that the caller can store it in turn. The builders for the points, the gain rows and the detail
 * page serve both the window's page view and the screen, so a change to one of them reaches both.
 * Only structure and references are set up here: no label gets its text and nothing is positioned.
 */
#include "game/menu/party/ResultWindowPrefab.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/party/BattleResultScreen.h"
#include "game/menu/party/GainRowsPanel.h"
#include "game/menu/party/ResultWindow.h"
#include "game/menu/title/BattleResultWindow.h"
#include "game/menu/title/ObtainedItemsPanel.h"
#include "game/menu/title/ResultListPanel.h"
#include "game/menu/title/ResultListRows.h"
#include "game/menu/title/StatChangeRow.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/managers/ItemRowView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/KeyGuideItemBuilder.h"
#include "game/ui/widgets/ScrollViewBase.h"

namespace game {

namespace {

// Makes the named objects in these trees; the roots come from the caller and the key guide items
// from BuildKeyGuideItem.
eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

eng::Text* TextChild(eng::GameObject* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<eng::Text>();
}

// The component sits on the named object itself, with its text and its image on separate children
// one level below, so either can be hidden or moved without the other.
IconLabelView* IconLabelChild(eng::GameObject* parent, const std::string& name) {
    auto* view = Child(parent, name)->AddComponent<IconLabelView>();
    view->label = TextChild(view->gameObject(), "Label");
    view->icon = Child(view->gameObject(), "Icon")->AddComponent<eng::Image>();
    return view;
}

// Three caption and value pairs, all direct children of the panel's object. The page view and the
// screen each get a set of their own.
PointsPanel* BuildPoints(eng::GameObject* parent) {
    auto* panel = Child(parent, "Points")->AddComponent<PointsPanel>();
    eng::GameObject* root = panel->gameObject();
    panel->caption1 = TextChild(root, "Caption1");
    panel->value1 = TextChild(root, "Value1");
    panel->caption2 = TextChild(root, "Caption2");
    panel->value2 = TextChild(root, "Value2");
    panel->caption3 = TextChild(root, "Caption3");
    panel->value3 = TextChild(root, "Value3");
    return panel;
}

// The column captions have their own object beside the rows, so they are not part of any row and
// exist once for the whole panel.
GainRowsPanel* BuildGainRows(eng::GameObject* parent) {
    auto* panel = Child(parent, "GainRows")->AddComponent<GainRowsPanel>();
    auto* captions = Child(panel->gameObject(), "Captions")->AddComponent<GainCaptionView>();
    captions->captionA = TextChild(captions->gameObject(), "CaptionA");
    captions->captionB = TextChild(captions->gameObject(), "CaptionB");
    panel->captionView = captions;
    for (std::int32_t i = 0; i < ResultWindowPrefab::kGainRows; ++i) {
        // The four row objects all share one name, so a row is told apart by its index in the
        // panel's list and not by a search for its name.
        eng::GameObject* object = Child(panel->gameObject(), "GainRow");
        auto* view = object->AddComponent<GainRowView>();
        view->nameText = TextChild(object, "Name");
        view->remainingText = TextChild(object, "Remaining");
        view->gainText = TextChild(object, "Gain");
        view->reachedMarker = TextChild(object, "Reached");
        // Row and view are two components on the same object: the view holds the texts and the row
        // reaches them through its view field, so the view has to be made first.
        auto* row = object->AddComponent<GainRow>();
        row->view = view;
        panel->rows.emplace_back(row);
    }
    return panel;
}

// Builds one parameter row, with the view and the row component on the same object as in the gain
// rows. The rise mark is an image; the other parts are texts.
title::StatChangeRow* BuildStatRow(eng::GameObject* parent, std::int32_t kind) {
    eng::GameObject* object = Child(parent, "StatRow");
    auto* view = object->AddComponent<title::StatChangeRowView>();
    view->nameLabel = TextChild(object, "Name");
    view->markLabel = TextChild(object, "Mark");
    view->oldValueLabel = TextChild(object, "Old");
    view->newValueLabel = TextChild(object, "New");
    view->riseIndicator = Child(object, "Rise")->AddComponent<eng::Image>();
    view->extraLabel1 = TextChild(object, "Extra1");
    view->extraLabel2 = TextChild(object, "Extra2");
    auto* row = object->AddComponent<title::StatChangeRow>();
    row->view = view;
    // This number is what ties the row to a parameter. The row given 3, for example, matches
    // LevelUpDetailPanel::kMpKind and so shows only when the member's MP does.
    row->parameterType = kind;
    return row;
}

// The header is wired up first, then come the rows. The title is a plain object without a text of
// its own, since the header view refers to it as a whole part.
LevelUpDetailPanel* BuildDetail(eng::GameObject* parent) {
    auto* panel = Child(parent, "Detail")->AddComponent<LevelUpDetailPanel>();
    auto* header = Child(panel->gameObject(), "Header")->AddComponent<LevelUpHeaderView>();
    header->nameText = TextChild(header->gameObject(), "Name");
    header->captionText = TextChild(header->gameObject(), "Caption");
    header->valueText = TextChild(header->gameObject(), "Value");
    header->titlePart = Child(header->gameObject(), "Title");
    panel->header = header;
    // Rows go in by the order of kDetailKinds, so kind 1 lands at index 0 and kind 3 at index 2,
    // seven rows in all. Reordering that array moves the rows too.
    for (std::int32_t kind : ResultWindowPrefab::kDetailKinds)
        panel->rows.emplace_back(BuildStatRow(panel->gameObject(), kind));
    return panel;
}

// All four parts must be in place before the page's Open runs, because Open lays out each panel.
ResultWindow* BuildPageView(eng::GameObject* parent) {
    auto* page = Child(parent, "PageView")->AddComponent<ResultWindow>();
    page->guideEntry = BuildKeyGuideItem(page->gameObject(), "Guide");
    page->pointsPanel = BuildPoints(page->gameObject());
    page->gainRowsPanel = BuildGainRows(page->gameObject());
    page->detailPanel = BuildDetail(page->gameObject());
    return page;
}

// Returns the outer RecordRowView, which reaches the labels through the ItemRowView on the same
// object. The cursor and marker anchors are bare objects that only give a place to attach to. The
// caption label's object is called "Companion", which matters when looking for it in the tree.
owned::RecordRowView* BuildItemRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "ItemRow");
    auto* view = object->AddComponent<rows::ItemRowView>();
    view->nameView = IconLabelChild(object, "Name");
    view->countLabel = TextChild(object, "Count");
    view->captionLabel = TextChild(object, "Companion");
    view->cursorAnchor = Child(object, "Cursor");
    view->markerAnchor = Child(object, "Marker");
    auto* row = object->AddComponent<owned::RecordRowView>();
    row->rowView = view;
    return row;
}

// Makes a fixed set of eight rows up front. The caption component and its text are on two levels,
// the text being a child of the caption's object.
title::ObtainedItemsPanel* BuildItems(eng::GameObject* parent) {
    auto* panel = Child(parent, "Items")->AddComponent<title::ObtainedItemsPanel>();
    auto* caption = Child(panel->gameObject(), "Caption")->AddComponent<CaptionLabel>();
    caption->label = TextChild(caption->gameObject(), "Label");
    panel->caption = caption;
    panel->keyGuideEntry = BuildKeyGuideItem(panel->gameObject(), "Guide");
    for (std::int32_t i = 0; i < ResultWindowPrefab::kItemRows; ++i)
        panel->rows.emplace_back(BuildItemRow(panel->gameObject()));
    return panel;
}

// Unlike the items page, the list starts with no rows: the content object stays empty here, and
// the two row kinds are built separately by BuildGainedEntryRow and BuildGrowthTextRow.
title::ResultListPanel* BuildList(eng::GameObject* parent) {
    auto* panel = Child(parent, "List")->AddComponent<title::ResultListPanel>();
    auto* view = panel->gameObject()->AddComponent<title::ResultListView>();
    eng::GameObject* scrollObject = Child(panel->gameObject(), "Scroll");
    auto* scroll = scrollObject->AddComponent<eng::ScrollRect>();
    eng::GameObject* content = Child(scrollObject, "Content");
    // Nothing here adds a RectTransform; the lookup relies on CreateUI having given the object
    // one.
    scroll->content = content->GetComponent<eng::RectTransform>();
    auto* scrollView = scrollObject->AddComponent<ScrollViewBase>();
    scrollView->scrollRect = scroll;
    view->content = content;
    view->scrollList = scrollView;
    // The arrows hang beside the scroll object and not inside its content, so they stay put while
    // the rows scroll.
    view->moreAboveArrow = Child(panel->gameObject(), "MoreAbove")->AddComponent<eng::Animator>();
    view->moreBelowArrow = Child(panel->gameObject(), "MoreBelow")->AddComponent<eng::Animator>();
    view->keyGuideEntry = BuildKeyGuideItem(panel->gameObject(), "Guide");
    panel->view = view;
    return panel;
}

}  // namespace

// The window component goes on the root itself, with its three pages as siblings below. Call it
// once for a root, since a second call would add a second window and another set of pages.
void ResultWindowPrefab::BuildWindow(eng::GameObject* root) {
    auto* window = root->AddComponent<title::BattleResultWindow>();
    window->pageView = BuildPageView(root);
    window->itemsPanel = BuildItems(root);
    window->listPanel = BuildList(root);
}

// Uses the same three builders as the page view, but hangs the panels directly under the root,
// with no page object between and no key guide.
void ResultWindowPrefab::BuildScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<BattleResultScreen>();
    screen->totalsPanel = BuildPoints(root);
    screen->expPanel = BuildGainRows(root);
    screen->levelUpPanel = BuildDetail(root);
}

// Here the row is the root itself and not a child of it, so the root can serve as the prefab for
// one list entry.
void ResultWindowPrefab::BuildGainedEntryRow(eng::GameObject* root) {
    auto* view = root->AddComponent<title::GainedEntryRowView>();
    view->nameLabel = TextChild(root, "Name");
    view->literal1 = TextChild(root, "Literal1");
    view->literal2 = TextChild(root, "Literal2");
    view->iconLabel = IconLabelChild(root, "Entry");
    view->literal3 = TextChild(root, "Literal3");
    auto* row = root->AddComponent<title::GainedEntryRow>();
    row->view = view;
}

// Has the same name and icon parts as the gained entry row, but one text in place of the three
// literals.
void ResultWindowPrefab::BuildGrowthTextRow(eng::GameObject* root) {
    auto* view = root->AddComponent<title::GrowthTextRowView>();
    view->nameLabel = TextChild(root, "Name");
    view->iconLabel = IconLabelChild(root, "Entry");
    view->textLabel = TextChild(root, "Text");
    auto* row = root->AddComponent<title::GrowthTextRow>();
    row->view = view;
}

}  // namespace game

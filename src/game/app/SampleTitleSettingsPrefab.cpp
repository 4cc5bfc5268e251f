/*
 * Builds the title's settings window below its host: a header with three tab objects, an options
 * panel under each tab, and the key guide. BuildTitleSettings makes the header first, because the
 * panels are parented to its tabs. BuildSettingsPanel makes the frame common to the three panels
 * and a row per option id, and AddValueList extends the rows that choose from a list.
 * BuildKeyConfigPanel starts from the same frame without rows and adds the key pages.
 */
#include "game/app/SampleTitleSettingsPrefab.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/SampleMenuPrefabs.h"
#include "game/app/UiChild.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/options/SelectableLabel.h"
#include "game/menu/options/SelectableLabelView.h"
#include "game/menu/title/TitleSettingsHeader.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {
using options::OptionRow;
using options::OptionsScreen;

// Null for an object without a RectTransform; the callers below size the result directly, so they
// need UI objects.
eng::RectTransform* ValueListRect(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

// A value list that shows eight rows of 30 at a time: an inactive template the drop-down copies when it
// opens (a scroll view over its rows, the scroller that keeps the current row in view, and the row template
// with its label), the holder of the value cursor and the two scroll arrows.
void AddValueList(OptionRow* row) {
    constexpr float kRowHeight = 30.0f;
    constexpr float kWidth = 320.0f;
    constexpr int kShownRows = 8;
    // The row must arrive with its view, listPart and listParent already set, since the list is
    // built inside those objects.
    options::OptionRowView* view = row->view.get();
    eng::GameObject* area = view->listParent.get();
    auto* list = view->listPart->AddComponent<eng::Dropdown>();
    eng::GameObject* shape = UiChild(view->listPart.get(), "Template");
    // Template and viewport get the same size, 320 wide and 30 * 8 = 240 high, so eight whole rows
    // fit with none cut off.
    ValueListRect(shape)->set_sizeDelta({kWidth, kRowHeight * kShownRows});
    auto* scroll = shape->AddComponent<eng::ScrollRect>();
    eng::GameObject* viewport = UiChild(shape, "Viewport");
    ValueListRect(viewport)->set_sizeDelta({kWidth, kRowHeight * kShownRows});
    eng::GameObject* content = UiChild(viewport, "Content");
    scroll->viewport = ValueListRect(viewport);
    scroll->content = ValueListRect(content);
    scroll->vertical = true;
    scroll->horizontal = false;
    auto* scroller = shape->AddComponent<VerticalListScroller>();
    scroller->scrollRect = scroll;
    eng::GameObject* item = UiChild(content, "Item");
    ValueListRect(item)->set_sizeDelta({kWidth, kRowHeight});
    // The item carries two components over one text: the drop-down writes the option's caption
    // through DropdownItem, and SelectableLabel refers to the same label through its view.
    auto* option = item->AddComponent<eng::DropdownItem>();
    option->label = UiChild(item, "Label")->AddComponent<eng::Text>();
    auto* label = item->AddComponent<options::SelectableLabel>();
    // The label's view is a plain shared object, not a component, so it has to be created here
    // before its fields can be set.
    label->view = std::make_shared<options::SelectableLabelView>();
    label->view->root = item;
    label->view->text = option->label;
    // Switched off only after the whole template is built. An active template would show as an
    // open list.
    shape->SetActive(false);
    list->listTemplate = ValueListRect(shape);
    view->list = list;
    // The cursor holder and arrows go under the list's parent object, outside the template, so
    // they are not among the parts the drop-down copies on opening.
    view->listHolder = UiChild(area, "CursorHolder")->AddComponent<UiComponentRef>();
    view->listUpArrow = UiChild(area, "ScrollUp");
    view->listDownArrow = UiChild(area, "ScrollDown");
    row->listClick.present = true;
}

// Rows are made and stored in the order of the ids given, so the caller's list decides the order
// of the panel. An empty list gives a panel with its frame parts and no rows.
OptionsScreen* BuildSettingsPanel(eng::GameObject* tab, std::initializer_list<std::int32_t> options) {
    eng::GameObject* object = UiChild(tab, "Panel");
    auto* panel = object->AddComponent<OptionsScreen>();
    panel->root = UiChild(object, "List");
    panel->overlay = UiChild(object, "Overlay");
    panel->descriptionText = UiChild(object, "Description")->AddComponent<eng::Text>();
    panel->scrollUpArrow = UiChild(object, "ScrollUp");
    panel->scrollDownArrow = UiChild(object, "ScrollDown");
    for (std::int32_t id : options) {
        OptionRow* row = BuildOptionsRow(panel->root.get(), id);
        // Only these three ids get a value list. On the display tab, for example, the display mode
        // and resolution rows get one and the apply row does not.
        if (id == OptionsScreen::kLanguage || id == OptionsScreen::kDisplayMode ||
            id == OptionsScreen::kResolution)
            AddValueList(row);
        panel->rows.emplace_back(row);
    }
    return panel;
}

// The key configuration's panel shows over its tab at once (the window opens straight on its list).
OptionsScreen* BuildKeyConfigPanel(eng::GameObject* tab) {
    OptionsScreen* panel = BuildSettingsPanel(tab, {});
    auto* keys = UiChild(panel->gameObject(), "KeyConfig")->AddComponent<options::KeyConfigPanel>();
    keys->title = UiChild(keys->gameObject(), "Title")->AddComponent<eng::Text>();
    keys->padPage = UiChild(keys->gameObject(), "PadPage");
    keys->keyPage = UiChild(keys->gameObject(), "KeyPage");
    // Each page has its own "List" and "View" bodies, parented to the page object, so padPage and
    // keyPage must be set first.
    keys->padListBody = UiChild(keys->padPage.get(), "List");
    keys->padViewBody = UiChild(keys->padPage.get(), "View");
    keys->keyListBody = UiChild(keys->keyPage.get(), "List");
    keys->keyViewBody = UiChild(keys->keyPage.get(), "View");
    panel->keyConfigPanel = keys;
    return panel;
}
}  // namespace

void BuildTitleSettings(TitleSettingsHost* host) {
    eng::GameObject* headerObject = UiChild(host->gameObject(), "Header");
    auto* header = headerObject->AddComponent<TitleSettingsHeader>();
    header->languageTab = UiChild(headerObject, "LanguageTab");
    header->displayTab = UiChild(headerObject, "DisplayTab");
    header->keyConfigTab = UiChild(headerObject, "KeyConfigTab");
    header->caption = UiChild(headerObject, "Caption")->AddComponent<eng::Text>();
    header->cursorAnchor = UiChild(headerObject, "CursorAnchor");
    host->header = header;
    // Panels are appended in the order of the header's tabs: 0 is language, 1 display, 2 key
    // configuration. Code that pairs a tab with a panel by index depends on this order.
    host->panels.emplace_back(
        BuildSettingsPanel(header->languageTab.get(), {options::OptionsScreen::kLanguage}));
    host->panels.emplace_back(BuildSettingsPanel(
        header->displayTab.get(), {options::OptionsScreen::kDisplayMode, options::OptionsScreen::kResolution,
                                   options::OptionsScreen::kApply}));
    host->panels.emplace_back(BuildKeyConfigPanel(header->keyConfigTab.get()));
    host->guideHome = UiChild(host->gameObject(), "GuideHome");
    // The bar is created as a child of its home object, so guideHome has to exist first.
    host->guideBar = UiChild(host->guideHome.get(), "KeyGuide")->AddComponent<KeyGuideBar>();
}

}  // namespace game

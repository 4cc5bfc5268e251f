/*
 * Builds the options page in code: its header, four tabs, three pages and, through BuildOptionRow,
 * their rows. BuildOptionsPage drives the work, handing each entry of the two sample tables to
 * BuildOptionTab or BuildPage, which create child objects, add components and store pointers to
 * them in the component that uses them. The parts are joined from the inside out: rows before
 * their page, pages before the page set, and header, tabs and set before the screen on the root
 * takes them. Only structure, kinds and references are set here; no text or option value is filled
 * in.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/items/ExtendedConfigMenuPanel.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/OptionInfoPanel.h"
#include "game/menu/items/OptionPage.h"
#include "game/menu/items/OptionPageDecor.h"
#include "game/menu/items/OptionPageSet.h"
#include "game/menu/items/OptionRow.h"
#include "game/menu/items/OptionRowView.h"
#include "game/menu/items/OptionTab.h"
#include "game/menu/items/OptionTabView.h"
#include "game/menu/items/OptionsHeader.h"
#include "game/menu/items/OptionsScreen.h"
#include "game/menu/items/TextRow.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game::items {

namespace {

// Returns the new child so that the caller can nest further parts in it or add components. Names
// need not be unique: "Row", "Line" and "Tab" repeat under one parent.
eng::GameObject* OptionsPart(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* part = eng::GameObject::CreateUI(name);
    part->transform()->SetParent(parent->transform(), false);
    return part;
}

// A button with a face that takes the pointer.
eng::Button* OptionsFaceButton(eng::GameObject* object) {
    object->AddComponent<eng::Image>();
    return object->AddComponent<eng::Button>();
}

LabeledButton* OptionsLabeledButton(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = OptionsPart(parent, name);
    auto* labeled = object->AddComponent<LabeledButton>();
    labeled->button = OptionsFaceButton(object);
    labeled->label = OptionsPart(object, "Label")->AddComponent<eng::Text>();
    // The label lies inside the button's face, so it must not take the pointer in place of the
    // face.
    labeled->label->set_raycastTarget(false);
    return labeled;
}

eng::Text* OptionsText(eng::GameObject* parent, const std::string& name) {
    auto* text = OptionsPart(parent, name)->AddComponent<eng::Text>();
    text->set_raycastTarget(false);
    return text;
}

// The sample's pages: game play (kind 1, with the battle rows of the extended page after its own and its
// one-section help panel), sound (2) and display (3, its flags waiting for the apply button), and the tabs in
// this order with the leave tab last.
struct SamplePage {
    // Becomes both the page's pageKind and the number in its object name: kind 2 is built as
    // "Page2".
    std::int32_t kind;
    // One row is built per entry, in this order, and the entry goes into that row's kindTag.
    std::vector<std::int32_t> rowKinds;
    // 0 builds no information panel. Any other value is the panel's kind, which picks its caption:
    // 1 and 3 both lead to text 387 in OptionInfoPanel::CaptionPlace.
    std::int32_t panelKind;
    bool extended;
    bool applied;
};
const std::array<SamplePage, 3> kSamplePages{{{1, {4, 6, 26, 1, 2, 3}, 1, true, false},
                                              {2, {9, 10, 11}, 0, false, false},
                                              {3, {13, 14}, 3, false, true}}};
// Kinds 1 to 3 are the same numbers as the page kinds above; 0 matches no page there.
constexpr std::array<std::int32_t, 4> kSampleTabs{1, 2, 3, 0};
// As many lines as the longest help list a sample panel takes (the extended page's one section: six).
constexpr std::size_t kInfoPanelLines = 6;

// View and tab sit on one object: the view holds the button, animator, caption and cursor anchor,
// and the tab refers to the view. BuildOptionsPage later looks up the OptionTab on this same
// object.
void BuildOptionTab(eng::GameObject* parent, std::int32_t kind) {
    eng::GameObject* root = OptionsPart(parent, "Tab");
    auto* view = root->AddComponent<OptionTabView>();
    view->button = OptionsFaceButton(root);
    view->animator = root->AddComponent<eng::Animator>();
    view->caption = OptionsText(root, "Caption");
    view->cursorAnchor = OptionsPart(root, "CursorAnchor");
    auto* tab = root->AddComponent<OptionTab>();
    tab->view = view;
    tab->kindTag.kind = kind;
}

OptionPage* BuildPage(eng::GameObject* parent, const SamplePage& sample) {
    eng::GameObject* root = OptionsPart(parent, "Page" + std::to_string(sample.kind));
    // The rows first: the page's set-up reads them.
    std::vector<OptionRow*> rows;
    for (std::int32_t kind : sample.rowKinds) {
        eng::GameObject* rowObject = OptionsPart(root, "Row");
        // This call adds the OptionRow that the lookup below finds. The kind is tagged here
        // because the row is built the same way for every kind.
        MenuFramePrefabs::BuildOptionRow(rowObject);
        auto* row = rowObject->GetComponent<OptionRow>();
        row->kindTag.kind = kind;
        rows.push_back(row);
    }
    // Both branches give an OptionPage pointer, so the set-up below is shared by the plain and the
    // extended page.
    OptionPage* page =
        sample.extended ? root->AddComponent<ExtendedConfigMenuPanel>() : root->AddComponent<OptionPage>();
    page->pageKind = sample.kind;
    for (OptionRow* row : rows)
        page->rows.emplace_back(row);
    if (sample.panelKind != 0) {
        eng::GameObject* panelObject = OptionsPart(root, "Info");
        auto* panel = panelObject->AddComponent<OptionInfoPanel>();
        panel->panelKind = sample.panelKind;
        auto* caption = panelObject->AddComponent<CaptionLabel>();
        caption->label = OptionsText(panelObject, "Caption");
        panel->caption = caption;
        // SetTexts stops at the shorter of rows and texts, so with six lines a seventh text would
        // be dropped; a longer help list needs a larger kInfoPanelLines.
        for (std::size_t i = 0; i < kInfoPanelLines; ++i) {
            eng::GameObject* line = OptionsPart(panelObject, "Line");
            auto* textRow = line->AddComponent<TextRow>();
            textRow->text = OptionsText(line, "Text");
            panel->rows.emplace_back(textRow);
        }
        page->infoPanels.emplace_back(panel);
    }
    // Of the three samples only the display page sets this; on the others these members keep their
    // defaults.
    if (sample.applied) {
        page->indicatorOn = OptionsPart(root, "IndicatorOn");
        page->indicatorOff = OptionsPart(root, "IndicatorOff");
        page->applyButton = OptionsLabeledButton(root, "Apply");
    }
    page->helpText = OptionsText(OptionsPart(root, "HelpBox"), "Help");
    return page;
}

}  // namespace

// Builds all three control forms, whatever the row's kind, since the kind is not known until the
// caller tags it. Each form sits under a part object of its own that the view keeps, so a form can
// be handled as one unit.
void MenuFramePrefabs::BuildOptionRow(eng::GameObject* root) {
    auto* view = root->AddComponent<OptionRowView>();
    eng::GameObject* container = OptionsPart(root, "Container");
    view->container = container;
    view->label = OptionsText(container, "Label");

    eng::GameObject* twoWay = OptionsPart(container, "TwoWay");
    view->twoWayPart = twoWay;
    eng::GameObject* left = OptionsPart(twoWay, "Left");
    view->leftButton = OptionsFaceButton(left);
    view->leftAnimator = left->AddComponent<eng::Animator>();
    view->leftText = OptionsText(left, "Text");
    view->leftAnchor = OptionsPart(left, "Anchor");
    eng::GameObject* right = OptionsPart(twoWay, "Right");
    view->rightButton = OptionsFaceButton(right);
    view->rightAnimator = right->AddComponent<eng::Animator>();
    view->rightText = OptionsText(right, "Text");
    view->rightAnchor = OptionsPart(right, "Anchor");

    eng::GameObject* selector = OptionsPart(container, "Selector");
    view->selectorPart = selector;
    view->previousArrow = OptionsFaceButton(OptionsPart(selector, "Previous"));
    view->nextArrow = OptionsFaceButton(OptionsPart(selector, "Next"));
    view->selectorText = OptionsText(selector, "Text");

    eng::GameObject* sliderObject = OptionsPart(container, "Slider");
    view->sliderPart = sliderObject;
    view->slider = sliderObject->AddComponent<eng::Slider>();
    view->slider->set_wholeNumbers(true);
    view->sliderText = OptionsText(sliderObject, "Value");
    view->sliderAnchor = OptionsPart(sliderObject, "Anchor");

    // Joined last, when each reference the view needs from this builder is already set.
    root->AddComponent<OptionRow>()->view = view;
}

void MenuFramePrefabs::BuildOptionsPage(eng::GameObject* root) {
    eng::GameObject* headerObject = OptionsPart(root, "Header");
    auto* header = headerObject->AddComponent<OptionsHeader>();
    header->tabModeMark = OptionsPart(headerObject, "TabMode");
    header->pageModeMark = OptionsPart(headerObject, "PageMode");
    header->button = OptionsLabeledButton(headerObject, "Button");
    header->title = OptionsText(headerObject, "Title");

    eng::GameObject* tabRow = OptionsPart(root, "Tabs");
    for (std::int32_t kind : kSampleTabs)
        BuildOptionTab(tabRow, kind);

    eng::GameObject* pagesObject = OptionsPart(root, "Pages");
    auto* decor = pagesObject->AddComponent<OptionPageDecor>();
    // The size of the decor's parts decides how many objects are made; the loop variable is a
    // reference so that each slot keeps its own object.
    for (auto& part : decor->parts)
        part = OptionsPart(pagesObject, "Decor");
    std::vector<OptionPage*> pages;
    for (const SamplePage& sample : kSamplePages)
        pages.push_back(BuildPage(pagesObject, sample));
    auto* set = pagesObject->AddComponent<OptionPageSet>();
    set->decor = decor;
    for (OptionPage* page : pages)
        set->pages.emplace_back(page);

    auto* screen = root->AddComponent<OptionsScreen>();
    screen->canvasGroup = root->AddComponent<eng::CanvasGroup>();
    screen->header = header;
    // Takes the tabs in child order, which is the order of kSampleTabs. Each child of this row
    // must carry an OptionTab, so other objects belong elsewhere.
    for (eng::Transform* child : tabRow->transform()->children())
        screen->tabs.emplace_back(child->gameObject()->GetComponent<OptionTab>());
    screen->pageSet = set;
}

}  // namespace game::items

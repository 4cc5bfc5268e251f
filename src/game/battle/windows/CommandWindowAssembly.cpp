/*
 * Builds the whole command window as a tree of objects under one root and wires the parts into
 * BattleCommandWindow. Fixed parts such as the panels, the target window and the reels are made at
 * once, while rows, markers and the two later windows are left as factories that run when their
 * owner asks for one. A part's view is built before the component that refers to it, because the
 * reference is fetched from the finished object. Build returns the window with these references
 * filled in.
 */
#include "game/battle/windows/CommandWindowAssembly.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleListWindow.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/CommandHelpPanel.h"
#include "game/battle/windows/EnemyGroupPanel.h"
#include "game/battle/windows/EquipmentChangeWindow.h"
#include "game/battle/windows/ListRows.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/battle/windows/ReelItemView.h"
#include "game/battle/windows/ReelList.h"
#include "game/battle/windows/ReelWindow.h"
#include "game/battle/windows/TabbedRecordListWindow.h"
#include "game/battle/windows/TargetNameSlotView.h"
#include "game/battle/windows/TechniqueListWindow.h"
#include "game/battle/windows/UnitButton.h"
#include "game/battle/windows/UnitMarker.h"
#include "game/ui/panels/RecordListButton.h"
#include "game/ui/panels/RecordListButtonParts.h"

namespace game {

namespace {

// The parent is dereferenced at once, so it must not be null. Names need not be unique, as callers
// keep the returned pointer and do not search by name: the reels, for example, are all called
// "Reel".
eng::GameObject* AssemblyChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

// A record list button with its background, name label, button, animator and press source.
RecordListButton* RecordButton(eng::GameObject* parent) {
    eng::GameObject* object = AssemblyChild(parent, "RecordButton");
    auto* parts = object->AddComponent<RecordListButtonParts>();
    parts->background = AssemblyChild(object, "Background");
    parts->nameLabel = AssemblyChild(object, "Name")->AddComponent<eng::Text>();
    parts->button = object->AddComponent<eng::Button>();
    parts->animator = object->AddComponent<eng::Animator>();
    parts->pressSource = object->AddComponent<eng::EventTrigger>();
    auto* button = object->AddComponent<RecordListButton>();
    // The parts component and the button sit on the same object, and this reference is how the
    // button reaches the labels and the press source made above.
    button->parts = parts;
    return button;
}

TabbedRecordListWindow* RecordListWindow(eng::GameObject* root) {
    auto* list = AssemblyChild(root, "CommandList")->AddComponent<TabbedRecordListWindow>();
    // The buttons and the page button hang under the list's own object, but the markers get a
    // parent directly under the window root, so switching the list object off does not take the
    // markers with it.
    list->buttonParent = AssemblyChild(list->gameObject(), "Buttons");
    eng::GameObject* page = AssemblyChild(list->gameObject(), "PageButton");
    list->pageButton = page->AddComponent<eng::Button>();
    list->pageArrow = AssemblyChild(page, "Arrow");
    list->markerParent = AssemblyChild(root, "Markers");
    // The function itself is the factory: each call makes a fresh button under whatever parent the
    // list passes in.
    list->buttonFactory = RecordButton;
    list->markerFactory = [](eng::GameObject* parent) {
        eng::GameObject* object = AssemblyChild(parent, "Marker");
        auto* marker = object->AddComponent<UnitMarker>();
        // The marker's image takes the tap (a marker not yet placed has no size, so nothing to tap), its
        // button reports the marker's index.
        object->AddComponent<eng::Image>();
        // The listener keeps a reference to the marker and tests it on each click, so a click that
        // arrives when the marker no longer exists does nothing.
        object->AddComponent<eng::Button>()->onClick.AddListener([marker = eng::Ref<UnitMarker>(marker)] {
            if (marker)
                marker->Click();
        });
        return marker;
    };
    return list;
}

}  // namespace

BattleCommandWindow* CommandWindowAssembly::Build(eng::GameObject* parent) {
    eng::GameObject* root = AssemblyChild(parent, "CommandWindow");
    // The view comes first because the window's parts field is set from it right after the window
    // component is added.
    BattleCommandWindowView* view = BattleCommandWindowView::Build(root);
    auto* window = root->AddComponent<BattleCommandWindow>();
    window->parts = view;

    auto* party = AssemblyChild(root, "Party")->AddComponent<PartyStatusPanel>();
    // The rows' parent is a sibling of the panel object, not its child, so hiding one does not
    // hide the other.
    party->root = AssemblyChild(root, "PartyRows");
    party->rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = AssemblyChild(rowParent, "Row");
        PartyStatusRow::Build(row);
        // PartyStatusRow::Build puts the component on the row object and the factory reads it back
        // from there; the enemy and list row factories follow the same pattern.
        return row->GetComponent<PartyStatusRow>();
    };
    window->partyPanel = party;
    auto* enemies = AssemblyChild(root, "Enemies")->AddComponent<EnemyGroupPanel>();
    enemies->rowsParent = AssemblyChild(root, "EnemyRows");
    enemies->rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = AssemblyChild(rowParent, "Row");
        EnemyGroupRow::Build(row);
        return row->GetComponent<EnemyGroupRow>();
    };
    window->enemyPanel = enemies;
    window->commandList = RecordListWindow(root);
    window->targetWindow = AssemblyChild(root, "Target")->AddComponent<BattleTargetWindow>();
    // The three target factories each create a named child under the object they are given and
    // return the component built on it. They capture nothing, so they stay valid after Build has
    // returned.
    window->targetWindow->unitButtonFactory = [](eng::GameObject* at) {
        return UnitButton::Build(AssemblyChild(at, "TargetButton"));
    };
    window->targetWindow->unitMarkerFactory = [](eng::GameObject* at) {
        return UnitMarker::Build(AssemblyChild(at, "TargetMarker"));
    };
    window->targetWindow->nameSlotFactory = [](eng::GameObject* at) {
        return TargetNameSlotView::Build(AssemblyChild(at, "TargetNameSlot"));
    };
    // The group entry is placed under the target window's own object, so the target window has to
    // exist before this call.
    window->targetWindow->SetGroupEntryView(
        TargetNameSlotView::Build(AssemblyChild(window->targetWindow->gameObject(), "GroupEntry")));
    eng::GameObject* help = AssemblyChild(root, "Help");
    // The view has to be on the help object before the panel's reference is read back with
    // GetComponent two steps later.
    CommandHelpPanelView::Build(help);
    window->helpPanel = help->AddComponent<CommandHelpPanel>();
    window->helpPanel->view = help->GetComponent<CommandHelpPanelView>();

    eng::GameObject* listRoot = AssemblyChild(root, "ListWindow");
    // This must come before the view and the window are added, and the switch back on must stay
    // after the view and both row factories are assigned; otherwise the parts could wake with
    // these fields still empty.
    listRoot->SetActive(false);
    BattleListWindowView::Build(listRoot);
    auto* list = listRoot->AddComponent<BattleListWindow>();
    list->view = listRoot->GetComponent<BattleListWindowView>();
    // One factory serves both the main rows and the slot rows. It holds no state, so the two
    // copies do not affect each other.
    const auto rowFactory = [](eng::GameObject* rowParent) {
        eng::GameObject* row = AssemblyChild(rowParent, "Row");
        ListRowSlot::Build(row);
        return row->GetComponent<ListRowSlot>();
    };
    list->mainRowFactory = rowFactory;
    list->slotRowFactory = rowFactory;
    listRoot->SetActive(true);
    window->listWindow = list;
    // The B frame's icon over an entry list is the list window's name: here the window built in place of
    // its prefab.
    window->listWindowIcon = [name = listRoot->name()] { return name; };

    auto* reels = AssemblyChild(root, "Reels")->AddComponent<ReelWindow>();
    // The loop runs over pointers to the window's three reel fields, so the assignment at its end
    // fills reel1, reel2 and reel3 in turn.
    for (eng::Ref<ReelList>* slot : {&reels->reel1, &reels->reel2, &reels->reel3}) {
        auto* reel = AssemblyChild(reels->gameObject(), "Reel")->AddComponent<ReelList>();
        reel->button = AssemblyChild(reel->gameObject(), "Button")->AddComponent<eng::Button>();
        reel->viewportHeight = kReelViewportHeight;
        // The item list gets its full length before the views are made, because the loop below
        // attaches a view to each existing item by reference. With 4 items on each of 3 reels, 12
        // item views are created.
        reel->items.assign(kReelItems, ReelItem{});
        for (ReelItem& item : reel->items) {
            // A plain item view: its image, with no symbol sprites in the sample.
            auto* itemView = AssemblyChild(reel->gameObject(), "Item")->AddComponent<ReelItemView>();
            itemView->root = eng::Ref<eng::GameObject>(itemView->gameObject());
            itemView->image = AssemblyChild(itemView->gameObject(), "Image")->AddComponent<eng::Image>();
            item.view = itemView;
        }
        *slot = reel;
    }
    window->reelWindow = reels;
    // The equipment change window: its view and one slot row for each slot kind, made under the anchor the
    // command window hands over when its set-up reaches it.
    window->equipmentWindowFactory = [](eng::GameObject* anchor) {
        return EquipmentChangeWindow::Build(AssemblyChild(anchor, "EquipmentChangeWindow"));
    };
    // The technique window (what Arts and Magic open): the entry list and its cost rows, made under the
    // anchor the command window hands over.
    window->techniqueWindowFactory = [](eng::GameObject* anchor) {
        return TechniqueListWindow::Build(AssemblyChild(anchor, "TechniqueWindow"));
    };
    return window;
}

}  // namespace game

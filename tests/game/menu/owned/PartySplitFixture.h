/*
 * Builds a complete party split screen in memory and drives it frame by frame with scripted keys.
 * The free functions assemble the view and a roster, and the fixture's constructor wires them to a
 * screen whose sounds and popup are replaced for the test. A test then calls Open, sends keys
 * through Tap or Step, and reads the result from the cursors, the slot lists, the recorded sounds
 * and the confirmed lists. Open has to come before the keys, and it can be called again within a
 * test to start over with another roster or party count.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/PartySplitEntry.h"
#include "game/menu/owned/PartySplitEntryView.h"
#include "game/menu/owned/PartySplitScreen.h"
#include "game/menu/owned/PartySplitView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/CharacterPickerView.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/InputServices.h"
#include "support/UiObjects.h"

namespace party_split_test {

using testing_support::Child;

// A screen that records its sounds and makes its confirmation popup in the test.
class RecordingSplitScreen : public game::PartySplitScreen {
public:
    // Sound ids in the order they were requested. Open empties the list, and tests clear it again
    // before the step they want to check.
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    // The popup sits on an object without a parent, and its parts are filled in before the screen
    // receives it, because no prefab supplies them here.
    game::ChoicePopup* CreatePopup() override {
        auto* made = Child(nullptr, "Popup")->AddComponent<game::ChoicePopup>();
        popup_test::FillChoicePopup(made, true);
        return made;
    }
};

inline game::PartySplitEntry* MakeEntry(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Entry");
    auto* entryView = object->AddComponent<game::PartySplitEntryView>();
    // The figure has its own child object because FigureShown reads that object's active flag; the
    // entry itself stays active when the figure is hidden.
    entryView->memberGraphic = Child(object, "Figure")->AddComponent<game::ConditionDisplay>();
    entryView->anchorA = Child(object, "Anchor");
    entryView->anchorB = Child(object, "DimAnchor");
    entryView->numberLabel = Child(object, "Number")->AddComponent<eng::Text>();
    auto* entry = object->AddComponent<game::PartySplitEntry>();
    entry->entryView = entryView;
    return entry;
}

// Appends without clearing, so the list's order is the slot order: partyBlock3[1] is the second
// entry made for that block.
inline void MakeEntries(eng::GameObject* parent, int count, game::PartySplitView::Entries& into) {
    for (int i = 0; i < count; ++i)
        into.emplace_back(MakeEntry(parent));
}

// Every part of the view: the labels, covers, cursor parents, detail parts and the six entry lists.
inline game::PartySplitView* MakeView(eng::GameObject* root) {
    auto* view = root->AddComponent<game::PartySplitView>();
    // Pointers to the reference members let one loop fill them all. Every label gets a separate
    // object, so texts and active flags never mix, although the objects share a name.
    for (eng::Ref<eng::Text>* label :
         {&view->titleLabel, &view->captionLabel, &view->recordLabel1, &view->recordLabel2,
          &view->captionLabelA, &view->captionLabelB, &view->recordLabel3, &view->recordLabel4,
          &view->optionalCaption1, &view->optionalCaption2, &view->optionalValue1, &view->optionalValue2,
          &view->captionLabelC, &view->recordLabel5, &view->recordNameLabel})
        *label = Child(root, "Label")->AddComponent<eng::Text>();
    view->guideHome = Child(root, "GuideHome");
    // The guide starts under guideHome, the parent a test expects it to have again after the popup
    // is answered with no.
    view->keyGuide = Child(view->guideHome.get(), "Guide")->AddComponent<game::KeyGuideBar>();
    for (eng::Ref<eng::GameObject>* part :
         {&view->partyCover1, &view->partyCover2, &view->partyCover3, &view->rosterCursorParent,
          &view->slotCursorParent, &view->detailPart1, &view->detailPart2, &view->detailPart3,
          &view->returnPart, &view->normalLayoutObject, &view->altLayoutObject})
        *part = Child(root, "Part");
    // Entries are made up to the roster limit whatever the roster size, since one view serves
    // every Open, from 0 characters to 10.
    MakeEntries(root, game::PartySplitScreen::kRosterLimit, view->rosterEntries);
    for (game::PartySplitView::Entries* block : {&view->partyBlock1, &view->partyBlock2, &view->partyBlock3})
        MakeEntries(root, 4, *block);
    // The alternate layout has its own entries, 4 and 8, which together match the twelve cells of
    // three normal blocks of four.
    MakeEntries(root, 4, view->altBlock);
    MakeEntries(root, 8, view->sharedBlock);
    return view;
}

// Characters with the ids 1 to n.
inline game::StatusPanelController::Characters Roster(int count) {
    game::StatusPanelController::Characters roster;
    // Ids start at 1 because 0 marks an empty slot in the slot lists. Roster(4) gives 1, 2, 3, 4,
    // so roster index 2 is the character with id 3; a count of 0 gives an empty roster.
    for (int id = 1; id <= count; ++id) {
        game::CharacterSaveBlock block;
        block.Id = id;
        roster.push_back(std::make_shared<game::OwnedCharacter>(block));
    }
    return roster;
}

// The sample's cursors, the input services, the texts the screen shows and a screen set up and closed, as
// the character picker leaves it.
class PartySplitFixture : public CursorFixture {
protected:
    PartySplitFixture() {
        script = testing_support::StartInputServices(host);
        // The table is a shared instance, so one is created only when none exists yet.
        if (!game::MessageTable::HasInstance())
            eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        for (const auto& [key, text] :
             std::vector<std::pair<std::string, std::string>>{{"party_split.title", "Split"},
                                                              {"party_split.caption.one", "One party"},
                                                              {"party_split.caption.two", "Two parties"},
                                                              {"party_split.caption.alt", "Alternate"},
                                                              {"battle.window.hp", "HP"},
                                                              {"battle.window.cost", "MP"},
                                                              {"battle.window.separator", "/"},
                                                              {"save.slot.value", "Lv"}})
            game::MessageTable::Instance()->AddIfAbsent(key, text);
        eng::GameObject* root = Child(nullptr, "Split");
        view = MakeView(root);
        screen = root->AddComponent<RecordingSplitScreen>();
        // The view must be assigned before Setup, which runs once here, while Open may run many
        // times.
        screen->view = view;
        screen->Setup();
    }

    // Opens on a roster of `count` characters for `parties` parties; each confirm stores what it was given.
    void Open(int count, int parties, bool alternate = false,
              std::optional<game::CharacterPickerView::RestrictionTable> table = std::nullopt) {
        screen->Open(
            Roster(count), parties,
            [this](const Slots& first, const Slots& second, const Slots& third) {
                // The lists are stored by value, so the screen resetting its own lists afterwards
                // does not change what the test compares.
                confirmed.push_back({first, second, third});
                // Compares addresses, not contents, and stays true once any of the three lists in
                // any confirm was the screen's own.
                handedOwnLists = handedOwnLists || &first == &screen->groupSlots1 ||
                                 &second == &screen->groupSlots2 || &third == &screen->groupSlots3;
            },
            nullptr, std::move(table), alternate);
        // Drops sounds made while opening, so a test counts only those its own keys cause. The
        // confirmed lists are kept across calls.
        screen->played.clear();
    }

    // A frame, then the screen's step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The frame must advance before Tick, so that a key scheduled for the next frame is
            // down when the screen reads it.
            Frames(1);
            screen->Tick();
        }
    }
    // A key tapped after a frame without it, so that taps in a row are each a fresh press.
    void Tap(eng::KeyCode key) {
        Step();
        // If the first Step ends on frame 10, the tap is set for frame 11, which the second Step
        // enters and ticks. Each Tap therefore takes two frames.
        script->Tap(key, eng::Time::frameCount() + 1);
        Step();
    }
    void Taps(std::initializer_list<eng::KeyCode> keys) {
        for (eng::KeyCode key : keys)
            Tap(key);
    }
    bool FigureShown(game::PartySplitEntry* entry) const {
        return entry->entryView->memberGraphic->gameObject()->activeSelf();
    }
    // cursorA walks the roster and cursorB the slot grid; the two keep separate indices.
    std::int32_t RosterIndex() const { return screen->cursorA->Index(); }
    std::int32_t SlotIndex() const { return screen->cursorB->Index(); }

    using Slots = game::StatusPanelController::SlotList;
    struct Confirmed {
        Slots first;
        Slots second;
        Slots third;
    };

    // These three are plain pointers to objects the constructor obtains or creates; the fixture
    // does not delete them.
    eng::InputScript* script = nullptr;
    game::PartySplitView* view = nullptr;
    RecordingSplitScreen* screen = nullptr;
    // One element per confirm, in order, so an empty list means that the screen has confirmed
    // nothing.
    std::vector<Confirmed> confirmed;
    // Whether a confirm handed the screen's own lists rather than copies.
    bool handedOwnLists = false;
};

}  // namespace party_split_test

/*
 * Runs the popup managers against stub prefabs: each manager's load routine clones its views under
 * a shared parent, and its open call then drives the view's state machine. Ends and picks are
 * mostly requests that the manager's next Tick applies, so the tests check the answers both before
 * and after that Tick. A pick list hands its result over in a script variable, which is why the
 * tests put known values there first. Failed loads are covered too: they must end and leave the
 * manager answering as closed, so that a waiting caller can go on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/managers/EventPanelManager.h"
#include "game/ui/managers/EventPanelView.h"
#include "game/ui/managers/PickListManager.h"
#include "game/ui/managers/PopupViewBaseFixtures.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/managers/ResultPopupManager.h"
#include "game/ui/widgets/CursorFixture.h"

namespace {

using game::EventPanelManager;
using game::PickListManager;
using game::ResultPopupManager;
using popup_test::RecordingPickList;

// An event panel that does nothing but keep its open and end when told.
class StubEventPanel final : public game::EventPanelView {
public:
    void Close() override { ++closes; }
    // Stands in for the player finishing the panel. The manager notices the end in its next Tick,
    // so the panel is still busy when this returns.
    void End() const { Finish(); }
    int closes = 0;

    std::string TypeName() const override { return "StubEventPanel"; }

protected:
    void IdleEnter() override {}
    void SelectSlotEnter() override {}
    // Two update hooks, this one and the one for asking to save, count into the same total, so the
    // test need not know which of the two states the view opens in.
    void SelectSlotUpdate() override { ++ticks; }
    void ConfirmQuitAskEnter() override {}
    void ConfirmQuitAskUpdate() override {}
    void AskSaveEnter() override {}
    void AskSaveUpdate() override { ++ticks; }
    void ConfirmLeaveEnter() override {}
    void ConfirmLeaveUpdate() override {}
    void ConfirmOverwriteEnter() override {}
    void ConfirmOverwriteUpdate() override {}
    void SavingEnter() override {}
    void SavingUpdate() override {}
    void ConfirmQuitUnsavedEnter() override {}
    void ConfirmQuitUnsavedUpdate() override {}

public:
    int ticks = 0;
};

class FixedVariant final : public game::BuildVariantSource {
public:
    explicit FixedVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// The variable through which a pick list returns its result: the picked entry's id, or 0 for no
// pick.
std::int32_t Scalar() {
    return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VScalar, 0);
}

// The sample registry's popup group, built of the stub views, the cursors, and the managers on one object
// with a parent.
class PopupManagersTest : public CursorFixture {
protected:
    PopupManagersTest() {
        // The managers clone their prefabs, as the "(Clone)" names below show, so the stub types
        // are made known to the copier before any load; their part lists are empty.
        eng::ComponentCopiers::RegisterParts<RecordingPickList>({});
        eng::ComponentCopiers::RegisterParts<StubEventPanel>({});
        // The builder keeps a copy of the pointer, which stays valid after the loop because it
        // points at a string literal. The name is put on the root so that a test can tell from the
        // clone which prefab was taken.
        for (const char* name : {"pick_list", "pick_list_provider", "pick_list_alt"})
            eng::PrefabCatalog::Register(std::string("ui/prefabs/ui_popup_panels/") + name,
                                         [name](eng::GameObject* root) {
                                             root->set_name(name);
                                             root->AddComponent<RecordingPickList>();
                                         });
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup_panels/event_panel",
                                     [](eng::GameObject* root) { root->AddComponent<StubEventPanel>(); });
        managers = eng::GameObject::CreateUI("Managers");
        popups = eng::GameObject::CreateUI("Popups");
        pick = managers->AddComponent<PickListManager>();
        panel = managers->AddComponent<EventPanelManager>();
        // Both parents must be set before a load: a manager without one fails its load, as a test
        // below shows.
        pick->parent = popups;
        panel->parent = popups;
    }

    // Tells whether the routine ended within the limit, not whether it loaded anything: a load
    // that fails with an error also gives true here.
    bool Load(eng::MonoBehaviour* owner, eng::Routine routine) {
        eng::Coroutine running = owner->StartCoroutine(std::move(routine));
        return host.RunUntil([&] { return running.IsFinished(); }, 20);
    }
    // Null when no view is current as well as when the view is of another type, so the tests
    // assert on it before use.
    RecordingPickList* Current() const { return dynamic_cast<RecordingPickList*>(pick->currentView()); }

    eng::GameObject* managers = nullptr;
    eng::GameObject* popups = nullptr;
    PickListManager* pick = nullptr;
    EventPanelManager* panel = nullptr;
};

TEST_F(PopupManagersTest, TheEventPanelIsBusyFromShowToTheFrameItsClosedStateIsEntered) {
    ASSERT_TRUE(Load(panel, panel->LoadRoutine()));
    auto* view = dynamic_cast<StubEventPanel*>(panel->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->parent(), popups->transform());
    EXPECT_EQ(view->closes, 1) << "closed once made";

    panel->Show(true);
    EXPECT_TRUE(panel->IsBusy()) << "busy inside the call";
    EXPECT_EQ(panel->CurrentState(), 1) << "the view exists: open in the same frame";
    EXPECT_TRUE(view->promptMode());
    panel->Tick();
    EXPECT_GT(view->ticks, 0) << "the open state ticks the view";
    // The end is requested here and applied by the Tick below, which enters state 2. Entering it
    // closes the view a second time, the first close being the one from the load.
    view->End();
    EXPECT_TRUE(panel->IsBusy()) << "the end is applied by the next tick";
    panel->Tick();
    EXPECT_EQ(panel->CurrentState(), 2);
    EXPECT_FALSE(panel->IsBusy());
    EXPECT_EQ(view->closes, 2);

    panel->Show(false);
    panel->Hide();
    // Hide clears the busy flag but leaves the machine in state 1, so the state number alone does
    // not tell whether the panel is in use.
    EXPECT_FALSE(panel->IsBusy());
    EXPECT_EQ(panel->CurrentState(), 1) << "hiding leaves the machine";
}

TEST_F(PopupManagersTest, DestroyFactoryChildrenEmptiesThePanelLayerAtTheFramesEnd) {
    auto* factory = eng::GameObject::CreateUI("Factory")->AddComponent<game::PrefabFactory>();
    factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
    // The first call meets an empty layer and has to cope with it.
    EventPanelManager::DestroyFactoryChildren();
    EXPECT_EQ(factory->PanelLayer->transform()->childCount(), 0);
    for (int i = 0; i < 3; ++i)
        eng::GameObject::CreateUI("Panel")->transform()->SetParent(factory->PanelLayer->transform(), false);
    EventPanelManager::DestroyFactoryChildren();
    // Destroyed objects leave their parent at the frame's end, so the children are counted after
    // one frame and not right after the call.
    Frames(1);
    EXPECT_EQ(factory->PanelLayer->transform()->childCount(), 0);
}

TEST_F(PopupManagersTest, EachKindOpensItsViewWithItsFlagsTitleAndList) {
    ASSERT_TRUE(Load(pick, pick->LoadRoutine()));
    ASSERT_NE(pick->primaryView(), nullptr);
    ASSERT_NE(pick->providerView(), pick->primaryView());
    EXPECT_EQ(pick->primaryView()->gameObject()->name(), std::string("pick_list") + "(Clone)");
    // The entry source is a static slot set by assignment, not a member of one manager. Kind 4
    // takes its two entries from here; the other kinds below do not, and come out with none.
    PickListManager::ProviderEntries() = [] {
        return std::vector<game::PickListEntry>{{7, "a", "b", 2}, {9, "c", "d", 0}};
    };

    struct Case {
        std::int32_t kind;
        bool provider;
        bool entryKind, description, providerKind;
        const char* title;
        std::size_t count;
    };
    // The provider kind runs first, so the kinds after it also prove that the manager goes back
    // from the provider's view to the primary one. Kind 2 has no title, yet SetTitle must still be
    // called with an empty key, or titles.back() would give the previous one.
    for (const Case& c : {Case{4, true, true, false, true, "pick.provider.title", 2},
                          Case{0, false, true, true, false, "item.sort.name", 0},
                          Case{1, false, true, true, false, "item.command.key_items", 0},
                          Case{2, false, false, false, false, "", 0}}) {
        pick->Open(c.kind);
        RecordingPickList* view = Current();
        ASSERT_NE(view, nullptr) << c.kind;
        EXPECT_EQ(view == pick->providerView(), c.provider) << c.kind;
        EXPECT_EQ(pick->IsProviderList(), c.provider) << c.kind;
        // Has to stop the test on failure, since back() on an empty vector is undefined.
        ASSERT_FALSE(view->opens.empty()) << c.kind;
        const RecordingPickList::Opened& opened = view->opens.back();
        EXPECT_EQ(opened.entryKind, c.entryKind) << c.kind;
        EXPECT_EQ(opened.description, c.description) << c.kind;
        EXPECT_EQ(opened.providerKind, c.providerKind) << c.kind;
        EXPECT_EQ(opened.entries.size(), c.count) << c.kind;
        EXPECT_EQ(view->titles.back(), c.title) << c.kind;
    }
}

TEST_F(PopupManagersTest, APickWritesItsIdAndAnythingElseZeroAndDoneComesWithTheRequest) {
    ASSERT_TRUE(Load(pick, pick->LoadRoutine()));
    PickListManager::ProviderEntries() = [] { return std::vector<game::PickListEntry>{{7, "a", "b", 2}}; };
    pick->Open(4);
    RecordingPickList* view = Current();
    EXPECT_FALSE(pick->IsDone());
    // Index 0 is the entry with id 7, so 7 is written, not the index. The stub then requests state
    // 4, which counts as closed before it is entered.
    view->Pick(0);
    EXPECT_EQ(Scalar(), 7);
    EXPECT_TRUE(pick->IsDone()) << "state 4 only requested";
    pick->Tick();
    EXPECT_EQ(view->CurrentState(), 4);

    pick->Open(4);
    // Calls the handler directly with index 5 on a list of one entry. The variable held 7 before
    // this opening, so a 0 shows that the earlier id does not survive.
    view->onSelect(5);
    EXPECT_EQ(Scalar(), 0) << "an index outside the list";
    // A non-zero value is put back first; otherwise the 0 left by the check above would hide a
    // cancel that writes nothing.
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VScalar, 0, 3);
    view->Cancel();
    EXPECT_EQ(Scalar(), 0);
    EXPECT_FALSE(pick->IsDone()) << "state 3 only requested";
    // State 3, unlike state 4, counts as closed only once it is entered, so a cancel needs this
    // Tick before the manager is done.
    pick->Tick();
    EXPECT_TRUE(pick->IsDone());
}

TEST_F(PopupManagersTest, VariantThreeTakesTheOtherPrimaryView) {
    // The variant has to be installed before the load, because that is when the primary prefab is
    // chosen. The provider's view is the same one as without it.
    game::BuildVariantHolder::Instance().Install(std::make_unique<FixedVariant>(3));
    ASSERT_TRUE(Load(pick, pick->LoadRoutine()));
    EXPECT_EQ(pick->primaryView()->gameObject()->name(), std::string("pick_list_alt") + "(Clone)");
    EXPECT_EQ(pick->providerView()->gameObject()->name(), std::string("pick_list_provider") + "(Clone)");
}

TEST_F(PopupManagersTest, APrefabTheRegistryLacksEndsTheLoadWithOneErrorAndAnswersClosed) {
    pick->primaryViewName = "no_such_list";
    panel->panelName = "no_such_panel";
    // A missing prefab ends the routine instead of leaving it waiting, so this is true although
    // nothing was loaded.
    EXPECT_TRUE(Load(pick, pick->LoadRoutine()));
    EXPECT_TRUE(Load(panel, panel->LoadRoutine()));
    EXPECT_EQ(
        console().Count(eng::LogType::Error,
                        "PickListManager: the popup prefab 'no_such_list' of group 'ui_popup_panels' is not "
                        "in the object registry"),
        1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "'no_such_panel' of group 'ui_popup_panels'"), 1u);

    // The 5 makes sure that the 0 below was written by Open and was not simply there from the
    // start.
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VScalar, 0, 5);
    pick->Open(0);
    EXPECT_TRUE(pick->IsDone());
    EXPECT_EQ(Scalar(), 0) << "nothing picked";
    panel->Show(true);
    EXPECT_FALSE(panel->IsBusy());
}

TEST_F(PopupManagersTest, AManagerWithoutItsParentFailsTheSameWay) {
    pick->parent = nullptr;
    EXPECT_TRUE(Load(pick, pick->LoadRoutine()));
    EXPECT_TRUE(pick->HasFailed());
    EXPECT_EQ(console().Count(eng::LogType::Error, "has no parent to go under"), 1u);
    pick->Open(1);
    EXPECT_TRUE(pick->IsDone());
}

TEST_F(PopupManagersTest, OutsideVariantTwoTheResultPopupLoadsNothingAndOpensNothing) {
    auto* result = managers->AddComponent<ResultPopupManager>();
    result->parent = popups;
    EXPECT_TRUE(Load(result, result->LoadRoutine()));
    EXPECT_EQ(result->view(), nullptr);
    int answers = 0;
    // No variant is installed here, so the popup has no view to open. The handler is never called
    // and the kind reads 4, which lies past the four answers 0 to 3; a caller waiting for the
    // handler alone would not go on.
    result->Open([&](std::int32_t, std::int32_t) { ++answers; }, 1, 2);
    Frames(3);
    EXPECT_EQ(result->view(), nullptr);
    EXPECT_EQ(result->resultKind(), 4);
    EXPECT_EQ(answers, 0);
}

}  // namespace

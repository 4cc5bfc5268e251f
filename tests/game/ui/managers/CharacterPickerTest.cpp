/*
 * Drives the character picker from opening to confirm or cancel, with a recording view in place of
 * the real one. A test picker supplies the view, a rule provider filters the candidates, and a
 * facade starts and stops the whole for a waiting command. Opening and closing are spread over
 * frames, so tests run the host until a state is reached before they look at the view. Characters
 * and formations live in one shared store, which the fixture clears first.
 */
#include "game/ui/managers/CharacterPicker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"
#include "game/data/hooks/CharacterPickerRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/facades/CharacterPickerFacade.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "support/EngineTest.h"

namespace {

using game::CharacterPicker;
using game::CharacterPickerFacade;
using game::UserDataManager;
using Ids = std::vector<std::int32_t>;

// A stand-in picker view: records what it is given and keeps the callbacks for the test to answer with.
class RecordingPickerView : public eng::MonoBehaviour, public game::CharacterPickerView {
public:
    void Setup() override { calls.push_back("setup"); }
    void Open(Candidates candidates, std::int32_t count, ConfirmAction confirm, std::function<void()> cancel,
              std::optional<RestrictionTable> given, bool flag) override {
        calls.push_back("open");
        // Keeps only the latest opening's candidates, while the call list grows over all openings.
        shown.clear();
        for (const auto& character : candidates)
            shown.push_back(character->GetId());
        openedWith = count;
        table = std::move(given);
        filter = flag;
        onConfirm = std::move(confirm);
        onCancel = std::move(cancel);
        // Reads the picker's state from inside the opening call, the one moment at which the test
        // can prove the view opens before the picker counts as open.
        pickerOpenAtOpen = CharacterPicker::Instance()->IsOpen();
    }
    void Close() override { calls.push_back("close"); }

    std::vector<std::string> calls;
    Ids shown;
    // Starts at a value no test passes, so an opening that never came can't look like a real
    // count.
    std::int32_t openedWith = -1;
    std::optional<RestrictionTable> table;
    bool filter = false;
    // Starts as true, so the check for false fails if the view was never opened.
    bool pickerOpenAtOpen = true;
    ConfirmAction onConfirm;
    std::function<void()> onCancel;
};

// A picker whose prefab is made by the test: with the view, or (viewless) an object without one.
class TestPicker : public CharacterPicker {
public:
    bool viewless = false;
    int copies = 0;

protected:
    // Suspends once before reporting the load, so the picker has to wait on the flag instead of
    // finding it set at once. The coroutine's shared pointer keeps the flag alive until then.
    eng::Routine LoadViewPrefab(std::shared_ptr<bool> loaded) override {
        co_yield nullptr;
        *loaded = true;
    }
    eng::GameObject* CopyViewPrefab(eng::GameObject* under) override {
        ++copies;
        eng::GameObject* copy = eng::GameObject::CreateUI("PickerView");
        copy->transform()->SetParent(under->transform(), false);
        // Without the component the copy is still a valid object, which separates a missing view
        // from a missing prefab.
        if (!viewless)
            copy->AddComponent<RecordingPickerView>();
        return copy;
    }
};

// Drops the candidate with id 9 and names member types; counts how often it is asked for them.
class PickerRules final : public game::CharacterPickerRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> GetMemberTypes() const override {
        ++typeQuestions;
        return types;
    }
    CharacterList FilterCandidates(CharacterList candidates) const override {
        // Removes from the list passed by value, so the characters in the store stay as they are.
        std::erase_if(candidates, [](const auto& character) { return character->GetId() == 9; });
        return candidates;
    }
    std::vector<std::int32_t> types;
    // Mutable because the counting happens inside a const question.
    mutable int typeQuestions = 0;
};

class CharacterPickerTest : public EngineTest {
protected:
    CharacterPickerTest() {
        // The store is reached through a shared instance, so it is cleared before the test adds
        // its own characters.
        store().Clear();
        game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));
        eng::GameObject* managers = eng::GameObject::CreateUI("UiManagers");
        managers->AddComponent<game::MenuOverlayController>();
        picker = managers->AddComponent<TestPicker>();
    }
    static UserDataManager& store() { return UserDataManager::Instance(); }

    static void AddCharacter(std::int32_t id, bool active, std::int32_t type = 0) {
        auto character = std::make_shared<game::OwnedCharacter>();
        character->SetId(id);
        character->SetActive(active);
        character->SaveBlock().CharacterId = type;
        store().Characters().push_back(character);
    }
    static void Seat(std::int32_t formation, std::int32_t slot, std::int32_t id) {
        game::PartyFacade::Instance().SetFormationEntry(formation, slot, id, 1);
    }
    static Ids IdsOf(const game::CharacterPickerView::Candidates& candidates) {
        Ids ids;
        for (const auto& character : candidates)
            ids.push_back(character->GetId());
        return ids;
    }
    // Gives one id for each place of the formation in order, with 0 for an empty place.
    static Ids Formation(std::int32_t id) {
        Ids ids;
        for (const auto& entry : store().GetPartyEntriesOf(id))
            ids.push_back(entry->GetCharacterId());
        return ids;
    }
    // Null until the picker has made its view, so it can serve as a wait condition.
    RecordingPickerView* View() const { return dynamic_cast<RecordingPickerView*>(picker->view()); }
    // Gives up after the limit of 600 and returns false, so callers assert on it before they use
    // the view.
    bool OpenSettled() {
        return host.RunUntil([this] { return picker->IsOpen(); }, 600);
    }

    TestPicker* picker = nullptr;
};

TEST_F(CharacterPickerTest,
       TheCandidatesAreTheActiveCharactersOrWithTheFilterThoseSeatedInFormationsZeroToTwo) {
    // The ids are stored out of numeric order, so a result of 4, 1, 2, 5 shows stored order and
    // not a sort by id.
    AddCharacter(4, true);
    AddCharacter(1, true);
    AddCharacter(2, true);
    AddCharacter(3, false);
    AddCharacter(5, true);
    // Character 1 sits in two formations to test for duplicates, 3 is seated but inactive, and 5
    // is seated once.
    Seat(0, 0, 1);
    Seat(2, 1, 1);
    Seat(0, 1, 3);
    Seat(1, 2, 5);
    store().FormationsById()[3] = store().GetPartyEntriesOf(0);
    // The copied list holds pointers, so place 3 gets a new entry before its id is set. Writing
    // through the copied pointer could change formation 0 too and turn 2 into a valid candidate.
    store().FormationsById()[3][3] = std::make_shared<game::FormationEntry>();
    store().FormationsById()[3][3]->SetCharacterId(2);

    EXPECT_EQ(IdsOf(CharacterPicker::CollectCandidates(false)), (Ids{4, 1, 2, 5}))
        << "every active character in stored order, seated or not; never the inactive one";
    EXPECT_EQ(IdsOf(CharacterPicker::CollectCandidates(true)), (Ids{1, 5}))
        << "seated in 0 and 2: once; seated only in formation 3 or nowhere: left out; inactive: never";
}

TEST_F(CharacterPickerTest, TheOpeningMakesTheViewOnceShowsTheRulesCandidatesAndIsOpenOnlyAtItsEnd) {
    AddCharacter(1, true);
    // Character 9 is active and would be a candidate, so its absence from the view can only come
    // from the rule.
    AddCharacter(9, true);
    auto rules = std::make_shared<PickerRules>();
    game::ServiceHub::Instance().GetSideHook<game::CharacterPickerRule>().SetProvider(rules);

    const CharacterPicker::RestrictionTable table{{0, {1}}};
    picker->Open(nullptr, nullptr, 3, table, false);
    EXPECT_FALSE(picker->IsOpen());
    // The view pointer is tested first because it is null for the first frames; a filled list then
    // means the opening call has arrived.
    ASSERT_TRUE(host.RunUntil([this] { return View() != nullptr && !View()->shown.empty(); }, 600));
    RecordingPickerView* view = View();
    // The exact order matters: the new view is set up and closed once before it is opened.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"setup", "close", "open"}));
    EXPECT_EQ(view->transform()->parent(), picker->transform()) << "made under the picker without a parent";
    EXPECT_EQ(view->shown, (Ids{1})) << "the picker rule has the last word";
    EXPECT_EQ(view->openedWith, 3);
    EXPECT_EQ(view->table, table);
    EXPECT_FALSE(view->pickerOpenAtOpen);
    Frames(1);
    EXPECT_FALSE(picker->IsOpen()) << "still in the focus waits after the view opened";
    ASSERT_TRUE(OpenSettled());
    EXPECT_TRUE(picker->IsReady());

    picker->Close();
    ASSERT_TRUE(host.RunUntil([this] { return !picker->IsOpen(); }, 600));
    EXPECT_EQ(view->calls.back(), "close");

    // The flag differs from the first opening's, so reading it as true proves the second call's
    // arguments reached the view.
    picker->Open(nullptr, nullptr, 1, std::nullopt, true);
    ASSERT_TRUE(OpenSettled());
    EXPECT_EQ(picker->copies, 1) << "a second opening keeps the view it has";
    EXPECT_EQ(View(), view);
    EXPECT_EQ(view->calls.back(), "open");
    EXPECT_TRUE(view->filter);
}

TEST_F(CharacterPickerTest,
       AConfirmStoresTheThreeFormationsAndLeadersBeforeTheConfirmActionAndACancelStoresNothing) {
    AddCharacter(1, true);
    AddCharacter(5, true);
    std::vector<Ids> seenAtConfirm;
    int cancels = 0;
    picker->Open(
        [&] {
            // Reads the store while the action runs, so the formations must already be written by
            // then; storing them after the action would leave the old ids here.
            seenAtConfirm = {Formation(0), Formation(1), Formation(2)};
        },
        [&] { ++cancels; }, 3, std::nullopt, false);
    ASSERT_TRUE(OpenSettled());
    RecordingPickerView* view = View();

    // Taken before the cancel, so the comparison covers whatever the opening itself may have done
    // to the formations.
    const std::vector<Ids> before{Formation(0), Formation(1), Formation(2)};
    view->onCancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(seenAtConfirm.empty());
    EXPECT_EQ((std::vector<Ids>{Formation(0), Formation(1), Formation(2)}), before);

    // Each list is one formation and 0 is an empty place. In {0, 0, 5, 1} the first seated id is
    // at index 2, so the leader slots come out as 0, 2, 0.
    view->onConfirm({1, 0, 0, 0}, {0, 0, 5, 1}, {0, 0, 0, 0});
    EXPECT_EQ(seenAtConfirm, (std::vector<Ids>{{1, 0, 0, 0}, {0, 0, 5, 1}, {0, 0, 0, 0}}));
    EXPECT_EQ(game::FieldLocationState::Instance().location.setLeaderSlots, (Ids{0, 2, 0}))
        << "each leader is the first seated place, 0 when none is";
    EXPECT_EQ(cancels, 1);
}

TEST_F(CharacterPickerTest, APrefabWithoutTheViewIsOneErrorAndThePickerOpensAndEndsWithoutWaiting) {
    // Must be set before the start, because the copy is made during the opening.
    picker->viewless = true;
    CharacterPickerFacade::Instance().Start(2, std::nullopt, false);
    EXPECT_TRUE(CharacterPickerFacade::Instance().IsOpen());
    ASSERT_TRUE(host.RunUntil([] { return !CharacterPickerFacade::Instance().IsOpen(); }, 600))
        << "the command waiting on the facade is let go";
    EXPECT_EQ(picker->view(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "CharacterPickerView"), 1u);
    EXPECT_TRUE(host.RunUntil([this] { return !picker->IsOpen(); }, 600)) << "and the picker closes again";
}

TEST_F(CharacterPickerTest, TheFacadeBuildsTheTableFromTheMemberTypesOnlyWhenItIsGivenNone) {
    // Characters 1, 3 and 4 share type 7, but 3 is inactive, so the table for that type holds 1
    // and 4 only.
    AddCharacter(1, true, 7);
    AddCharacter(2, true, 8);
    AddCharacter(3, false, 7);
    AddCharacter(4, true, 7);
    auto rules = std::make_shared<PickerRules>();
    game::ServiceHub::Instance().GetSideHook<game::CharacterPickerRule>().SetProvider(rules);
    CharacterPickerFacade& facade = CharacterPickerFacade::Instance();

    EXPECT_EQ(CharacterPickerFacade::TableFromMemberTypes(), std::nullopt) << "no types: no table";
    rules->types = {7};
    EXPECT_EQ(CharacterPickerFacade::TableFromMemberTypes(), (CharacterPicker::RestrictionTable{{0, {1, 4}}}))
        << "the active characters of those types, in stored order";

    // The direct calls above have already asked the rule, so the count is set back before the
    // facade is tested.
    rules->typeQuestions = 0;
    // Any formation other than 0 will do here: it makes the change to 0 by the start visible.
    store().SetActiveFormationId(2);
    facade.Start(1, CharacterPicker::RestrictionTable{{1, {2}}}, false);
    EXPECT_EQ(rules->typeQuestions, 0) << "a given table: the rule is not asked";
    EXPECT_EQ(store().GetActiveFormationId(), 0);
    ASSERT_TRUE(OpenSettled());
    EXPECT_EQ(View()->table, (CharacterPicker::RestrictionTable{{1, {2}}}));

    // Confirming runs the action the facade gave the picker, which clears the open flag at once,
    // while the picker itself needs more frames to close.
    View()->onConfirm({2}, {}, {});
    EXPECT_FALSE(facade.IsOpen()) << "the picker's confirm ends in Stop";
    // The next start waits for the picker to finish closing, or the wait for opening could be met
    // by the old opening.
    ASSERT_TRUE(host.RunUntil([this] { return !picker->IsOpen(); }, 600));

    facade.Start(1, std::nullopt, false);
    ASSERT_TRUE(OpenSettled());
    EXPECT_EQ(View()->table, (CharacterPicker::RestrictionTable{{0, {1, 4}}}));
}

TEST(CharacterPickerFacadeWithoutPicker, StartAndStopDoNothing) {
    // Uses a bare host and no fixture, so no picker exists.
    eng::EngineHost host(testing_support::DefaultTestConfig());
    CharacterPickerFacade& facade = CharacterPickerFacade::Instance();
    facade.Start(1, std::nullopt, false);
    EXPECT_FALSE(facade.IsOpen());
    // Set by hand because the start left the flag false, and a stop that changes nothing could not
    // be told from one that clears it.
    facade.SetOpen(true);
    facade.Stop();
    EXPECT_TRUE(facade.IsOpen()) << "without a picker Stop leaves the flag as it is";
}

}  // namespace

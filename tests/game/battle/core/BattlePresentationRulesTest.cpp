/*
 * Checks the static rules that decide which caption a battle action shows, which effect it plays
 * and which hand it uses. Most tests are tables of cases: each builds records and an action, asks
 * one rule, and compares the answer with what a recording window controller received through the
 * real window host. The window, message table and caption tables are shared state, so cases clear
 * what they compare and a test sets its tables before asking. Records are handed around as raw
 * pointers and must be kept alive by the test or by the fixture's command list.
 */
#include "game/battle/core/BattlePresentationRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "game/battle/apply/StandardResultApplier.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleCaptionTables.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/ItemTextRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/BattleMenuController.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace {

using game::BattlePresentationRules;

// A window controller that keeps what the host shows on its message line.
class CaptionController final : public game::BattleMenuController {
public:
    // Returning at once makes the load routine finish on its first step, so the host has nothing
    // to wait for from the controller itself.
    eng::Routine Load() override { co_return; }
    void ResetWindow() override {}
    void Open(game::BattleUnit*, const UnitList&, std::int32_t) override {}
    void Close() override {}
    void Tick() override {}
    bool IsPanelBusy() const override { return false; }
    bool IsPanelInStateNineOrTen() const override { return false; }
    eng::RectTransform* GetRect() const override { return nullptr; }
    void SetCommandRootActive(bool) override {}
    void SetLists(const UnitList&, const UnitList&, const UnitList&) override {}
    void SetExtraList(const std::vector<std::int32_t>&) override {}
    void SetSubPanelsActive(bool) override {}
    // Hiding the line changes only this flag and leaves the last text in place, so tests have to
    // look at both values.
    void SetMessageLineActive(bool active) override { panelShown = active; }
    void ShowMessage(const std::string& text, bool) override { shown = text; }
    void SetInfoVisible(bool) override {}
    void SetInfoText(const std::string&) override {}
    void SetPanelTarget(eng::Object*) override {}
    void SetCommandRowActive(bool) override {}
    void SetGaugeValue(game::BattleUnit*, float) override {}
    void SetGaugeValueEx(game::BattleUnit*, float, std::int32_t) override {}
    void ResetPanelEntries() override {}
    void SetListActive(bool) override {}
    void SetListValues(const std::vector<std::int32_t>&) override {}
    void ShowListRange(std::int32_t, std::int32_t) override {}
    std::string TypeName() const override { return "CaptionController"; }

    // Nothing in this class empties the text. A case that expects no caption must clear it first,
    // or it would read the text of the case before.
    std::string shown;
    bool panelShown = false;
};

class BattlePresentationRulesTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        // The table is created only when none exists, because it is reached through one shared
        // instance and may already be there.
        if (!game::MessageTable::HasInstance())
            eng::GameObject::Create("messages")->AddComponent<game::MessageTable>();
        messages = game::MessageTable::Instance().get();
        // Record 701 gets a plain caption and 702 only the party one, while 703, used below, gets
        // none. These three cover a direct hit, the fallback and a miss.
        messages->AddIfAbsent("battle.caption.701", "Fire Storm");
        messages->AddIfAbsent("battle.caption.702.party", "Team Heal");
    }

    // A battle window host whose controller is a CaptionController.
    CaptionController* BringHost() {
        eng::PrefabCatalog::Register("test/caption_window",
                                     [](eng::GameObject* root) { root->AddComponent<CaptionController>(); });
        eng::GameObject* root = eng::GameObject::CreateUI("BattleUi");
        auto* windowHost = root->AddComponent<game::MenuWindowHost>();
        windowHost->controllerRoot = eng::GameObject::CreateUI("ControllerRoot");
        // Only the controller key yields a prefab; any other key gets an empty lookup. The
        // function captures the fixture to reach its engine, so the host must not call it after
        // the test has ended.
        windowHost->prefabSource = [this](const std::string&, const std::string& key) {
            game::MenuWindowHost::PrefabLookup found;
            if (key == game::MenuWindowHost::kControllerKey) {
                found.name = "caption_window";
                found.prefab = engine().assets().LoadPrefab("test/caption_window");
            }
            return found;
        };
        // The host loads its controller in a coroutine, so frames have to pass before
        // GetController has an answer. Returning earlier could hand the caller a null pointer.
        windowHost->StartCoroutine(windowHost->LoadController(nullptr));
        Frames(2);
        // The cast holds because the only prefab offered above carries a CaptionController. A null
        // controller stays null through the cast, which is why callers assert on the result before
        // using it.
        return static_cast<CaptionController*>(windowHost->GetController());
    }

    game::MessageTable* messages = nullptr;
};

TEST_F(BattlePresentationRulesTest, ARecordsCaptionShowsWithItsPanelAndAPartyMemberFallsBackToItsOwnKey) {
    const game::MasterRecord* storm = Command(701, 2);
    const game::MasterRecord* heal = Command(702, 2);
    const game::MasterRecord* plain = Command(703, 2);
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* rat = foes[0].get();
    // This has to run before BringHost, as it is the one check that needs the window host to be
    // absent.
    EXPECT_FALSE(BattlePresentationRules::ShowRecordCaption(storm, ada)) << "no host shows nothing";

    CaptionController* window = BringHost();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* what;
        const game::MasterRecord* record;
        // The unit decides whether the party key may be used: for record 702 the party member gets
        // Team Heal, while the foe gets nothing.
        game::BattleUnit* unit;
        bool shown;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"the record's own caption", storm, rat, true, "Fire Storm"},
        {"the party fallback for a party member", heal, ada, true, "Team Heal"},
        {"no fallback for a foe", heal, rat, false, ""},
        {"no caption at all", plain, ada, false, ""},
        {"no record", nullptr, ada, false, ""},
    };
    for (const Case& c : cases) {
        // Both values are reset so that a case expecting no caption proves that nothing was sent,
        // instead of reading what the previous case left behind.
        window->shown.clear();
        window->panelShown = false;
        EXPECT_EQ(BattlePresentationRules::ShowRecordCaption(c.record, c.unit), c.shown) << c.what;
        EXPECT_EQ(window->shown, c.text) << c.what;
        EXPECT_EQ(window->panelShown, c.shown) << c.what;
    }
    // The last case above showed nothing, so a caption is brought up again to give the hide call a
    // visible panel to close.
    BattlePresentationRules::ShowRecordCaption(storm, rat);
    BattlePresentationRules::HideActionCaption();
    EXPECT_FALSE(window->panelShown);

    // The standard applier holds its numbers 2 s after a landed action whose caption showed.
    for (const bool captioned : {true, false}) {
        // Record 701 has a caption and 703 has none. The two passes differ in nothing else, so the
        // timer difference comes from the caption alone.
        auto action = Action(rat, captioned ? storm : plain);
        action->targets = {ada};
        auto results = std::make_shared<game::ActionResultHandler::ResultMap>();
        auto hit = std::make_shared<game::BasicActionResult>();
        const game::ActionResult::Records* none = nullptr;
        hit->Set(12, game::BasicActionResult::Hit, 0, none, false);
        (*results)[ada] = hit;
        game::StandardResultApplier applier;
        applier.Setup(*action, results, nullptr);
        applier.ArmDisplayTimer();
        // A captioned action starts its timer at 0 with the whole hold still ahead. Without a
        // caption the timer already stands at the full display time, so the numbers have nothing
        // to wait for.
        EXPECT_EQ(applier.GetDisplayTimer(), captioned ? 0.0f : game::StandardResultApplier::kDisplaySeconds);
    }
}

// The rule gives two results: the effect to play as its return value and a second id through the
// reference. They differ when the effect is a default or comes from the command record: the spell
// returns 33 but leaves the id at 0, while the weapon's 77 comes back in both.
TEST_F(BattlePresentationRulesTest, AnActionsEffectComesFromItsRecordsWithTheAttackAndItemFallbacks) {
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* rat = foes[0].get();
    // Ada holds a weapon of effect 77 in her first hand; her second hand is empty.
    auto weaponItem = master_test::MakeRecord<game::ContentRecord>({{0, 880}, {2, 2}});
    auto weapon = master_test::MakeRecord<game::EquipmentRecord>({{0, 880}, {35, 77}});
    game::OwnedCharacter& character = *ada->GetCharacter();
    // Slot 1 is the first hand and slot 2 the second. The sample character may already hold
    // something, so slot 1 is overwritten and slot 2 erased to get a known state.
    character.Equipment()[1] = std::make_shared<game::OwnedItem>(
        static_cast<const game::ContentRecord*>(weaponItem.get()),
        static_cast<const game::EquipmentRecord*>(weapon.get()), 1, nullptr);
    character.Equipment().erase(2);
    // A potion whose use record names effect 44.
    auto potionItem = master_test::MakeRecord<game::ContentRecord>({{0, 881}, {2, 1}});
    auto potion = master_test::MakeRecord<game::ItemRecord>({{0, 881}, {19, 44}});
    auto potionEntry =
        std::make_shared<game::OwnedItem>(static_cast<const game::ContentRecord*>(potionItem.get()),
                                          static_cast<const game::ItemRecord*>(potion.get()), 1);

    struct Case {
        const char* what;
        game::BattleUnit* actor;
        const game::MasterRecord* command;
        // Copied into the action itself. A value other than 0 wins over the records: 50 here beats
        // the spell's 33.
        std::int32_t ownEffect;
        bool withItem;
        // Tells the rule which hand's weapon to look up. It matters for attacks, where the first
        // hand gives 77 and the empty second hand gives the default.
        bool firstHand;
        std::int32_t answer;
        std::int32_t id;
    };
    // The list owns the record, and the pointer taken from it stays good when the list grows,
    // since only the owning pointers move and not the record.
    commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 710}, {4, 2}, {25, 33}}));
    const game::MasterRecord* spell = commands.back().get();
    const game::MasterRecord* bare = Command(711, 2);
    // The second number is the command's kind. Here 4 and 608 are treated as attacks and fall back
    // to a weapon effect, while kind 2 has no such fallback and gives 0.
    const game::MasterRecord* attack = Command(712, 4);
    const game::MasterRecord* secondAttack = Command(713, 608);
    const std::vector<Case> cases = {
        {"the action's own effect", ada, spell, 50, false, true, 50, 50},
        {"a spell's int 25, no fallback", ada, spell, 0, false, true, 33, 0},
        {"a command without an effect gives 0", ada, bare, 0, false, true, 0, 0},
        {"an attack with the weapon in the first hand", ada, attack, 0, false, true, 77, 77},
        // The sample's default weapon effect is 1, the physical hit.
        {"an attack with an empty second hand: the default weapon effect", ada, secondAttack, 0, false, false,
         1, 0},
        {"a foe's attack without an effect record value: the default", rat, attack, 0, false, true, 1, 0},
        {"an item of kind 1: its use record's int 19", ada, nullptr, 0, true, true, 44, 44},
        {"neither command nor item", ada, nullptr, 0, false, true, 11, 0},
    };
    for (const Case& c : cases) {
        auto action = Action(c.actor, c.command);
        action->effectId = c.ownEffect;
        if (c.withItem)
            action->usedItems->push_back(potionEntry);
        // Starts at a value no case expects, so an id of 0 proves that the rule wrote it.
        std::int32_t id = -1;
        EXPECT_EQ(BattlePresentationRules::GetActionEffectId(*action, id, c.firstHand), c.answer) << c.what;
        EXPECT_EQ(id, c.id) << c.what;
    }
    // A default weapon effect of 0 falls back to 11.
    auto* constants = const_cast<game::RecordDictionary<game::GameConstantRecord>*>(
        game::RecordLookup::All<game::GameConstantRecord>());
    ASSERT_NE(constants, nullptr);
    // Puts a row for the default weapon effect with the value 0. The lookup hands out a const
    // dictionary, hence the cast above.
    constants->Put(master_test::MakeRecord<game::GameConstantRecord>(
        {{0, 430}, {1, 0}}, {{0, BattlePresentationRules::kDefaultWeaponEffectKey}}));
    // The cases above have already read this constant as 1. Clearing makes the next read take the
    // new row.
    game::GameConstants::Clear();
    std::int32_t id = -1;
    // This is the same empty-handed second attack that gave 1 in the table. With the default now 0
    // it ends at 11, the answer also given when there is neither command nor item.
    EXPECT_EQ(BattlePresentationRules::GetActionEffectId(*Action(ada, secondAttack), id, false), 11);
    EXPECT_EQ(id, 0);
    // Cleared once more so that the changed default does not reach tests that run later in the
    // same process.
    game::GameConstants::Clear();
}

// The choice between item and command depends on the item's kind, the command's kind and the
// listed caption kinds. Text is found in two steps: a text row, matched by group and detail id,
// holds a message key, and the message table turns that key into the words shown.
TEST_F(BattlePresentationRulesTest, AnActionsCaptionIsItsItemsOrItsCommandsNameAsTheKindsDecide) {
    game::BattleCaptionTables tables;
    // Only commands of these kinds may show their own name. Kind 2 is left out on purpose of the
    // case with command 722.
    tables.captionKinds = {4, 20};
    tables.actionNameVariable = "action_name";
    // The number from the command's int 13 is appended to this prefix, so 3 leads to the key
    // test.action.3 and the text Third.
    tables.actionNameKeyPrefix = "test.action.";
    game::BattleCaptionTables::SetCurrent(tables);
    auto* texts = const_cast<game::RecordDictionary<game::ItemTextRecord>*>(
        game::RecordLookup::All<game::ItemTextRecord>());
    ASSERT_NE(texts, nullptr);
    // Text rows: group 4 for the commands 720 (name) and 721 (second text only), group 1 for the use
    // record 890, group 2 for the equipment record 891 (its second text).
    const auto row = [&](int id, int group, int detail, const char* name, const char* second) {
        texts->Put(master_test::MakeRecord<game::ItemTextRecord>({{0, id}, {1, group}, {3, detail}},
                                                                 {{0, name}, {1, second}}));
    };
    row(9720, 4, 720, "test.strike", "");
    row(9721, 4, 721, "", "test.rush");
    // Command 722 does have a name. Its empty caption can therefore come only from its unlisted
    // kind, not from a missing text.
    row(9722, 4, 722, "test.guarded", "");
    row(9890, 1, 890, "test.tonic", "");
    // This row fills both texts with different keys, so the result shows which one was read: Short
    // Blade stands for the second text and Blade would stand for the first.
    row(9891, 2, 891, "test.blade", "test.blade.short");
    for (const auto& [key, text] :
         std::vector<std::pair<const char*, const char*>>{{"test.strike", "Strike"},
                                                          {"test.rush", "Rush"},
                                                          {"test.guarded", "Guarded"},
                                                          {"test.tonic", "Tonic"},
                                                          {"test.blade", "Blade"},
                                                          {"test.blade.short", "Short Blade"},
                                                          {"test.action.3", "Third"}})
        messages->AddIfAbsent(key, text);

    // Built by hand instead of through Command because it also needs int 13, the number of its
    // action-name message.
    commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 720}, {4, 4}, {13, 3}}));
    const game::MasterRecord* strike = commands.back().get();
    const game::MasterRecord* rush = Command(721, 20);
    const game::MasterRecord* notListed = Command(722, 2);
    // Kind 609 is not among the caption kinds, yet with a kind-2 item it shows the equipment's
    // second text. The command itself has no text row, so the words can only come from the item.
    const game::MasterRecord* useItem = Command(723, 609);
    const game::MasterRecord* plainItem = Command(724, 2);
    auto tonicItem = master_test::MakeRecord<game::ContentRecord>({{0, 890}, {2, 1}});
    auto tonic = master_test::MakeRecord<game::ItemRecord>({{0, 890}});
    auto bladeItem = master_test::MakeRecord<game::ContentRecord>({{0, 891}, {2, 2}});
    auto blade = master_test::MakeRecord<game::EquipmentRecord>({{0, 891}});
    auto tonicEntry =
        std::make_shared<game::OwnedItem>(static_cast<const game::ContentRecord*>(tonicItem.get()),
                                          static_cast<const game::ItemRecord*>(tonic.get()), 1);
    auto bladeEntry =
        std::make_shared<game::OwnedItem>(static_cast<const game::ContentRecord*>(bladeItem.get()),
                                          static_cast<const game::EquipmentRecord*>(blade.get()), 1, nullptr);

    CaptionController* window = BringHost();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* what;
        const game::MasterRecord* command;
        std::shared_ptr<game::OwnedItem> item;
        const char* shown;
    };
    // Kind-1 items win over a command of kind 2 but lose to one of kind 20: with the same tonic,
    // command 724 shows Tonic and command 721 shows Rush. A kind-2 item gives way to the listed
    // command and is named only with 609.
    const std::vector<Case> cases = {
        {"a listed command's name", strike, nullptr, "Strike"},
        {"a command's second text when its name is empty", rush, nullptr, "Rush"},
        {"a command of an unlisted kind", notListed, nullptr, ""},
        {"an item alone: its use record's name", nullptr, tonicEntry, "Tonic"},
        {"an item with a command of another kind: the item", plainItem, tonicEntry, "Tonic"},
        {"a kind-20 command with an item: the command", rush, tonicEntry, "Rush"},
        {"a kind-2 item with a command: the command", strike, bladeEntry, "Strike"},
        {"609 with a kind-2 item: the equipment's second text", useItem, bladeEntry, "Short Blade"},
        {"neither", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        window->shown.clear();
        window->panelShown = false;
        auto action = Action(party[0].get(), c.command);
        if (c.item != nullptr)
            action->usedItems->push_back(c.item);
        // An empty expected text stands for no caption at all, so one column gives the return
        // value, the text and the panel state.
        const bool expected = std::string(c.shown) != "";
        EXPECT_EQ(BattlePresentationRules::ShowActionCaption(*action), expected) << c.what;
        EXPECT_EQ(window->shown, c.shown) << c.what;
        EXPECT_EQ(window->panelShown, expected) << c.what;
    }
    // The action-name message of the command's int 13 is in the tables' variable.
    ASSERT_TRUE(BattlePresentationRules::ShowActionCaption(*Action(party[0].get(), strike)));
    // Showing the caption also fills the variable named in the tables, so later messages can refer
    // to the action. The strike command is shown again just before, because the cases in between
    // used other commands.
    EXPECT_EQ(messages->Substitute("{action_name}"), "Third");
    EXPECT_EQ(BattlePresentationRules::GetNumberedMessage(3), "Third");

    // The queue's result phase shows the caption, which holds the phase at least a second (60 frames a
    // second; the task that plays nothing is done at once).
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    queue.SetAfterActionCallback([] {});
    for (const bool captioned : {true, false}) {
        // The first pass leaves Strike in the window, which would make the pass without a caption
        // fail.
        window->shown.clear();
        auto queued = Action(party[0].get(), captioned ? strike : notListed);
        queued->targets = {foes[0].get()};
        queue.Enqueue(queued);
        int resultFrames = 0;
        // The first round runs even if the queue still reports idle, since it is only about to
        // take up the action. The limit of 600 frames is ten seconds, so a stuck queue fails the
        // idle check below instead of hanging.
        for (int frame = 0; frame < 600 && (frame == 0 || !queue.IsIdle()); ++frame) {
            queue.Update();
            // Counted after the update and before the frame passes, so each frame spent in the
            // result phase counts once.
            if (queue.GetState() == game::BattleActionQueue::kResult)
                ++resultFrames;
            Frames(1);
        }
        EXPECT_TRUE(queue.IsIdle());
        EXPECT_EQ(window->shown, captioned ? "Strike" : "");
        if (captioned)
            EXPECT_GE(resultFrames, 59);
        else
            EXPECT_LT(resultFrames, 10) << "without a caption only the task decides";
    }
}

// A command whose int 34 is 1 shows its caption's second line: the speaker-name text of its name's key in
// the sample's message tables, hidden again with the caption.
TEST_F(BattlePresentationRulesTest, AFlaggedCommandShowsItsNamesSecondTextAsTheCaptionsSecondLine) {
    // This test needs the speaker names of the sample's own message tables, so it resets the table
    // and loads them in place of the few texts added in SetUp.
    messages->Reset();
    eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
    // Loading runs as a coroutine and needs frames to advance. The limit keeps a failed load from
    // looping forever, and the assertion after it then reports the load error.
    for (int frame = 0; frame < 200 && !load.IsFinished(); ++frame)
        Frames(1);
    ASSERT_TRUE(messages->IsLoaded()) << messages->LoadError();
    game::BattleCaptionTables tables;
    tables.captionKinds = {4};
    game::BattleCaptionTables::SetCurrent(tables);
    auto* texts = const_cast<game::RecordDictionary<game::ItemTextRecord>*>(
        game::RecordLookup::All<game::ItemTextRecord>());
    ASSERT_NE(texts, nullptr);
    // Command 730's name is the warden's line, whose speaker is the Hollow Warden; 731's name has none.
    texts->Put(master_test::MakeRecord<game::ItemTextRecord>({{0, 9730}, {1, 4}, {3, 730}},
                                                             {{0, "battle.warden.half"}}));
    texts->Put(master_test::MakeRecord<game::ItemTextRecord>({{0, 9731}, {1, 4}, {3, 731}},
                                                             {{0, "battle.warden.half.none"}}));
    // Added after the load, as the reset would come too late otherwise. It gives command 731 a
    // name to show, so only the second line is absent in its case.
    messages->AddIfAbsent("battle.warden.half.none", "Plain");
    CaptionController* window = BringHost();
    ASSERT_NE(window, nullptr);
    game::MenuWindowHost& host = *game::MenuWindowHost::Instance();

    struct Case {
        const char* what;
        int id;
        int flag;
        bool secondLine;
    };
    for (const Case& c : {Case{"unflagged", 730, 0, false}, Case{"flagged", 730, 1, true},
                          Case{"flagged, without a second text", 731, 1, false}}) {
        // The host keeps its second line between cases. Without this reset the warden's name from
        // the flagged case could still stand when command 731 is checked.
        host.SetSecondLineActive(false);
        host.SetSecondLineText("");
        // Command 730 is built twice with the same id and only int 34 changed, so the two outcomes
        // differ because of the flag alone.
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, c.id}, {4, 4}, {34, c.flag}}));
        EXPECT_TRUE(
            BattlePresentationRules::ShowActionCaption(*Action(party[0].get(), commands.back().get())))
            << c.what;
        EXPECT_EQ(host.IsSecondLineActive(), c.secondLine) << c.what;
        EXPECT_EQ(host.GetSecondLineText(), c.secondLine ? "The Hollow Warden" : "") << c.what;
    }
    BattlePresentationRules::HideActionCaption();
    EXPECT_FALSE(window->panelShown);
    EXPECT_FALSE(host.IsSecondLineActive());
}

// Hands are numbered like the slots: 1 is right and 2 is left, and a character's main hand is the
// slot whose number equals the class kind. Each table therefore repeats some layouts for Brann
// with the slots reversed, to show that the rules follow the handedness and not a fixed slot.
TEST_F(BattlePresentationRulesTest, TheHandRulesReadTheHandednessBothHandsEntriesAndTheSecondHandTable) {
    // Ada is right-handed (class kind 1), Brann left-handed (2).
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* brann = party[1].get();
    // Every expected answer below rests on these two values, so the test stops here if the sample
    // party is different.
    ASSERT_EQ(ada->GetCharacter()->GetClassKind(), 1);
    ASSERT_EQ(brann->GetCharacter()->GetClassKind(), 2);
    // The three kinds of hand entry: a plain item (item kind 1), a weapon, and a weapon linked to an extra
    // record.
    auto plainItem = master_test::MakeRecord<game::ContentRecord>({{0, 890}, {2, 1}});
    auto plainUse = master_test::MakeRecord<game::ItemRecord>({{0, 890}});
    auto weaponItem = master_test::MakeRecord<game::ContentRecord>({{0, 891}, {2, 2}});
    auto weapon = master_test::MakeRecord<game::EquipmentRecord>({{0, 891}});
    const game::MasterRecord* extra = Command(892, 2);
    enum Entry { None, Plain, Weapon, Linked };
    // Builds a new item on each call, so two hands never share one. None gives a null pointer,
    // which equip uses to leave a slot absent.
    const auto make = [&](Entry entry) -> std::shared_ptr<game::OwnedItem> {
        const auto* weaponContent = static_cast<const game::ContentRecord*>(weaponItem.get());
        const auto* weaponDetail = static_cast<const game::EquipmentRecord*>(weapon.get());
        switch (entry) {
            case Plain:
                return std::make_shared<game::OwnedItem>(
                    static_cast<const game::ContentRecord*>(plainItem.get()),
                    static_cast<const game::ItemRecord*>(plainUse.get()), 1);
            case Weapon:
                return std::make_shared<game::OwnedItem>(weaponContent, weaponDetail, 1, nullptr);
            // Differs from the plain weapon only in the last argument, so a changed answer between
            // the two is due to the link.
            case Linked:
                return std::make_shared<game::OwnedItem>(weaponContent, weaponDetail, 1, extra);
            case None:
                break;
        }
        return nullptr;
    };
    const auto equip = [&](game::BattleUnit* unit, Entry first, Entry second) {
        auto& slots = unit->GetCharacter()->Equipment();
        // Both slots are emptied first, because a None entry writes nothing and would otherwise
        // keep the item of the case before.
        slots.erase(1);
        slots.erase(2);
        if (auto item = make(first))
            slots[1] = item;
        if (auto item = make(second))
            slots[2] = item;
    };

    struct MainHandCase {
        const char* what;
        game::BattleUnit* actor;
        Entry first;
        Entry second;
        bool mainHand;
    };
    // A plain item in the main hand gives true whatever the other hand holds. Otherwise a linked
    // main hand or a plain item in the other hand gives false. For Ada, Weapon and Plain give
    // false; for Brann the same layout gives true, because his main hand is slot 2.
    const std::vector<MainHandCase> mainHandCases = {
        {"a plain item in the main hand", ada, Plain, Plain, true},
        {"a linked main hand", ada, Linked, Weapon, false},
        {"a plain item in the other hand", ada, Weapon, Plain, false},
        {"weapons in both hands", ada, Weapon, Weapon, true},
        {"empty hands", ada, None, None, true},
        {"a left hand's plain item", brann, Weapon, Plain, true},
        {"a left hand's link", brann, Plain, Linked, false},
        {"a plain item in a left-hander's right hand", brann, Plain, Weapon, false},
    };
    for (const MainHandCase& c : mainHandCases) {
        equip(c.actor, c.first, c.second);
        EXPECT_EQ(BattlePresentationRules::UsesMainHand(*Action(c.actor, nullptr)), c.mainHand) << c.what;
        // The third argument is the action's kind. Kind 3 has to agree with the plain rule in each
        // layout, while kind 1 gives false even where the plain rule gives true.
        EXPECT_EQ(BattlePresentationRules::UsesMainHandUnlessKind1(*Action(c.actor, nullptr, 3)), c.mainHand)
            << c.what;
        EXPECT_FALSE(BattlePresentationRules::UsesMainHandUnlessKind1(*Action(c.actor, nullptr, 1)))
            << c.what;
    }

    // The swap rule: whether the handedness is the hand other than the given one, inverted when the other
    // hand holds no plain item and is linked, or when the given hand holds a plain item and the second-hand
    // table has no entry for the other hand. Sub-kinds 12 and 2 empty the table after it is read.
    struct SwapCase {
        const char* what;
        game::BattleUnit* actor;
        Entry first;
        Entry second;
        // The hand the question is about, as a slot number. The other hand is the remaining one of
        // 1 and 2.
        std::int32_t hand;
        std::vector<std::int32_t> tableHands;
        std::int32_t subKind;
        bool swaps;
        // Whether the second-hand table should still hold its entries after the call, since asking
        // the question can itself empty it.
        bool tableKept;
    };
    // For Ada and hand 1 the starting answer is false, as that is her main hand. A linked weapon
    // in slot 2 turns it to true. A plain item in slot 1 also turns it, unless the table has an
    // entry for hand 2. For hand 2 the start is true, so a linked slot 1 turns it to false. The
    // sub-kind 12 case gives false only because the entry for hand 2 is read before the table is
    // emptied.
    const std::vector<SwapCase> swapCases = {
        {"weapons, asked for the main hand", ada, Weapon, Weapon, 1, {}, 0, false, true},
        {"weapons, asked for the off hand", ada, Weapon, Weapon, 2, {}, 0, true, true},
        {"a linked other hand inverts", ada, Weapon, Linked, 1, {2}, 0, true, true},
        {"a linked main hand inverts for the off hand", ada, Linked, Weapon, 2, {}, 0, false, true},
        {"a plain given hand and no table entry invert", ada, Plain, Weapon, 1, {}, 0, true, true},
        {"a table entry for the other hand keeps it", ada, Plain, Weapon, 1, {2}, 0, false, true},
        {"an entry for the given hand only still inverts", ada, Plain, Weapon, 1, {1}, 0, true, true},
        {"a plain other hand never inverts", ada, Weapon, Plain, 1, {}, 0, false, true},
        {"a left-hander's off hand", brann, Weapon, Weapon, 1, {}, 0, true, true},
        {"a left-hander's plain main hand", brann, Weapon, Plain, 2, {}, 0, true, true},
        {"sub-kind 12 reads the table, then empties it", ada, Plain, Weapon, 1, {2}, 12, false, false},
        {"sub-kind 2 empties it too", ada, Weapon, Weapon, 2, {1, 2}, 2, true, false},
        {"another sub-kind keeps it", ada, Weapon, Weapon, 2, {1, 2}, 3, true, true},
    };
    for (const SwapCase& c : swapCases) {
        equip(c.actor, c.first, c.second);
        // A reference into the character, so the rule and the size check below work on the same
        // table. It is cleared and refilled for each case, as the character keeps it between
        // calls.
        auto& table = c.actor->GetCharacter()->SecondHands();
        table.clear();
        for (const std::int32_t hand : c.tableHands)
            table[hand] = 1;
        auto action = Action(c.actor, nullptr);
        action->subKind = c.subKind;
        EXPECT_EQ(BattlePresentationRules::SwapsHand(*action, c.hand), c.swaps) << c.what;
        // A kept table must have as many entries as the case put in. Cases that start with an
        // empty table expect 0 either way.
        EXPECT_EQ(table.size(), c.tableKept ? c.tableHands.size() : 0U) << c.what;
    }
    // The last case keeps its table, so Ada would otherwise go on with entries for hands 1 and 2.
    ada->GetCharacter()->SecondHands().clear();

    game::BattleUnit* rat = foes[0].get();
    // A foe and an action without an actor get fixed answers: the main hand is used and nothing
    // swaps. Hand 2 is asked as well because an armed right-hander would swap there.
    EXPECT_TRUE(BattlePresentationRules::UsesMainHand(*Action(rat, nullptr)));
    EXPECT_TRUE(BattlePresentationRules::UsesMainHand(*Action(nullptr, nullptr)));
    EXPECT_FALSE(BattlePresentationRules::SwapsHand(*Action(rat, nullptr), 1));
    EXPECT_FALSE(BattlePresentationRules::SwapsHand(*Action(rat, nullptr), 2));
    EXPECT_FALSE(BattlePresentationRules::SwapsHand(*Action(nullptr, nullptr), 2));
}

// Sides 1 and 2 trade places and any other number gives 0. In the colour text each pair of hex
// digits is one channel, so 80 becomes 128, and six digits leave the colour fully opaque. Text
// that cannot be read gives a light grey instead of an error.
TEST_F(BattlePresentationRulesTest, SidesAndColoursHaveTheirSmallRules) {
    EXPECT_EQ(BattlePresentationRules::OppositeSide(1), 2);
    EXPECT_EQ(BattlePresentationRules::OppositeSide(2), 1);
    EXPECT_EQ(BattlePresentationRules::OppositeSide(0), 0);
    EXPECT_EQ(BattlePresentationRules::OppositeSide(3), 0);
    EXPECT_EQ(BattlePresentationRules::ParseColour("#FF8000"), eng::Color32(255, 128, 0, 255));
    EXPECT_EQ(BattlePresentationRules::ParseColour("not a colour"), eng::Color32(240, 240, 240, 255));
}

TEST(BattleCaptionTablesTest, AFileReadsItsKindsAndKeysAndARepeatedKindIsRefusedByName) {
    const game::BattleCaptionTables tables = game::BattleCaptionTables::Read(
        R"({"CaptionKinds": [4, 20], "ActionNameVariable": "v", "ActionNameKeyPrefix": "p."})");
    EXPECT_TRUE(tables.loaded);
    EXPECT_EQ(tables.captionKinds, (std::set<std::int32_t>{4, 20}));
    EXPECT_EQ(tables.actionNameVariable, "v");
    EXPECT_EQ(tables.actionNameKeyPrefix, "p.");
    try {
        game::BattleCaptionTables::Read(R"({"CaptionKinds": [4, 4]})");
        // Reached only when the read did not throw, so a repeated kind that is quietly accepted
        // fails the test.
        FAIL() << "a kind listed twice";
    } catch (const eng::FormatException& error) {
        // Entries are counted from 1 in the message: the repeated 4 is at index 1 and is reported
        // as entry 2.
        EXPECT_NE(std::string(error.what()).find("'CaptionKinds' entry 2"), std::string::npos)
            << error.what();
    }
    // Valid JSON is not enough: the top level has to be an object, so an array is refused with the
    // same exception type.
    EXPECT_THROW(game::BattleCaptionTables::Read("[1, 2]"), eng::FormatException);
}

}  // namespace

/*
 * Calls the debug page's cheats and flips its settings toggles, then checks the units and the
 * shared rules they act on. The fixture puts three like units in the roster, two on the party side
 * and one as a foe, so a cheat that reaches the wrong side shows up in HP, conditions or recorded
 * motions. The settings test installs a variant with a matching rule provider, binds the page to a
 * view of toggles and reads the written switches and numbers back by name.
 */
#include "game/battle/debug/BattleDebugPage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/debug/BattleDebugPageView.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/config/SharedRuleRegistry.h"
#include "game/ui/debug/DebugToggle.h"

namespace {

using party_test::Line;

// Records the motions a unit is given.
class RecordedMotion final : public game::BattleUnit::MotionControl {
public:
    // Holds a reference to the caller's list, which must outlive this object. The fixture declares
    // motions before units, so the units and their motion controls are destroyed first.
    explicit RecordedMotion(std::vector<std::int32_t>& motions) : motions_(motions) {}
    bool SetMotion(std::int32_t motionId) override {
        motions_.push_back(motionId);
        // Reports success for any motion id, so the caller sees each request as accepted.
        return true;
    }
    void PlayActionMotion(std::int32_t) override {}
    void SetMode(std::int32_t) override {}
    void TrySetMotionValue(std::int32_t, bool) override {}
    void SetKindForCommand(std::int32_t, const game::BattleAction*) override {}
    void SetKind(std::int32_t) override {}
    void SetUnitType(std::int32_t) override {}
    void SetTypeMotion(bool) override {}
    std::int32_t GetActorStateKey() const override { return 0; }
    std::int32_t GetPendingMotion() const override { return 0; }

private:
    std::vector<std::int32_t>& motions_;
};

// Conditions 60 (id 6, kind 1), 70 (id 7, kind 4) and 80 (id 8, kind 2), none with id 3; two party-side
// units of 50 HP and 20 MP with all three, and one foe.
class BattleDebugPageTest : public PartyDataTest {
protected:
    void SetUp() override {
        WriteTable("condition", "header\n" + Line<game::ConditionRecord>({{0, 60}, {1, 6}, {2, 1}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 70}, {1, 7}, {2, 4}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 80}, {1, 8}, {2, 2}}) + "\n");
        Load();
        // All three are EnemyBattleUnit objects. What makes one a party member or a foe is the
        // roster list it is added to below, and that is what the cheats go by.
        for (int i = 0; i < 3; ++i) {
            auto status = std::make_unique<game::BattleUnitStatus>();
            status->SetBaseValue(game::ParameterKind::MaxHp, 50);
            status->SetBaseValue(game::ParameterKind::MaxMp, 20);
            // HP starts at 10 of 50, so both a defeat (0) and a full cure (50) change the value.
            status->SetCurrentHp(10);
            for (const std::int32_t row : {60, 70, 80})
                status->Conditions().push_back(&Condition(row));
            units.push_back(std::make_unique<game::EnemyBattleUnit>(nullptr, std::move(status)));
            // The three units share one motion list, so its total length shows how many motions
            // were given across both sides.
            units.back()->SetMotionControl(std::make_unique<RecordedMotion>(motions));
        }
        Roster().AddPartyUnit(units[0].get());
        Roster().AddPartyUnit(units[1].get());
        Roster().AddEnemyUnit(units[2].get());
        page = eng::GameObject::CreateUI("Page")->AddComponent<game::BattleDebugPage>();
    }
    // The roster keeps raw pointers to units the fixture owns, so it is emptied before they are
    // destroyed.
    void TearDown() override { Roster().Clear(); }

    static game::BattleUnitRoster& Roster() { return game::BattleManager::Instance().GetRoster(); }
    static const game::ConditionRecord& Condition(std::int32_t row) {
        return *game::MasterData::Instance()->Get<game::ConditionRecord>(row);
    }
    // Returns ids rather than row numbers, in the order held. In this table both are 60, 70 and 80
    // or 6, 7 and 8 apart by column, so the value compared is whatever GetId() yields for the
    // record.
    std::vector<std::int32_t> Held(std::size_t unit) const {
        std::vector<std::int32_t> ids;
        for (const game::ConditionRecord* condition : units[unit]->GetParameters()->Conditions())
            ids.push_back(condition->GetId());
        return ids;
    }
    std::int32_t Hp(std::size_t unit) const { return units[unit]->GetParameters()->GetCurrentHp(); }

    std::vector<std::int32_t> motions;
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> units;
    game::BattleDebugPage* page = nullptr;
};

// The steps build on each other: the foe drops from 10 to 0 HP and must stay there through the
// party's cures, while the party loses conditions 60 and 80 to the partial cure and then rises to
// 50 HP and 20 MP.
TEST_F(BattleDebugPageTest, TheCheatsActOnTheSideTheyNameAmongTheRostersUnits) {
    EXPECT_EQ(game::BattleDebugPage::InfoText(), "Encounter none / 0") << "no spawner: the placeholder";
    page->DefeatEnemies();
    EXPECT_EQ((std::vector<std::int32_t>{Hp(0), Hp(1), Hp(2)}), (std::vector<std::int32_t>{10, 10, 0}));
    page->PartialCure();
    EXPECT_EQ(Held(0), std::vector<std::int32_t>{70}) << "only kind 4 stays";
    EXPECT_EQ(Held(2), (std::vector<std::int32_t>{60, 70, 80})) << "foes are not cured";
    page->FullCure();
    EXPECT_EQ(Hp(0), 50);
    EXPECT_EQ(units[1]->GetParameters()->GetCurrentMp(), 20);
    // The full cure must not revive the foe defeated at the start.
    EXPECT_EQ(Hp(2), 0);
    // No condition has id 3: nothing is added, and the party still takes motion 4.
    page->ApplyCondition();
    EXPECT_EQ(Held(1), std::vector<std::int32_t>{70});
    // Two entries for two party members: the foe was given no motion, and neither were the units
    // during the earlier cheats.
    EXPECT_EQ(motions, (std::vector<std::int32_t>{4, 4}));
    page->DefeatParty();
    EXPECT_EQ((std::vector<std::int32_t>{Hp(0), Hp(1)}), (std::vector<std::int32_t>{0, 0}));
}

// Runs on untouched units, since after a partial cure kind 2 would already be gone. Here condition
// 60 of kind 1 goes, while 70 of kind 4 and 80 of kind 2 stay.
TEST_F(BattleDebugPageTest, TheFullCureTakesOnlyKindOneConditionsOff) {
    page->FullCure();
    EXPECT_EQ(Held(0), (std::vector<std::int32_t>{70, 80}));
    EXPECT_EQ(Hp(1), 50);
}

// Its id of 7 matches the one SevenRules reports, which ties the running variant to that provider.
class SevenBuild final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 7; }
};

class SevenRules final : public game::SharedRuleProvider {
public:
    std::int32_t GetVariantId() const override { return 7; }
    // The setters keyed by type do nothing here, so the values the test reads back cannot have
    // come through them.
    void SetDebugFlagOf(std::type_index, bool) override {}
    void SetDebugValueOf(std::type_index, std::int32_t) override {}
};

// The settings toggles as the menu makes them: pad toggles on objects that first become active when the
// page is shown, so each pad toggle starts only after the page bound its handlers.
TEST_F(BattleDebugPageTest, TheSettingsTogglesWriteTheirNamedSwitchesAndValuesAtTheSharedRules) {
    // The variant is installed and the provider registered before Init(), and the rules are
    // fetched from the registry only after it.
    game::BuildVariantHolder::Instance().Install(std::make_unique<SevenBuild>());
    game::VariantTypes<game::SharedRuleProvider>::Register<SevenRules>();
    game::SharedRuleRegistry::Instance().Init();
    auto* view = page->gameObject()->AddComponent<game::BattleDebugPageView>();
    page->pageView = view;
    std::vector<game::DebugToggle*> toggles;
    for (std::size_t i = 0; i < view->settingsToggles.size(); ++i) {
        eng::GameObject* object = eng::GameObject::CreateUI("Setting");
        object->transform()->SetParent(page->transform(), false);
        toggles.push_back(object->AddComponent<game::DebugToggle>());
        toggles.back()->toggle = object->AddComponent<eng::Toggle>();
        view->settingsToggles[i] = toggles.back()->toggle;
    }
    // No frame passes between making the toggles and hiding the page, so Initialize() binds its
    // handlers before a toggle can start. The page is then shown and one frame run so that they do
    // start before the first flip.
    page->gameObject()->SetActive(false);
    page->Initialize();
    page->gameObject()->SetActive(true);
    Frames(1);

    const game::SharedRuleProvider& rules = game::SharedRuleRegistry::Instance().Get();
    const auto& names = game::BattleDebugPage::kSettingNames;
    toggles[0]->Flip();
    toggles[1]->Flip();
    // Setting 3 is flipped twice, on and off again, to show the value written on the way back:
    // 1000, where setting 1, left on, holds 0.
    toggles[3]->Flip();
    toggles[3]->Flip();
    EXPECT_EQ(rules.DebugSwitch(names[0]), std::optional<bool>(true));
    EXPECT_EQ(rules.DebugNumber(names[1]), std::optional<std::int32_t>(0)) << "on: 0";
    // An untouched setting reads as no value at all, which differs from a switch written as false.
    EXPECT_EQ(rules.DebugSwitch(names[2]), std::nullopt) << "untouched";
    EXPECT_EQ(rules.DebugNumber(names[3]), std::optional<std::int32_t>(1000)) << "off again: 1000";
    EXPECT_EQ(rules.DebugNumber(names[0]), std::nullopt) << "a switch's name holds no value";
    toggles[0]->Flip();
    // Switching off stores an explicit false; it does not return the name to the unset state seen
    // for names[2].
    EXPECT_EQ(rules.DebugSwitch(names[0]), std::optional<bool>(false));
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/battle/ai/AiBehaviourBase.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/config/VariantBehaviourFactory.h"

namespace ai_test {

using Units = std::vector<game::BattleUnit*>;
using ActionPtr = std::shared_ptr<game::BattleAction>;
using Actions = std::vector<ActionPtr>;

// The first seed from 0 up after which `draws` holds; -1 when none of the first 100000 does.
inline int SeedWhere(const std::function<bool()>& draws) {
    for (int seed = 0; seed < 100000; ++seed) {
        eng::Random::InitState(seed);
        if (draws())
            return seed;
    }
    return -1;
}

// Seeds the generator so that the next RandomUtil::Range (n) gives `roll`.
inline void NextRange(int n, int roll) {
    const int seed = SeedWhere([n, roll] { return game::RandomUtil::Range(n) == roll; });
    ASSERT_GE(seed, 0);
    eng::Random::InitState(seed);
}

// A stand-in for the battle menu host: it records what it is asked, and answers a command request with the
// reply it holds (at once), when it holds one.
struct RecordingHost {
    bool exists = true;
    bool open = false;
    game::BattleUnit* view = nullptr;
    int closes = 0;
    Units requests;
    std::vector<std::int32_t> formationKinds;
    game::BehaviourSeams::CommandHandler handler;
    std::function<Actions(game::BattleUnit&)> reply;

    void Install() {
        auto& seams = game::BehaviourSeams::Current();
        seams.menuHostExists = [this] { return exists; };
        seams.menuIsOpen = [this] { return open; };
        seams.menuCurrentView = [this] { return view; };
        seams.closeMenu = [this] {
            ++closes;
            view = nullptr;
        };
        seams.requestCommand = [this](game::BattleUnit& unit, game::BehaviourSeams::CommandHandler given,
                                      std::int32_t formationKind) {
            requests.push_back(&unit);
            formationKinds.push_back(formationKind);
            handler = std::move(given);
            if (reply)
                handler(reply(unit));
        };
    }
};

// A gauge time system whose ready-unit answers a test sets; it records what it is told.
class TestTimeSystem final : public game::BattleTimeSystem {
public:
    bool CanStartAction(game::BattleUnit&) override { return true; }
    void SubmitAction(ActionPtr action) override { submitted.push_back(std::move(action)); }
    void AddReadyUnit(game::BattleUnit& unit) override { readied.push_back(&unit); }
    bool IsFirstReadyUnit(game::BattleUnit&) override { return first; }
    void BeforeSchedule(game::BattleAction& action) override { scheduled.push_back(&action); }
    float GetGaugeIncrement(const game::BattleUnit&) const override { return 0.0f; }

    bool first = true;
    Actions submitted;
    Units readied;
    std::vector<game::BattleAction*> scheduled;
};

}  // namespace ai_test

// Master data over the sample's copy with the records the behaviour rules name (condition, ability and
// menu command ids of the rules, the command type table, the behaviours' id sets), a recording roster and
// helpers for units. A fixture adds or replaces tables in WriteTables before the data loads.
class AiTest : public PartyDataTest {
protected:
    using ConditionRecord = game::ConditionRecord;
    using ActionPtr = ai_test::ActionPtr;
    using Actions = ai_test::Actions;
    using Units = ai_test::Units;

    void SetUp() override {
        using party_test::Line;
        std::string conditions = "header\n";
        // Knocked out (5) keeps its holder from acting (mark 1) and disables it.
        conditions += Line<ConditionRecord>({{0, 5}, {1, 5}, {18, 1}, {19, 1}}) + "\n";
        for (const int id :
             {2, 11, 12, 34, 501, 506, 515, 601, 602, 603, 607, 613, 618, 626, 630, 659, 670, 679, 40})
            conditions += Line<ConditionRecord>({{0, id}, {1, id}}) + "\n";
        // A condition of mark 3: its holder cannot act either.
        conditions += Line<ConditionRecord>({{0, 90}, {1, 90}, {18, 3}}) + "\n";
        tables["condition"] = conditions;
        tables["table79"] =
            "header\n"
            "1,14,5,0,0\n2,14,11,0,0\n3,14,603,0,0\n4,14,659,0,0\n"
            "5,15,11,0,0\n6,15,34,0,0\n7,15,603,0,0\n8,15,604,0,0\n9,15,659,0,0\n10,15,679,0,0\n"
            "11,16,501,0,0\n12,16,618,0,0\n13,16,676,0,0\n";
        // Command kinds (int 4) 4 and 6 are of category 1 (counters answer them).
        tables["table87"] =
            "header\n"
            "1,4,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "2,6,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
        std::string abilities = "header\n";
        for (const auto& [id, columns] : Abilities())
            abilities += Line<game::AbilityRecord>(columns) + "\n";
        tables["ability"] = abilities;
        std::string commands = "header\n";
        for (const auto& [id, ability] : MenuCommands())
            commands += Line<game::CommandRecord>({{0, id}, {8, ability}}) + "\n";
        tables["command"] = commands;
        WriteTables();
        for (const auto& [name, text] : tables)
            WriteTable(name, text);
        Load(constants);
        game::BattleManager::Instance().GetRoster().SetActionHandler(
            [this](ActionPtr action) { posted.push_back(std::move(action)); });
    }

    // The abilities (id -> columns): 1 the basic attack (kind 4, one foe), 2 the self command, the rules'
    // fixed ids, and a few of each scope.
    virtual std::map<int, std::map<int, std::int32_t>> Abilities() {
        std::map<int, std::map<int, std::int32_t>> abilities{
            {1, {{0, 1}, {4, 4}, {7, 0}, {18, 3}}}, {2, {{0, 2}, {4, 2}, {18, 5}}},
            {17, {{0, 17}, {4, 2}, {18, 5}}},       {72, {{0, 72}, {4, 6}, {7, 3}, {18, 3}}},
            {112, {{0, 112}, {4, 6}, {18, 3}}},     {218, {{0, 218}, {4, 4}, {18, 3}}},
            {226, {{0, 226}, {4, 4}, {18, 3}}},     {227, {{0, 227}, {4, 4}, {18, 3}}},
            {261, {{0, 261}, {4, 6}, {18, 3}}},     {303, {{0, 303}, {4, 6}, {18, 3}}},
            {331, {{0, 331}, {4, 6}, {18, 3}}},
        };
        for (int id = 210; id <= 216; ++id)
            abilities[id] = {{0, id}, {4, 6}, {18, 3}};
        // The scope tests' abilities: id 40 + the scope, on the foes' side (side 0).
        for (int scope : {1, 2, 3, 4, 5, 8, 9, 12, 16})
            abilities[40 + scope] = {{0, 40 + scope}, {4, 6}, {7, 0}, {18, scope}};
        return abilities;
    }
    // The menu commands (id -> its ability, int 8).
    virtual std::map<int, int> MenuCommands() { return {{1, 1}, {2, 2}, {20, 41}, {25, 17}, {26, 218}}; }
    virtual void WriteTables() {}

    void RunAsVariant6() { RunAsVariant(6); }

    // A foe of the record (may be null) with the HP given (of 100), on the slot, joined to the roster.
    game::EnemyBattleUnit& Foe(int slot, int hp = 50, const game::MasterRecord* record = nullptr) {
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::MaxHp, 100);
        status->SetCurrentHp(hp);
        auto unit = std::make_unique<game::EnemyBattleUnit>(record, std::move(status));
        unit->SetSlotIndex(slot);
        game::EnemyBattleUnit& kept = *unit;
        units.push_back(std::move(unit));
        game::BattleManager::Instance().GetRoster().AddEnemyUnit(&kept);
        return kept;
    }
    // A party member of the sample character (1 Ada to 4 Dorn), full, on the slot, joined to the roster.
    game::PartyBattleUnit& Member(int characterId, int slot) {
        auto character = std::make_unique<game::OwnedCharacter>();
        const game::CharacterRecord* record = data->Get<game::CharacterRecord>(characterId);
        character->SetCharacterRecord(record, true);
        character->SetId(characterId);
        character->SetProgressId(record->GetProgressId());
        auto unit = std::make_unique<game::PartyBattleUnit>(character.get());
        unit->SetSlotIndex(slot);
        game::PartyBattleUnit& kept = *unit;
        characters.push_back(std::move(character));
        units.push_back(std::move(unit));
        game::BattleManager::Instance().GetRoster().AddPartyUnit(&kept);
        return kept;
    }
    // Puts the condition record (its id is its condition id here) on the unit's own list.
    void Give(game::BattleUnit& unit, int conditionId) {
        const ConditionRecord* record = data->Get<ConditionRecord>(conditionId);
        ASSERT_NE(record, nullptr) << "condition " << conditionId;
        unit.GetParameters()->Conditions().push_back(record);
    }
    const game::AbilityRecord* Ability(int id) const { return data->Get<game::AbilityRecord>(id); }
    const game::CommandRecord* Command(int id) const { return data->Get<game::CommandRecord>(id); }
    game::BattleUnitRoster* Roster() { return &game::BattleManager::Instance().GetRoster(); }
    // An action of the actor with the ability alone on the targets.
    ActionPtr ActionOf(game::BattleUnit* actor, int abilityId, const Units& targets,
                       const game::MasterRecord* source = nullptr) {
        game::BattleAction::CommandList commands{Ability(abilityId)};
        return std::make_shared<game::BattleAction>(actor, targets, source, &commands, 0, 0, 0, 0, 1, false);
    }
    static std::int32_t FirstAbilityId(const ActionPtr& action) {
        const game::MasterRecord* first = action == nullptr ? nullptr : action->GetFirstCommand();
        return first == nullptr ? 0 : first->GetId();
    }

    std::map<std::string, std::string> tables;
    std::map<std::string, std::int32_t> constants;
    Actions posted;
    std::vector<std::unique_ptr<game::OwnedCharacter>> characters;
    std::vector<std::unique_ptr<game::BattleUnit>> units;
};

namespace ai_test {

// A behaviour that records the hooks it hears; React answers what it is called with.
class RecordingBehaviour final : public game::AiBehaviourBase {
public:
    void Init(game::BattleUnit* owner, game::BattleUnitRoster* roster) override {
        ++inits;
        AiBehaviourBase::Init(owner, roster);
    }
    void Stop() override { ++stops; }
    void Act() override { ++acts; }
    void ActAlt() override { ++actAlts; }
    void OnHitA(const UnitList& targets, game::BattleUnit* attacker, const game::MasterRecord*,
                const game::MasterRecord*) override {
        hitsA.push_back(attacker);
        lastTargets = targets;
    }
    void OnHitB(const UnitList&, game::BattleUnit*, const game::MasterRecord*,
                const game::MasterRecord*) override {
        ++hitsB;
    }
    void OnResult(const UnitList&, game::BattleUnit*, const game::MasterRecord*,
                  const game::MasterRecord*) override {
        ++results;
    }
    void OnOutcome(const UnitList&, const game::MasterRecord*, const game::MasterRecord*) override {
        ++outcomes;
    }
    void OnNotice() override { ++notices; }
    bool React(bool due) override {
        reacts.push_back(due);
        return due;
    }

    int inits = 0, stops = 0, acts = 0, actAlts = 0, hitsB = 0, results = 0, outcomes = 0, notices = 0;
    Units hitsA;
    Units lastTargets;
    std::vector<bool> reacts;
};

}  // namespace ai_test

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/ui/managers/BattleMenuController.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace condition_test {

// A battle menu controller that keeps the last gauge value and visibility and the last message the host
// handed it.
class RecordingMenuController final : public game::BattleMenuController {
public:
    // The co_return makes this a coroutine that ends without waiting for anything, so it adds no
    // frames of its own to a load that runs it.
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
    void SetMessageLineActive(bool) override {}
    void ShowMessage(const std::string& text, bool) override { message = text; }
    void SetInfoVisible(bool) override {}
    void SetInfoText(const std::string&) override {}
    void SetPanelTarget(eng::Object*) override {}
    void SetCommandRowActive(bool) override {}
    void SetGaugeValue(game::BattleUnit*, float) override {}
    // Any nonzero `shown` counts as visible. SetGaugeValue above records nothing, so the gauge
    // fields change through this call alone.
    void SetGaugeValueEx(game::BattleUnit* unit, float value, std::int32_t shown) override {
        gaugeUnit = unit;
        gauge = value;
        visible = shown != 0;
    }
    void ResetPanelEntries() override {}
    void SetListActive(bool) override {}
    void SetListValues(const std::vector<std::int32_t>&) override {}
    void ShowListRange(std::int32_t, std::int32_t) override {}
    std::string TypeName() const override { return "RecordingMenuController"; }

    game::BattleUnit* gaugeUnit = nullptr;
    // Stays -1 until the first SetGaugeValueEx, which lets a test tell an untouched gauge from one
    // set to 0.
    float gauge = -1.0f;
    bool visible = false;
    std::string message;
};

// Records what a behaviour asks of a unit's motion controller.
class MotionLog final : public game::BattleUnit::MotionControl {
public:
    // Answers true for every id, so the caller sees each motion as accepted; repeats are logged
    // too, in call order.
    bool SetMotion(std::int32_t motionId) override {
        motions.push_back(motionId);
        return true;
    }
    void PlayActionMotion(std::int32_t) override {}
    void SetMode(std::int32_t) override {}
    void TrySetMotionValue(std::int32_t value, bool) override { values.push_back(value); }
    void SetKindForCommand(std::int32_t commandId, const game::BattleAction*) override {
        commandKinds.push_back(commandId);
    }
    void SetKind(std::int32_t kind) override { kinds.push_back(kind); }
    void SetUnitType(std::int32_t) override {}
    void SetTypeMotion(bool) override {}
    // This and the pending motion stay 0 whatever SetMotion was given, so a behaviour that reads
    // them back sees no trace of its own requests.
    std::int32_t GetActorStateKey() const override { return 0; }
    std::int32_t GetPendingMotion() const override { return 0; }
    void SetHold(bool hold, std::int32_t) override { holds.push_back(hold); }
    // Keeps the balance and not the number of calls: two locks and one release leave 1, and a
    // release without a lock gives -1.
    void PushLock(bool increment) override { lockCount += increment ? 1 : -1; }
    void SetForceState22(bool value) override { collapsed = value; }

    std::vector<std::int32_t> motions;
    std::vector<std::int32_t> values;
    std::vector<std::int32_t> commandKinds;
    std::vector<std::int32_t> kinds;
    std::vector<bool> holds;
    int lockCount = 0;
    bool collapsed = false;
};

// Counts how often the unit's controller is asked to build its own choosing again.
class ControllerLog final : public game::BattleUnit::Controller {
public:
    void RebuildBehaviour() override { ++rebuilds; }
    int rebuilds = 0;
};

// The sample battle in build variant 6 with condition records made to measure (record id, condition id),
// condition effects whose load ends at once with nothing, and the unit parts a behaviour reaches.
class ConditionBehaviourTest : public time_test::TimeSystemTest {
protected:
    // The variant is chosen before the base SetUp runs, and the records are in the table before
    // Battle().Setup. The effect functions are replaced last, so they serve the calls made after
    // the battle is set up.
    void SetUpWith(const std::vector<std::pair<int, int>>& rows) {
        RunAsVariant6WithItsTasks();
        TimeSystemTest::SetUp();
        // A row {931, 671} becomes a record with int 0 = 931, int 1 = 671 and the text "condition
        // 671".
        for (const auto& [record, id] : rows)
            Table()->Put(master_test::MakeRecord<game::ConditionRecord>(
                {{0, record}, {1, id}}, {{0, "condition " + std::to_string(id)}}));
        Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
        // Both flags are set before the load is handed back, so no frame has to pass between
        // asking for an effect and its end.
        game::ConditionEffectSeams::Current().load = [](game::BattleUnit&, std::int32_t effectId,
                                                        std::int32_t /*variation*/) {
            auto load = std::make_shared<game::ConditionEffectLoad>(effectId);
            load->finished = true;
            load->failed = true;
            return load;
        };
        game::ConditionEffectSeams::Current().remove = [](game::BattleUnit&, std::int32_t) {};
    }

    // The lookup hands out its table as const; the cast lets the fixture write into the very table
    // that Record reads from.
    static game::RecordDictionary<game::ConditionRecord>* Table() {
        return const_cast<game::RecordDictionary<game::ConditionRecord>*>(
            game::RecordLookup::All<game::ConditionRecord>());
    }
    // Takes the record id (int 0), not the condition id (int 1).
    static const game::ConditionRecord* Record(int id) {
        return game::RecordLookup::Find<game::ConditionRecord>(id);
    }
    game::BattleUnit& Ada() { return *party.front(); }
    game::BattleUnit& Rat() { return *foes.back(); }
    game::BattleConditionManager& Conditions() { return Battle().GetConditionManager(); }
    // The list is changed before the sync, which works from it. The record must be one of the rows
    // given to SetUpWith, and putting it twice lists it twice.
    void Put(game::BattleUnit& unit, int record) {
        unit.GetParameters()->Conditions().push_back(Record(record));
        Conditions().SyncBehaviours(unit);
    }
    // std::erase removes every equal entry, so one Take undoes any number of Puts of the same
    // record.
    void Take(game::BattleUnit& unit, int record) {
        std::erase(unit.GetParameters()->Conditions(), Record(record));
        Conditions().SyncBehaviours(unit);
    }
    // Looks at the last behaviour alone: the unit must have at least one, and the answer is null
    // if the last is of another class.
    template <class Behaviour>
    Behaviour* Newest(game::BattleUnit& unit) {
        return dynamic_cast<Behaviour*>(unit.GetConditionBehaviours().back().get());
    }
    // The reference is taken before the move, because the unit owns the log afterwards; it dangles
    // once the unit gets another motion control.
    MotionLog& LogMotion(game::BattleUnit& unit) {
        auto owned = std::make_unique<MotionLog>();
        MotionLog& log = *owned;
        unit.SetMotionControl(std::move(owned));
        return log;
    }
    ControllerLog& LogController(game::BattleUnit& unit) {
        auto owned = std::make_unique<ControllerLog>();
        ControllerLog& log = *owned;
        unit.SetController(std::move(owned));
        return log;
    }
    // A view with a body and a second renderer, each on an object of its own.
    game::PartyUnitView& ViewOn(game::BattleUnit& unit) {
        auto* view = eng::GameObject::Create("unit view")->AddComponent<game::PartyUnitView>();
        // Neither renderer's object is parented to the view, so moving the view object leaves both
        // where they are.
        view->body = eng::Ref<game::BattleSpriteRenderer>(
            eng::GameObject::Create("body")->AddComponent<game::BattleSpriteRenderer>());
        view->secondRenderer = eng::Ref<game::BattleSpriteRenderer>(
            eng::GameObject::Create("second")->AddComponent<game::BattleSpriteRenderer>());
        unit.SetView(eng::Ref<eng::Object>(view->gameObject()));
        return *view;
    }
    // A battle menu host whose controller records what it is handed.
    RecordingMenuController* BringMenuHost() {
        eng::PrefabCatalog::Register("test/recording_menu", [](eng::GameObject* root) {
            root->AddComponent<RecordingMenuController>();
        });
        eng::GameObject* root = eng::GameObject::CreateUI("BattleUi");
        auto* windowHost = root->AddComponent<game::MenuWindowHost>();
        windowHost->controllerRoot = eng::GameObject::CreateUI("ControllerRoot");
        // The lambda captures the fixture, so the host must not ask for prefabs after the test
        // object is gone. Any key but the controller's gets an empty lookup.
        windowHost->prefabSource = [this](const std::string&, const std::string& key) {
            game::MenuWindowHost::PrefabLookup found;
            if (key == game::MenuWindowHost::kControllerKey) {
                found.name = "recording_menu";
                found.prefab = engine().assets().LoadPrefab("test/recording_menu");
            }
            return found;
        };
        // The load runs as a coroutine, so frames must pass before GetController has something to
        // give. The cast below is unchecked and relies on the prefab registered above.
        windowHost->StartCoroutine(windowHost->LoadController(nullptr));
        Frames(2);
        return static_cast<RecordingMenuController*>(windowHost->GetController());
    }
    // The battle shares ownership of the system, which keeps the returned reference valid while it
    // stays the battle's system. Init runs once the battle already holds it.
    game::BattleTimeSystemA& UseGauges() {
        auto system = std::make_shared<game::BattleTimeSystemA>();
        game::BattleTimeSystemA& ref = *system;
        Battle().SetBattleSystem(system);
        ref.Init();
        return ref;
    }
};

}  // namespace condition_test

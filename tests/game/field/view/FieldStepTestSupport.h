/*
 * Provides fakes for what the field step code talks to: an actor, a scene owner, a map and an
 * event runner. A test sets their public fields to choose the answers and reads the vectors they
 * fill to see what was reported, in call order. FakeMap serves four interfaces from one state, so
 * a change to its record shows in the map info and the map state record alike. The fakes do not
 * clear their lists, so counts add up over a test.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/EncounterAreaSource.h"
#include "game/field/view/FieldEventRunner.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapInfoSource.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/system/tasks/TaskRunner.h"

namespace field_step_test {

class PlainActor : public game::FieldActor {};

// The default place is the centre of cell (0, 0) at 16 units a cell. The actor is a component of a
// new game object, so the caller does not delete it.
inline PlainActor* MakeActor(const eng::Vector3& at = {8.0f, 8.0f, 0.0f}) {
    auto* actor = eng::GameObject::Create("Actor")->AddComponent<PlainActor>();
    actor->Place(at, 10, 4);
    return actor;
}

// The main scene root as the host sees it: its state and a queue runner the test steps.
class FakeOwner : public game::FieldSceneOwner {
public:
    int GetMainSceneStateTyped() const override { return state; }
    // The change takes effect at once and the parameters are dropped. The list keeps each value in
    // order, so a test can see a state that was passed through; the starting state is not in it.
    void ChangeMainSceneState(int value, std::shared_ptr<game::ParameterSet>) override {
        state = value;
        states.push_back(value);
    }
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return nullptr; }
    bool RequestScene(const std::string&) override { return false; }
    void EnqueueTask(game::TaskPtr task) override {
        // The pointer is copied into the list before it is moved into the runner; in the opposite
        // order a moved-from pointer would be recorded.
        tasks.push_back(task);
        runner.Enqueue(std::move(task));
    }
    bool IsSceneOwnerActive() const override { return true; }
    game::FieldEventHost* GetFieldHost() override { return nullptr; }
    // Updates the runner once per frame; a count of zero or less does nothing.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            runner.Update();
    }

    int state = 3;
    std::vector<int> states;
    std::vector<game::TaskPtr> tasks;
    game::TaskRunner runner{game::TaskRunner::kQueued};
};

// The field map as the step users see it, every answer set by the test and every notification recorded.
class FakeMap : public game::EncounterAreaSource,
                public game::FieldMapContext,
                public game::FieldMapQueries,
                public game::FieldMapInfoSource {
public:
    // FieldMapInfoSource: the record stands for the current map too.
    std::int32_t GetCurrentMapId() const override { return record.id; }
    // There is one map, so an id other than the record's gets no info. The answer is built from
    // the record on each call and follows later changes to it.
    std::optional<game::MapStepInfo> GetMapInfo(std::int32_t id) const override {
        if (!hasRecord || id != record.id)
            return std::nullopt;
        return game::MapStepInfo{record.kind, record.encountersFlag};
    }

    // EncounterAreaSource
    std::optional<game::EncounterAreaEntry> GetEncounterAt(const eng::Vector2& position,
                                                           bool) const override {
        // The position is recorded but does not affect the answer: the same area is given
        // everywhere, and an unset one means no encounter area. The list is mutable because this
        // query is const.
        asked.push_back(position);
        return area;
    }
    void BeginEncounterBattle(const game::MasterRecord* formation, std::int32_t background) override {
        // A null formation is recorded as id 0, so the call still counts as a battle.
        battles.push_back({formation != nullptr ? formation->GetId() : 0, background});
    }
    void OnEncounterBattleStarted() override { ++battlesStarted; }

    // FieldMapContext
    eng::Component* GetObject(std::int32_t) const override { return nullptr; }
    void NotifyInteraction(game::FieldActor* actor) override { interactions.push_back(actor); }
    void ResetInteraction(std::int32_t value) override { resets.push_back(value); }
    const game::MapStateRecord* GetMapStateRecord() const override { return hasRecord ? &record : nullptr; }
    eng::GameObject* GetSceneObject(std::int32_t number) const override {
        // The lookup comes first because at throws for a missing number, and operator[] cannot be
        // used in a const method.
        return sceneObjects.contains(number) ? sceneObjects.at(number) : nullptr;
    }
    game::FieldActor* GetPlayer() const override { return player; }
    game::FieldActor* GetAreaObject(std::int32_t) const override { return nullptr; }
    void ApplyMemberRecord(std::int32_t, std::int32_t) override {}
    void ApplyMemberLoss(std::int32_t, std::int32_t, bool) override {}
    void ApplyMemberValue(std::int32_t, std::int32_t) override {}

    // FieldMapQueries: 16 units a cell.
    eng::Vector2 WorldToCell(const eng::Vector3& world) const override {
        // The fraction is kept, so this does not exactly undo CellToWorld: cell 2 gives 2 * 16 + 8
        // = 40, and 40 / 16 gives 2.5. A caller that needs whole cells has to drop the fraction
        // itself.
        return {world.x / 16, world.y / 16};
    }
    eng::Vector3 CellToWorld(const eng::Vector2& cell) const override {
        return {cell.x * 16 + 8, cell.y * 16 + 8, 0};
    }
    void OnObjectTouched(eng::Component*) override {}
    void OnTargetTouched(std::int32_t id) override { notes.push_back("target " + std::to_string(id)); }
    void OnSpecialAreaChanged() override { notes.push_back("special"); }
    void OnAreaMusicMismatch() override { notes.push_back("music"); }
    void SetEventValue(std::optional<std::int32_t> value) override {
        // An absent value gets its own text, so it cannot be mistaken for a value of 0.
        notes.push_back(value.has_value() ? "value " + std::to_string(*value) : "value none");
    }
    void OnEventEnded() override { notes.push_back("ended"); }
    void OnEventResult(bool success, std::int32_t type) override {
        notes.push_back(std::string("result ") + (success ? "ok " : "failed ") + std::to_string(type));
    }
    void OnPositionAction() override { notes.push_back("position action"); }
    std::optional<std::string> GetScriptText(const std::string& name) override {
        // An unknown name gives no text, while a name stored with empty text still counts as
        // found.
        return scripts.contains(name) ? std::optional<std::string>(scripts.at(name)) : std::nullopt;
    }
    bool DeferUntilStepEnd(std::function<void()> callback) override {
        // The callback is stored and not run, although the answer is true; a test that wants its
        // effect calls it from this list.
        deferred.push_back(std::move(callback));
        return true;
    }
    std::int32_t GetDefaultTransitionId() const override { return 0; }
    eng::Texture* CaptureTransitionTexture(float, bool, const CaptureAdjuster&) override { return nullptr; }

    std::optional<game::EncounterAreaEntry> area;
    mutable std::vector<eng::Vector2> asked;
    std::vector<std::pair<std::int32_t, std::int32_t>> battles;
    int battlesStarted = 0;
    game::MapStateRecord record;
    // When false, both GetMapInfo and GetMapStateRecord answer with nothing, while GetCurrentMapId
    // still gives the record's id.
    bool hasRecord = true;
    game::FieldActor* player = nullptr;
    std::vector<game::FieldActor*> interactions;
    std::vector<std::int32_t> resets;
    std::vector<std::string> notes;
    std::map<std::string, std::string> scripts;
    std::vector<std::function<void()>> deferred;
    std::map<std::int32_t, eng::GameObject*> sceneObjects;
};

// An event runner whose blocking answers the test sets.
class FakeRunner : public game::FieldEventRunner {
public:
    bool HasCurrent() const override { return current; }
    bool IsMoveBusy() const override { return moveBusy; }
    game::FieldTrigger* StartObjectInteraction(game::FieldActor* actor) override {
        // The actor is recorded, but the null answer means that no trigger was started.
        started.push_back(actor);
        return nullptr;
    }
    bool EventEndedThisFrame() const override { return eventEnded; }
    // Separate from moveBusy, so a test can block with one while the other stays off.
    bool current = false;
    bool moveBusy = false;
    bool eventEnded = false;
    std::vector<game::FieldActor*> started;
};

}  // namespace field_step_test

/*
 * Turns calls on the move sequencer interface into text in a list that the test owns, so that code
 * which asks for moves can be checked without moving anything. Most requests become one line in
 * that list, in the order they arrive, while MoveByObject fills a separate list that keeps the
 * actor's pointer. No request changes the busy flag or runs a callback: the test sets the flag and
 * calls the kept callback itself to play the end of a walk.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/field/render/MoveRecordData.h"
#include "game/field/view/FieldMoveSequencer.h"
#include "game/system/tasks/ActionTask.h"

namespace field_step_test {

// A move sequencer that writes each request it is handed as a line of text. It is busy while the test says
// so, knows one sequence ("known"), and keeps the callback of the last walk to a point.
class RecordingMoveSequencer : public game::FieldMoveSequencer {
public:
    // Keeps a reference, so the list must outlive the sequencer, including the line that Dispose
    // writes.
    explicit RecordingMoveSequencer(std::vector<std::string>& calls) : calls_(calls) {}
    void StartMove(std::int32_t mode) override { calls_.push_back(fmt::format("start {}", mode)); }
    void MoveToPoint(bool second, std::int32_t value, const eng::Vector3& position, std::int32_t secondValue,
                     game::FieldActor*, game::AltitudeSequence* driver,
                     std::function<void()> callback) override {
        // The actor is left out of the line. A second walk with value 0 to (24.5, 8.5), second
        // value 3 and a driver reads "point 2 0 24.5,8.5 3 driver".
        calls_.push_back(fmt::format("point {} {} {},{} {}{}", second ? 2 : 1, value, position.x, position.y,
                                     secondValue, driver != nullptr ? " driver" : ""));
        pointCallback = std::move(callback);
    }
    void MoveActor(std::int32_t number, game::FieldActor* actor, const eng::Vector3& position) override {
        calls_.push_back(fmt::format("actor {}", number));
        movedActor = actor;
        movedTo = position;
    }
    void SetEntry(std::int32_t key, std::int32_t value) override {
        calls_.push_back(fmt::format("entry {} {}", key, value));
    }
    void MoveByObject(const game::MoveRecordData& record, game::FieldActor* actor) override {
        // Goes into its own list, so its order relative to the lines of text cannot be seen.
        moves.emplace_back(record.recordName, actor);
    }
    void MoveStep(std::int32_t number, std::int32_t value, const eng::Vector3&) override {
        calls_.push_back(fmt::format("step {} {}", number, value));
    }
    void MoveWithObject(game::FieldActor*, std::int32_t value) override {
        calls_.push_back(fmt::format("with {}", value));
    }
    bool IsBusy() const override { return busy; }
    void SetValue(std::function<void()>) override { calls_.push_back("value"); }
    game::TaskPtr CreateSequenceTask(const std::string& name, std::int32_t value,
                                     const eng::Vector3&) override {
        calls_.push_back(fmt::format("sequence {} {}", name, value));
        // The line is written before the name is looked at, so a request for an unknown sequence
        // is recorded too, although it gets null.
        return name == "known" ? game::ActionTask::Create([] { return true; }) : nullptr;
    }
    void Dispose() override { calls_.push_back("dispose"); }

    bool busy = false;
    // Empty until the first MoveToPoint, and replaced by each later one; calling it while empty
    // throws std::bad_function_call.
    std::function<void()> pointCallback;
    // The actor and place of the last MoveActor.
    game::FieldActor* movedActor = nullptr;
    eng::Vector3 movedTo;
    std::vector<std::pair<std::string, game::FieldActor*>> moves;

private:
    std::vector<std::string>& calls_;
};

}  // namespace field_step_test

#pragma once

namespace game {

class FieldActor;
class FieldTrigger;

// The field event host as the step controller, the control handlers and the step handlers reach it: its two
// blocking questions and the start of a map object's interaction. FieldEventHost implements it.
class FieldEventRunner {
public:
    virtual ~FieldEventRunner() = default;
    // A trigger is running (the first blocking question).
    virtual bool HasCurrent() const = 0;
    // The move sequencer is busy (the second blocking question).
    virtual bool IsMoveBusy() const = 0;
    // The actor's interaction as a trigger run on the scene host; null when nothing started.
    virtual FieldTrigger* StartObjectInteraction(FieldActor* actor) = 0;
    // An event gave the field back in this frame: the confirm press that closed its last message is not
    // a new check.
    virtual bool EventEndedThisFrame() const { return false; }
};

}  // namespace game

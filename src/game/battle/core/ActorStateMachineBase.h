#pragma once

namespace game {

// The base of the objects that drive a battle unit's pictures (the party actors and the foes' actor); the
// battle-side variant selector hands them out. So far only the base itself: the states and the motion
// requests come with the actors.
class ActorStateMachineBase {
public:
    virtual ~ActorStateMachineBase() = default;
};

}  // namespace game

#pragma once

namespace game {

// What plays one battle action: the action queue walks it through its action, result and end phases, each
// begun once and updated every frame until it reports done. Any operation may throw; the queue reports the
// error and moves on. The tasks themselves and their factory come with the action tasks; until then the
// battle's factory gives this class, which plays nothing and is done at once.
class BattleActionTask {
public:
    virtual ~BattleActionTask() = default;

    virtual void Start() {}
    virtual void UpdateAction() {}
    virtual bool IsActionDone() { return true; }
    virtual void BeginResult() {}
    virtual void UpdateResult() {}
    virtual bool IsResultDone() { return true; }
    virtual void BeginEnd() {}
    virtual void UpdateEnd() {}
    virtual bool IsEndDone() { return true; }

    // The message task: a follow-up hit that gets one is abandoned.
    virtual bool IsMessageTask() const { return false; }
    // The looping task, which the queue tells to stop looping when the battle is decided.
    virtual bool IsLoopingTask() const { return false; }
    virtual void StopLooping() {}
    // The task's extra operation (CallTaskExtra).
    virtual void Extra() {}
};

}  // namespace game

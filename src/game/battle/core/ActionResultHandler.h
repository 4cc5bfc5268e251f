#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace game {

class ActionResult;
class BattleAction;
class BattleUnit;

// One effect entry of an action: what one effect slot of a command's (or item's) effect definition does to
// the action's targets. The action's effect player binds every entry to the action and to the two result
// tables the entries share, initialises it, then prepares the first, starts and shows each, and asks them
// each frame whether the hit frame came, whether they are done and whether they ended. The entry classes of
// each effect kind are made by the build variant's task factory (ActionTaskFactory::CreateEffectEntry); the
// base plays nothing: its hit frame has come, it is done and ended at once and adds no follow entries.
class ActionResultHandler {
public:
    using ResultMap = std::map<BattleUnit*, std::shared_ptr<ActionResult>>;
    using EntryList = std::vector<std::unique_ptr<ActionResultHandler>>;

    virtual ~ActionResultHandler() = default;

    // Binds the entry to the action and the two shared result tables.
    void Setup(BattleAction& action, std::shared_ptr<ResultMap> results,
               std::shared_ptr<ResultMap> secondary) {
        action_ = &action;
        results_ = std::move(results);
        secondary_ = std::move(secondary);
    }
    // The values of the entry's effect slot: its kind and three parameters.
    void SetValues(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t c) {
        kind_ = kind;
        values_ = {a, b, c};
    }
    std::int32_t GetKind() const { return kind_; }
    std::int32_t GetValue(int index) const { return values_.at(static_cast<std::size_t>(index)); }
    BattleAction* GetAction() const { return action_; }
    const std::shared_ptr<ResultMap>& GetResults() const { return results_; }
    const std::shared_ptr<ResultMap>& GetSecondaryResults() const { return secondary_; }

    virtual void Init() {}
    virtual void Prepare() {}
    virtual void Start() {}
    virtual void ShowFirst() {}
    virtual void ShowSecond() {}
    virtual bool IsHitFrameReached() const { return true; }
    // The further entries this one brings for a command action and for an item action.
    virtual EntryList GetCommandFollowEntries(BattleAction& /*action*/) { return {}; }
    virtual EntryList GetItemFollowEntries(BattleAction& /*action*/) { return {}; }

    // The optional tests: an entry without the done test, or without the end test, counts as done or ended.
    virtual bool HasDoneTest() const { return false; }
    virtual bool IsDone() { return true; }
    virtual bool HasEndTest() const { return false; }
    virtual bool IsEnded() const { return true; }
    // The optional control: an entry without it ignores a pause and a resume.
    virtual bool HasControl() const { return false; }
    virtual void Resume() {}
    virtual void Pause() {}

private:
    BattleAction* action_ = nullptr;
    std::shared_ptr<ResultMap> results_;
    std::shared_ptr<ResultMap> secondary_;
    std::int32_t kind_ = 0;
    std::vector<std::int32_t> values_{0, 0, 0};
};

// One result entry of an effect definition: how one effect's outcome is worked out. The entry classes of
// each kind are made by the build variant's task factory (ActionTaskFactory::CreateResultEntry); the base
// works nothing out.
class EffectHandler {
public:
    virtual ~EffectHandler() = default;

    std::int32_t GetKind() const { return kind_; }
    void SetKind(std::int32_t kind) { kind_ = kind; }

private:
    std::int32_t kind_ = 0;
};

}  // namespace game

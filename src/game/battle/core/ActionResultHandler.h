#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/battle/core/EffectHandler.h"
#include "game/core/InsertionOrderedMap.h"

namespace game {

class ActionResult;
class BattleAction;
class BattleUnit;
class OwnedItem;

// One result applier: what one effect entry of a command's (or item's) effect set does to the action's
// targets. The action's effect player binds every applier to the action and to the two result tables the
// appliers share (Setup), then runs the first applier's compute step (Prepare), every applier's apply step
// (Start), and applier by applier the two show steps (ShowFirst, ShowSecond); it asks them each frame whether
// the hit frame came, whether they are done and whether they ended. The applier classes of each effect kind
// are made by the build variant's task factory (ActionTaskFactory::CreateEffectEntry). The root keeps the
// handlers it made per target, the effect's three parameters and its kind; its compute step works one
// result per target out (CalculateAll), and it applies and shows nothing: its hit frame has come, it is
// done and ended at once and adds no follow appliers.
class ActionResultHandler {
public:
    using ResultMap = InsertionOrderedMap<BattleUnit*, std::shared_ptr<ActionResult>>;
    using EntryList = std::vector<std::unique_ptr<ActionResultHandler>>;
    using HandlerList = std::vector<std::shared_ptr<EffectHandler>>;
    using ResultList = std::vector<std::shared_ptr<ActionResult>>;
    // A number popup as an applier keeps it: alive until its display is over.
    struct Popup {
        const BattleUnit* unit = nullptr;
        std::int32_t value = 0;
        bool heal = false;
        bool miss = false;
        bool alive = false;
    };
    using PopupList = std::vector<std::shared_ptr<Popup>>;

    virtual ~ActionResultHandler() = default;

    // Binds the applier to the action and the two shared result tables.
    void Setup(BattleAction& action, std::shared_ptr<ResultMap> results,
               std::shared_ptr<ResultMap> secondary) {
        action_ = &action;
        results_ = std::move(results);
        secondary_ = std::move(secondary);
    }
    // The effect entry's three parameters and its kind, in that order.
    void SetValues(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t kind) {
        values_ = {a, b, c};
        kind_ = kind;
    }
    // The values a forced basic attack's applier takes (1, 3, 0, kind 1); only while the action is one.
    void SetDefaultValues();
    std::int32_t GetKind() const { return kind_; }
    // Parameter A, B or C (0, 1, 2).
    std::int32_t GetValue(int index) const { return values_.at(static_cast<std::size_t>(index)); }
    std::int32_t GetParameterA() const { return values_[0]; }
    std::int32_t GetParameterB() const { return values_[1]; }
    std::int32_t GetParameterC() const { return values_[2]; }
    BattleAction* GetAction() const { return action_; }
    // The action; an applier that was never bound is a NullReferenceException naming the caller.
    BattleAction& RequireAction(const char* caller) const;
    const std::shared_ptr<ResultMap>& GetResults() const { return results_; }
    const std::shared_ptr<ResultMap>& GetSecondaryResults() const { return secondary_; }

    // For every target in order: a handler of the applier's kind works the target's result out from the
    // actor's parameters, the target's, the first command and the first used item; a target that already
    // has a result keeps it. Answers the number of targets.
    std::int32_t CalculateAll();
    // The handlers made for the unit, in the order they were made (a new empty list when none).
    HandlerList GetRecords(const BattleUnit* unit) const;
    // Adds a handler to the unit's list; nothing for no unit.
    void AddRecord(BattleUnit* unit, std::shared_ptr<EffectHandler> handler);
    // Every unit with handlers and its list, in the order the units were first given one.
    const std::vector<std::pair<BattleUnit*, HandlerList>>& GetAllRecords() const { return records_; }
    // The unit's main result; null when it has none.
    ActionResult* FindResult(const BattleUnit* unit) const;
    // The unit has a main result of kind 2 (a miss), respectively -1 (no effect).
    bool IsCode2(const BattleUnit* unit) const;
    bool IsCodeMinus1(const BattleUnit* unit) const;
    // The effect-set id an equipment entry names: its weapon record's int 20, else its armour record's int
    // 15, else 0.
    static std::int32_t GetRecordValue(const OwnedItem* item);
    // A line in the battle log.
    static void Log(std::string_view text);
    static ResultList NewResultList() { return {}; }

    // The equipment entry that produced the applier (none for a command's own effects).
    void SetSourceEntry(std::shared_ptr<OwnedItem> entry) { sourceEntry_ = std::move(entry); }
    const std::shared_ptr<OwnedItem>& GetSourceEntry() const { return sourceEntry_; }

    // --- the steps ------------------------------------------------------------------------------------
    virtual void Init() {}
    // The compute step (the first applier's only): the root works the results out (CalculateAll).
    virtual void Prepare() { CalculateAll(); }
    // The apply step: writes the results into the units; the root writes nothing.
    virtual void Start() {}
    // The two show steps.
    virtual void ShowFirst() {}
    virtual void ShowSecond() {}
    // The per-target reaction after the handlers' effects.
    virtual void React(BattleUnit* /*actor*/, BattleUnit* /*target*/) {}
    virtual bool IsHitFrameReached() const { return true; }
    // The further appliers this one brings for a command action and for an item action.
    virtual EntryList GetCommandFollowEntries(BattleAction& /*action*/) { return {}; }
    virtual EntryList GetItemFollowEntries(BattleAction& /*action*/) { return {}; }

    // The optional tests: an applier without the done test, or without the end test, counts as done or
    // ended.
    virtual bool HasDoneTest() const { return false; }
    virtual bool IsDone() { return true; }
    virtual bool HasEndTest() const { return false; }
    virtual bool IsEnded() const { return true; }
    // The optional control: an applier without it ignores a pause and a resume.
    virtual bool HasControl() const { return false; }
    virtual void Resume() {}
    virtual void Pause() {}

private:
    BattleAction* action_ = nullptr;
    std::shared_ptr<ResultMap> results_;
    std::shared_ptr<ResultMap> secondary_;
    std::int32_t kind_ = 0;
    std::vector<std::int32_t> values_{0, 0, 0};
    std::vector<std::pair<BattleUnit*, HandlerList>> records_;
    std::shared_ptr<OwnedItem> sourceEntry_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/battle/core/EffectPlayback.h"
#include "game/battle/effects/BattleEffectEventTarget.h"
#include "game/core/InsertionOrderedMap.h"

namespace eng {
class GameObject;
}

namespace game {

class ActionResult;
class BattleAction;
class BattleUnit;
class BattleUnitView;
class EffectStage;
class MasterRecord;

// The battle's one way of playing an action's visual effect: set up with who plays it, on whom and which
// effect (its record and the loaded effect object), then played on the effect stage, which runs the
// effect's roots with the party's sprites and the launcher's sound callback. The effect's sounds come from
// the effect record (int 3 the first hit's, int 4 the others', int 5 for results of status 1), after the
// effect's delay in the sound timings. The monster offsets and sound timings start as the current run's
// battle lists (SharedContext).
class BattleEffectLauncher final : public EffectPlayback {
public:
    // An effect: its record (int 0 the effect id) and the loaded effect object, which the stage plays.
    struct EffectData {
        const MasterRecord* record = nullptr;
        eng::Ref<eng::GameObject> effect;
    };
    // Where one monster's effects are moved to.
    struct MonsterOffset {
        std::int32_t monsterId = 0;
        float x = 0.0f;
        float y = 0.0f;
    };
    // The seconds an effect's sound waits: for the first hit and for the others.
    using SoundTiming = std::pair<float, float>;

    explicit BattleEffectLauncher(EffectStage& stage);
    ~BattleEffectLauncher();

    // The battle set-up's maker of the launcher (BattleStageSeams::createEffectLauncher): one launcher per
    // battle on the scene object's effect stage, added on a new child of the scene object when none is under
    // it. A scene object that is no game object (nor a component of one) gets no launcher.
    static void Register();
    static std::shared_ptr<BattleEffectLauncher> CreateOn(eng::Object& scene);

    void SetupFromAction(BattleAction* action, const EffectData* data,
                         std::optional<eng::Vector3> offset = std::nullopt);
    void SetupForUnits(BattleUnit* actor, const std::vector<BattleUnit*>& units, const EffectData& data,
                       std::optional<eng::Vector3> offset = std::nullopt);
    // From a source view onto the given views; the action is the pending one of the unit whose view the
    // source is (none when no unit of the battle has it).
    void SetupForSource(BattleUnitView* source, const std::vector<BattleUnitView*>& targets,
                        const EffectData& data, std::optional<eng::Vector3> offset = std::nullopt);
    void SetupAt(BattleUnitView* anchor, const EffectData* data,
                 std::optional<eng::Vector3> offset = std::nullopt);

    void Play();
    void PlayWithFlip(std::uint8_t flipValue);
    void PlayLinked(std::uint8_t flipValue);
    // The core play: the source's body (the first extra view's with fromExtra; none of those takes the
    // source view's), the views' bodies as targets, the party's bodies, the flip and the offset, which is
    // used up.
    void PlayOn(const std::vector<BattleUnitView*>& views, bool fromExtra);
    void PlayOnIfAny(const std::vector<BattleUnitView*>& views, bool fromExtra) {
        if (!views.empty())
            PlayOn(views, fromExtra);
    }
    void PlayOnFirstTarget(std::uint8_t flipValue);
    void PlayOnExtraViews();
    void PlayAtAnchor(std::uint8_t modeByte, std::uint8_t optionByte);
    // The target views that have a result to show (a miss shows nothing), then one core play on them.
    void PlayByResults(bool inMarkedSet, bool allEntries, std::uint8_t flipValue);
    void PlayOnResults() { PlayByResults(true, false, 0); }
    void PlayOnResultsFiltered(bool allEntries, std::uint8_t flipValue) {
        PlayByResults(false, allEntries, flipValue);
    }

    // The loaded effect's optional sprite part (EffectSpritePart on its root) loses its sprite; nothing
    // without an effect or a part.
    void ClearSpritePart();
    bool IsStageFinished() const;
    // The battle's effect playback is idle once every effect root on the stage has finished. An effect that
    // still runs kPlaybackLimitSeconds of game time after the latest play (or after the first time the stage
    // was found busy) never ends by itself (a looping track, a root never set up): its roots are stopped
    // with a warning naming them and the playback counts as idle, so no wait on it hangs the battle.
    static constexpr float kPlaybackLimitSeconds = 10.0f;
    bool IsIdle() const override;
    // A requested effect (EffectPlayRequest): set up from the source's unit view onto the targets' views with
    // a zero offset, and played on them.
    void PlayFromSource(eng::Object* source, const std::vector<eng::Object*>& targets,
                        const MasterRecord* record, eng::GameObject* effect) override;
    void ClearStage();
    void SetStageTargets(const std::vector<BattleSpriteRenderer*>& sprites);
    void SetEventUnits(const std::vector<std::int32_t>& ids) { eventTarget_->SetVariationList(ids); }
    std::vector<BattleSpriteRenderer*> GetPartySprites() const;
    // Int 3 for the first hit, else int 4; 0 for none.
    std::int32_t GetSoundId(bool firstHit) const;
    // Kinds 0, 4 and 5 pan by the second sprite, 2 and 3 by the first; others 0.
    static float GetPan(BattleSpriteRenderer* first, BattleSpriteRenderer* second, std::int32_t kind);
    void PlaySound(BattleSpriteRenderer* first, BattleSpriteRenderer* second, std::int32_t kind,
                   bool firstHit);
    void PlaySoundFromBattle(BattleSpriteRenderer* first, BattleSpriteRenderer* second, std::int32_t kind,
                             bool firstHit);
    // After the effect's delay: kind 1 prefers int 5, kind 2 plays nothing, others the hit's sound.
    void PlaySoundDelayed(std::int32_t kind, float pan, bool firstHit);
    // The result status of the target sprite's unit picks the kind of PlaySoundDelayed.
    void PlayResultSoundDelayed(BattleSpriteRenderer* first, BattleSpriteRenderer* target, std::int32_t kind,
                                bool firstHit);
    // With exactly one foe among the units, the last offset entry of its monster; else zero.
    eng::Vector3 GetMonsterOffset(const std::vector<BattleUnit*>& units) const;

    BattleUnitView* GetSourceView() const { return sourceView_; }
    const std::vector<BattleUnitView*>& GetTargetViews() const { return targetViews_; }
    void SetAction(BattleAction* value) { action_ = value; }
    BattleAction* GetAction() const { return action_; }
    BattleEffectEventTarget& GetEventTarget() { return *eventTarget_; }
    std::optional<eng::Vector3> GetPositionOffset() const { return positionOffset_; }

    InsertionOrderedMap<BattleUnit*, const ActionResult*> results;
    std::vector<MonsterOffset> monsterOffsets;
    std::map<std::int32_t, SoundTiming> soundTimings;
    std::vector<BattleUnitView*> extraViewsA;
    std::vector<BattleUnitView*> extraViewsB;
    std::uint8_t flip = 0;
    bool linked = false;
    // Where the sounds go (id, pan): the battle's sound effect player.
    std::function<void(std::int32_t, float)> playSe;

private:
    void ClearFlags();
    bool EffectLoaded() const { return effectData_.effect != nullptr; }
    void PlayOnStage(BattleSpriteRenderer* source, const std::vector<BattleSpriteRenderer*>* targets,
                     std::uint8_t option, std::int32_t soundKind, eng::Vector3 start);

    EffectData effectData_;
    BattleUnitView* sourceView_ = nullptr;
    std::vector<BattleUnitView*> targetViews_;
    BattleAction* action_ = nullptr;
    BattleUnitView* anchorView_ = nullptr;
    std::unique_ptr<BattleEffectEventTarget> eventTarget_;
    std::optional<eng::Vector3> positionOffset_;
    EffectStage* stage_;
    // The game time the stage's current run of effects began; none while it is finished.
    mutable std::optional<float> busySince_;
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class AssetLoadRequest;
class BattleAction;
class MasterRecord;

// The effects of an action and the plays an action task (or an actor, or a behaviour) makes with them. Which
// effects an action plays comes from its records (BattlePresentationRules::GetActionEffectId): its main
// effect (the first hand's) and its second effect (the second hand's); an owner may load one extra effect
// of its own. An effect is its effect record (`table44`, int 0 the effect id) and its effect object, the
// prefab of the registry group `battle_effect` named by the effect id, loaded through the asset loader (a
// name the registry lacks finishes at once without an object). Effect ids without a record load nothing.
//
// A mirrored action (IsMirrored) plays some main effects in a form of their own (idRemap), and the effects
// of the two directional families by where the target stands and which way the action faces
// (ResolveEffectId).
//
// A party member's action also loads the effect of its command's kind (the command type row, `table87`, whose
// int 1 is the first command's int 4, names it in its int 3), and every action the tail effect the command
// type table's first row names in its int 23 (played only when the action has targets). The actor's effect is
// none after a preparation (no record names one); its play is there for the owners that set one.
//
// The plays hand the action and a loaded effect to the battle's effect player (`player`); without one
// nothing shows. The main and second effects are not played while a battle-wide effect hides action
// effects; the others are. A stage that waits for the battle's playback goes on once the effects the
// launcher started have finished.
class BattleResourceSet {
public:
    static constexpr const char* kEffectGroup = "battle_effect";

    // One effect: its id, record and loaded object (null until loaded, or when there is none).
    struct Effect {
        std::int32_t id = 0;
        const MasterRecord* record = nullptr;
        std::shared_ptr<AssetLoadRequest> request;
        // Whether the registry names an object for the id.
        bool named = false;
        eng::GameObject* Object() const;
        // Polls the load; true once it has finished (at once without a request).
        bool Poll();
    };
    // Plays the effect for the action, mirrored or not.
    using Player = std::function<void(const BattleAction* action, const Effect& effect, bool mirrored)>;

    // The main effects a mirrored action plays in their mirrored form.
    static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 7> kMirroredIds{
        {{238, 173}, {118, 192}, {119, 195}, {120, 196}, {122, 191}, {123, 193}, {125, 194}}};
    // The effects with directional forms, in two families.
    static constexpr std::array<std::int32_t, 4> kDirectionalA{121, 1183, 1184, 1185};
    static constexpr std::array<std::int32_t, 4> kDirectionalB{124, 1186, 1187, 1188};

    BattleResourceSet();
    ~BattleResourceSet();

    // The action's kind, main, second and tail effects, each loaded when its id is not 0 (the actor's effect
    // is dropped).
    void Prepare(const BattleAction& action);
    // The extra effect of the id, to be played at the owner.
    void StartLoad(eng::Object* owner, std::int32_t effectId);
    // The extra effect of the id, to be played at the action (which becomes the set's action; no owner).
    void StartLoadAtAction(const BattleAction& action, std::int32_t effectId);
    // Every load that was started has finished (each present load is polled first).
    bool AllLoaded();
    void PlayActorEffect();
    void PlayMainEffect();
    void PlaySecondEffect();
    // Only for a party member's action.
    void PlayKindEffect();
    // Only for an action with targets.
    void PlayTailEffect();
    // The extra effect at its owner; nothing once the owner is gone.
    void PlayExtraEffect();
    // The extra effect at the set's action, mirrored as its main effect is; nothing without an action.
    void PlayExtraEffectAtAction();
    // The same, mirrored by IsActorMirrored for the set's action (aimed at its targets with targetSide).
    void PlayExtraEffect(bool targetSide);
    void ClearExtraEffect() { extra_.reset(); }

    std::int32_t GetMainId() const { return mainId_; }
    std::int32_t GetSecondId() const { return secondId_; }
    const Effect* GetMainEffect() const { return main_.get(); }
    const Effect* GetSecondEffect() const { return second_.get(); }
    const Effect* GetExtraEffect() const { return extra_.get(); }
    const Effect* GetKindEffect() const { return kind_.get(); }
    const Effect* GetTailEffect() const { return tail_.get(); }
    const Effect* GetActorEffect() const { return actor_.get(); }
    bool HasExtraEffect() const { return extra_ != nullptr; }
    eng::Object* GetOwner() const { return owner_.get(); }

    // Where the plays go: the battle's effect player.
    Player player;

    // The directional form of the effect for the action: a mirrored action (unless it strikes with the
    // second hand) takes the mirrored form, an action whose target stands in a row behind the one the
    // running action aims at the far form. An id of neither family is the id.
    std::int32_t ResolveEffectId(const BattleAction& action, std::int32_t id) const;
    // Whether the effects of the battle's running action play mirrored (false without one).
    static bool IsMirrored();
    // The same test for the given action: a party member's action is mirrored by the formation kind (2
    // always; 4 and 5 by the actor's placement values); a command of kind 601 swaps the answer while it
    // strikes with the second hand. False for a foe's action or one without actor.
    static bool IsMirrored(const BattleAction& action);
    // Whether an effect at the action's actor (or, with targetSide, at its target) plays mirrored: a foe
    // by its placement (kind 5 with placement A 1, kind 4 with placement B 0); a party member by placement A
    // under kind 4, where with targetSide the first target of the other side decides by its own placement,
    // and by its own placement test under the other kinds (placement B 1 under kind 5). False without actor.
    static bool IsActorMirrored(const BattleAction* action, bool targetSide);
    // Whether the build variant is 6 and the action is one of its special plays: its first command is 8 or
    // 693, or its effect id is 348.
    static bool IsVariant6SpecialAction(const BattleAction& action);
    // The loaded object of the main effect; null while it loads or when there is none.
    eng::GameObject* GetMainEffectAsset() const;
    // Whether the battle's scene-object set is ready.
    static bool HasSceneObjects();
    // The object the battle's scene-object set is built on; null before a battle sets it up.
    static eng::Object* GetSceneRoot();
    // The battle's effect playback object has nothing running (true while the battle has none).
    static bool IsPlaybackIdle();

    // A new load of the effect id; null for id 0 and for an id without an effect record.
    static std::unique_ptr<Effect> Load(std::int32_t id);
    // The effect id of the action's command kind: the int 3 of the command type row whose int 1 is the first
    // command's int 4; 0 without a command, a kind or a row.
    static std::int32_t KindEffectId(const BattleAction& action);
    // The tail effect id: the int 23 of the command type table's first row; 0 while the table is empty.
    static std::int32_t TailEffectId();

private:
    void Play(const std::unique_ptr<Effect>& effect, const BattleAction* action, bool mirrored) const;

    std::map<std::int32_t, std::int32_t> idRemap_;
    const BattleAction* action_ = nullptr;
    std::int32_t mainId_ = 0;
    std::int32_t secondId_ = 0;
    std::unique_ptr<Effect> actor_;
    std::unique_ptr<Effect> kind_;
    std::unique_ptr<Effect> main_;
    std::unique_ptr<Effect> second_;
    std::unique_ptr<Effect> tail_;
    std::unique_ptr<Effect> extra_;
    eng::Ref<eng::Object> owner_;
};

}  // namespace game

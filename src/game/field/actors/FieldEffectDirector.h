#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/field/actors/EffectTarget.h"
#include "game/field/actors/FieldEffectPlayer.h"

namespace eng {
class GameObject;
class Texture;
class Transform;
}  // namespace eng

namespace game {

class EncounterObjectLoader;
class FieldEffect;
class MasterRecord;

// Plays the field's short full-screen effects (the battle entry effects, the scripts' screen effects): the
// effect prefab an effect record names (`table55`: int 1 the value the battle switch hands on, text 0 the
// prefab's name in the effect group) is instantiated under the parent, played by the effect player and
// removed when it is done. It answers the player's notifications with the screen fader and the overlay
// camera (entry 1) and keeps the battle objects an encounter prepares. Lives in the field scene; main thread
// only.
class FieldEffectDirector : public MonoSingleton<FieldEffectDirector>, public EffectOwner {
public:
    // The effect names whose durations and roles the director knows (the prefabs' names in the data).
    static constexpr const char* kLongEntryName = "entry_boss";
    static constexpr const char* kShortEntryName = "entry_flash";
    static constexpr const char* kZoomEntryName = "entry_zoom";
    static constexpr const char* kFadeEntryName = "entry_fade";
    static constexpr const char* kPlainEntryName = "entry_swirl";
    // The transition every fixed (story) battle takes.
    static constexpr const char* kFixedTransitionName = kLongEntryName;
    static constexpr const char* kEndSessionLine = "FieldEffectDirector: the effect session ended";
    static constexpr const char* kReleasedLine =
        "FieldEffectDirector: an effect still held (state {}) as the field left the battle entry is released";
    // The music setting of channels 0 and 1 while an effect plays.
    static constexpr float kMusicAdjust = 0.2f;

    // The player, with this director as its owner.
    void Initialize();
    void Update() override;
    void OnDestroy() override;
    // True without a player; else the player's idle answer.
    bool IsIdle() const;

    // Plays the effect of the record (see the class comment); the context gives the actor an actor-copy
    // effect copies when useContext is set; the callback gets the effect. Unless keepMusic, music channels 0
    // and 1 get the adjustment. An empty name plays nothing; a name the registry lacks is its lookup error.
    void PlayEffect(EffectTarget* context, eng::Texture* texture, std::int32_t recordId, bool useContext,
                    bool keepMusic, const std::function<void(FieldEffect&)>& callback);
    // The held effect gets the target and the parent (its attach operation).
    void AttachTarget(EffectTarget* target);
    // The player gets the target it waits for.
    void SetTarget(EffectTarget* target);
    // Whether the player holds an effect that still waits for its target (states 1 and 2, no target).
    bool IsWaitingForTarget() const;
    // An effect still held (it never got its target, or what it waited for has gone) ends at once as if it
    // had finished, with one warning line naming the state it was in; false (and no line) when idle.
    bool ReleaseHeldEffect();
    // In state 2: the effect shown and the owner's shown notification; true. Otherwise false.
    bool TryFinish();
    // The transition is ready for the battle: no effect is on its way (nothing played, or it is past
    // showing), or it waits to show and is shown now (TryFinish); not while it starts.
    bool IsTransitionReady();

    // Makes and starts loading the encounter's battle objects and waits, frame by frame, while they load.
    void StartEncounterLoad(std::int32_t formationId, std::int32_t backgroundId);
    // Drops the prepared battle objects.
    void ClearPrepared();
    const std::shared_ptr<EncounterObjectLoader>& GetPrepared() const { return prepared_; }

    // The fixed log line, then the UI screen manager's effect object destroyed and its sort value reset.
    static void EndSession();
    // The prefab name of the record: its text 0, or the default for a missing record or an empty name.
    std::string GetEffectName(std::int32_t recordId) const;
    // The loaded prefab of the name in the effect group; null for an empty name or a prefab not loaded. A
    // name the registry lacks is a FileNotFoundException naming it.
    static eng::GameObject* GetEffectPrefab(const std::string& name);
    // Requests every effect record's prefab; whether the asset loader has them all.
    static void LoadAllEffects();
    static bool AreEffectsLoaded();
    // 1.0 for no record; 2.0 for the long entry, 1.1 for the short one, 1.0 otherwise.
    static float GetEffectDuration(const MasterRecord* record);
    static bool IsSpecialName(const std::string& name) { return name == kFixedTransitionName; }
    // For the zoom entry: target = source and value = factor x value; otherwise nothing.
    static void ApplyNamedScale(const MasterRecord* record, float factor, std::int32_t source,
                                std::int32_t& target, float& value);

    // EffectOwner: shown → the overlay camera, finished → it hides again, ready → the fader clears.
    void OnEffectShown() override { ShowOverlayCamera(); }
    void OnEffectFinished() override { HideOverlayCamera(); }
    void OnEffectReady() override { ClearFader(); }
    static void ShowOverlayCamera();
    static void HideOverlayCamera();
    static void ClearFader();

    FieldEffectPlayer* GetPlayer() const { return player_.get(); }
    // Where effect prefabs are made (scene data).
    eng::Ref<eng::Transform> parent;
    // The prefab a record without a name plays (FieldEffect::GetDefaultName unless a test changes it).
    std::string defaultName;

    std::string TypeName() const override { return "FieldEffectDirector"; }

private:
    std::shared_ptr<EncounterObjectLoader> prepared_;
    std::unique_ptr<FieldEffectPlayer> player_;
};

}  // namespace game

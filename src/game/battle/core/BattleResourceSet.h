#pragma once

namespace game {

class BattleAction;

// The effect assets of an action and the stage plays an action task makes with them (the actor's effect,
// the main effect of each hand, the kind's and the tail effect). The effect assets and the battle's playback
// object come with the visual effects: until then there is nothing to load, a play shows nothing and the
// playback is always idle, so every stage that waits for it goes on at once.
class BattleResourceSet {
public:
    // Starts loading the action's effect assets.
    void Prepare(const BattleAction& /*action*/) {}
    // Every load that was started has finished.
    bool AllLoaded() const { return true; }
    void PlayActorEffect() {}
    void PlayMainEffect() {}
    void PlaySecondEffect() {}
    void PlayKindEffect() {}
    void PlayTailEffect() {}
    // The formation test of a mirrored action; nothing is loaded, so never.
    static bool IsMirrored(const BattleAction& /*action*/) { return false; }
    // The battle's effect playback has nothing running.
    static bool IsPlaybackIdle() { return true; }
};

}  // namespace game

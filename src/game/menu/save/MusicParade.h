#pragma once

namespace game {

// What the music player asks of the walking parade beside its track list: started when the screen opens,
// stepped every frame after the track player, its scenery held while no music plays. The parade's controller
// implements it; a screen without one skips these steps. Main thread only.
class MusicParade {
public:
    virtual ~MusicParade() = default;

    virtual void Start() = 0;
    virtual void Update() = 0;
    // Whether the leader walks (the scenery moves only then).
    virtual bool IsLeaderWalking() const = 0;
    virtual void PauseScenery() = 0;
    // Lets the scenery move again, only while the leader walks.
    virtual void ResumeSceneryIfLeaderWalking() = 0;
};

// The scenery strip whose paused flag the track player and its rows set: held while nothing plays. The
// scenery scroller implements it. Main thread only.
class MusicScenery {
public:
    virtual ~MusicScenery() = default;

    virtual bool IsPaused() const = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace game

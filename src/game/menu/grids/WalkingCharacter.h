#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace game {
class ViewerSpriteSet;
}  // namespace game

namespace game::grids {

class PartyWalkScene;
class ScrollingBackdrop;

// What the walking scene's leader and walkers share: a pose set shown on an image through a frame list, a
// keyed state machine of routines, the walk animation on poses 8 and 9, and standing on pose 8 while the
// music is stopped. The scene steps each character from its own frame (the engine does not). Main thread
// only.
class WalkingCharacter : public eng::MonoBehaviour {
public:
    WalkingCharacter();
    ~WalkingCharacter() override;

    // A new state machine with the character's routines.
    virtual void BuildStates() = 0;
    // Enters the routine's state (building the states first when none are built).
    void StartRoutine(std::int32_t routine);
    // The current state; -1 for none.
    std::int32_t State() const;
    // Frames = the walking poses (8 and 9) of the set.
    void SetWalkFrames();
    // Sets the image to the frame list's entry at (frame counter modulo its length).
    void ShowFrame();

    ViewerSpriteSet* Set() const { return set_.get(); }
    void SetSpriteSet(std::unique_ptr<ViewerSpriteSet> set);
    // A copy of the set sharing nothing with it; null without a set.
    std::unique_ptr<ViewerSpriteSet> CopyOfSet() const;
    float X() const;
    float Y() const;
    void SetX(float x);
    void SetY(float y);

    eng::Ref<eng::Image> image;
    eng::Ref<ScrollingBackdrop> backdrop;
    // The scene the character walks in: whether the music plays, and the walkers it holds.
    eng::Ref<PartyWalkScene> scene;
    std::vector<eng::Ref<eng::Sprite>> frames;
    std::int32_t frameCounter = 1;
    float timer = 0.0f;

protected:
    bool Playing() const;
    float Delta() const;
    void ShowFirst();
    void PauseBackdrop(bool paused);
    // The walk animation: each time the timer reaches the frame time the next frame shows, raised on pose 9.
    void Animate(float frameTime);
    // A running routine's step when it goes on; false when the character must stand instead.
    bool RunState(bool goesOn);
    // Shows pose 8 unless the image already shows it; true when it changed. Nothing without a shown sprite.
    bool StandOnPoseEight();
    bool ShowsASprite() const;
    // One frame of the look-back turn: at each frame time the next frame shows, mirrored on the ticks the
    // rule names; after the fourth tick the character faces front (phase 3).
    void TurnStep(float frameTime, bool (*mirrored)(std::int32_t tick));

    // The routine's phase and its frame ticks.
    std::int32_t phase_ = 0;
    std::int32_t ticks_ = 0;

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::unique_ptr<ViewerSpriteSet> set_;
};

}  // namespace game::grids

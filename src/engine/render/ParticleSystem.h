#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

class Sprite;

// A particle effect on a game object. No particles are simulated: it carries the mesh its renderer draws
// each particle with (none for billboard particles) and its play state. A play runs `duration` seconds of
// engine time (for ever when it loops); a pause holds the time it has run.
class ParticleSystem final : public Component {
public:
    ParticleSystem() = default;

    Mesh* rendererMesh() const { return rendererMesh_.get(); }
    void set_rendererMesh(Mesh* value) { rendererMesh_ = value; }

    float duration = 5.0f;
    bool loop = true;

    // Starts from the beginning, or goes on from a pause.
    void Play();
    void Stop();
    void Pause();
    bool isPlaying() const;
    bool isPaused() const { return playing_ && paused_; }
    // Playing or paused.
    bool IsAlive() const { return isPlaying() || isPaused(); }

    // The sprites of its texture sheet by slot (none set: the material's texture); a slot outside the sheet
    // is ignored and answers none.
    static constexpr std::size_t kSheetSlots = 4;
    void SetSheetSprite(std::size_t slot, Sprite* sprite);
    Sprite* GetSheetSprite(std::size_t slot) const;

    std::string TypeName() const override { return "ParticleSystem"; }

private:
    float Elapsed() const;

    Ref<Mesh> rendererMesh_;
    std::array<Ref<Sprite>, kSheetSlots> sheetSprites_;
    bool playing_ = false;
    bool paused_ = false;
    float startTime_ = 0.0f;
    float pausedElapsed_ = 0.0f;
};

}  // namespace eng

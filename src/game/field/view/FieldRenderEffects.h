#pragma once

namespace game {

// The field's render effects, advanced every walking frame; so far only its life cycle. The idle indicator
// timing and the effects come with the field's render effects.
class FieldRenderEffects {
public:
    void Update() { ++frames_; }
    void Dispose() { disposed_ = true; }
    int GetFrameCount() const { return frames_; }
    bool IsDisposed() const { return disposed_; }

private:
    int frames_ = 0;
    bool disposed_ = false;
};

}  // namespace game

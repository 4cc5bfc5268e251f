#pragma once

#include <map>
#include <string>
#include <vector>

namespace eng {
class Sprite;
}

namespace game {

// A unit view's sprite set with the clip it plays: the set is the unit's sprites by part name (the spawner
// builds it from the loaded parts of the unit's sprite group; a part the group lacks is null), the clip is
// known by name and runs on the view's clock. Handing over a new set keeps a playing clip: it is started
// again on the new set at the time it had reached. Main thread only.
class UnitSpriteAnimation {
public:
    using SpriteSet = std::map<std::string, eng::Sprite*>;

    // The new set; a clip that was playing restarts on it at its time.
    void SetSpriteSet(SpriteSet set);
    const SpriteSet& GetSpriteSet() const { return set_; }
    // The sprite of the part, null when the set lacks it.
    eng::Sprite* GetPart(const std::string& name) const;
    // How many sets were handed over (a test of the rebuild).
    int GetSetCount() const { return setCount_; }

    // Starts the clip from its beginning; the empty name is the clip of a view that plays none.
    void Play(const std::string& clip);
    void Stop();
    void Advance(float seconds);
    bool IsPlaying() const { return playing_; }
    const std::string& GetClipName() const { return clip_; }
    float GetTime() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }

private:
    SpriteSet set_;
    std::string clip_;
    float time_ = 0.0f;
    bool playing_ = false;
    int setCount_ = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Plays a list of message texts as a text sequence over every scene (TextSequenceOverlay): the keys' texts
// (variables substituted) in list order, with the colour and the three timings. A show while a sequence runs
// is ignored. One lazily created instance; the overlay missing from the UI scene is the null-reference
// error. Main thread only.
class CaptionPresenter {
public:
    static CaptionPresenter& Instance();

    void ShowCaptions(const std::vector<std::string>& keys, std::int32_t packedColor, float fadeInSeconds,
                      float fadeOutSeconds, float holdSeconds);
    void Close();
    bool IsBusy() const;
    bool IsFinished() const;
};

}  // namespace game

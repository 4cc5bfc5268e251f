#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
struct Color;
class Text;
}  // namespace eng

namespace game {

// A play time as minutes and seconds, in separate labels and in one combined label. Each label is written
// only when present. Main thread only.
class PlayTimeText : public eng::MonoBehaviour {
public:
    // Between minutes and seconds in the combined label.
    static constexpr const char* kSeparator = ":";

    // Whole minutes and the whole seconds left over: 125.9 s is 2 and 5.
    void SetTime(float seconds);
    // The format of the track number and of both time parts.
    static std::string FormatNumber(int value);
    // The colour on the four labels, each only when present.
    void SetColor(const eng::Color& colour) const;

    // Prefab settings. The separator label's text is static; only its colour changes.
    eng::Ref<eng::Text> minutesLabel;
    eng::Ref<eng::Text> separatorLabel;
    eng::Ref<eng::Text> secondsLabel;
    eng::Ref<eng::Text> combinedLabel;

    std::string TypeName() const override { return "PlayTimeText"; }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The time line of a save slot or the status screen: three captions with their values (the hours and minutes
// of an "h:mm" text in the first two), a counter, and in build variant 6 a note.
class PlayTimePanel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> panelRoot;
    eng::Ref<eng::Text> captionA, valueA, captionB, valueB, captionC, valueC;
    eng::Ref<eng::Text> noteLabel, counterText;
    eng::Ref<eng::Component> noteIcon;
    eng::Ref<eng::GameObject> noteObject;

    void Reset();
    void ShowDefaultCaptions();
    void ShowCaptionsAB();
    void ShowCaptionC();
    // The parts before and after the first ':' into the first two values; a text without one goes whole into
    // the first and empties the second.
    void SetSplitText(const std::string& text);
    void SetValueColour(std::uint32_t packedColour);
    void SetCounterText(const std::string& text);
    void SetValueCText(const std::string& text);
    void ShowRoot();
    static bool ColourEquals(const eng::Color& colour, std::uint32_t packedColour);

    std::string TypeName() const override { return "PlayTimePanel"; }
};

}  // namespace game

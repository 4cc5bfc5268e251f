#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class PlayTimeDisplay;
struct MusicTrackInfo;

// The visible parts of one music track row: its number and title, the play time, the playing and stopped
// icons, the clickable button and a marker. Main thread only.
class MusicTrackRowView : public eng::MonoBehaviour {
public:
    // Number and title labels, the time display stopped at the track's duration (when there is one), the
    // stopped icon.
    void Setup(std::int32_t number, const MusicTrackInfo& info);
    // The packed colour on the title and number labels and, when the time display has its text, on its
    // minutes, separator, seconds and combined labels.
    void SetTextColor(std::uint32_t packed);
    // Only when both icons are there: the playing icon shown while playing, the stopped one otherwise.
    void SetPlaying(bool playing);
    void SetMarkerVisible(bool visible);

    // Prefab settings.
    eng::Ref<eng::Component> playIcon;
    eng::Ref<eng::Component> stopIcon;
    eng::Ref<eng::Text> numberLabel;
    eng::Ref<eng::Text> titleLabel;
    eng::Ref<eng::Button> button;
    eng::Ref<PlayTimeDisplay> timeDisplay;
    eng::Ref<eng::GameObject> marker;

    std::string TypeName() const override { return "MusicTrackRowView"; }
};

}  // namespace game

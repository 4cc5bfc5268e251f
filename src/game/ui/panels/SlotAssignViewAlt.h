#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class KeyGuideEntry;

// The panel of the lighter slot-assignment screens: the chosen candidate's name, two frames, a caption, a
// cover and one key-guide entry. Every part may be missing. Main thread only.
class SlotAssignViewAlt : public eng::MonoBehaviour {
public:
    // The guide entry's text (place 592) and the caption's (place 41).
    static constexpr std::int32_t kGuidePlace = 592;
    static constexpr std::int32_t kCaptionPlace = 41;

    // Prefab settings.
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::GameObject> frame;
    eng::Ref<eng::GameObject> secondFrame;
    eng::Ref<KeyGuideEntry> guide;
    eng::Ref<eng::GameObject> cover;
    eng::Ref<eng::Text> captionLabel;

    // The name emptied in the normal colour, the caption reset.
    void Clear();
    // Clear; the guide entry laid out anew (hidden in the registry, then the Option1 key with place 592) and
    // hidden; the cover hidden; the caption's text place 41.
    void ClearWithGuide();
    // The name and the frame shown.
    void Show();
    void SetGuideShown(bool shown);
    void SetFrameShown(bool shown);
    void SetSecondFrameShown(bool shown);

    std::string TypeName() const override { return "SlotAssignViewAlt"; }
};

}  // namespace game

#pragma once

#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game::grids {

// The music player's information panel: two captions, a play and a stop indicator and four decoration
// parts. Main thread only.
class MusicInfoPanel : public eng::MonoBehaviour {
public:
    // Decorations shown, the captions' texts (messages 158 and 493), stopped.
    void Show();
    void SetPlaying(bool playing);
    void SetPartsVisible(bool visible);

    eng::Ref<eng::Text> firstCaption;
    eng::Ref<eng::Text> secondCaption;
    eng::Ref<eng::GameObject> stopIndicator;
    eng::Ref<eng::GameObject> playIndicator;
    std::array<eng::Ref<eng::GameObject>, 4> parts;

    std::string TypeName() const override { return "MusicInfoPanel"; }
};

}  // namespace game::grids

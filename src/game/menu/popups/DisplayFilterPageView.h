#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

// The display filter page's texts, buttons and the two preview images with their sprites, two per build
// variant. Main thread only.
class DisplayFilterPageView : public eng::MonoBehaviour {
public:
    static constexpr const char* kFirstLabelKey = "menu.text.334";
    static constexpr const char* kSecondLabelKey = "options.change.note";

    // Prefab settings.
    eng::Ref<eng::Text> firstLabel;
    eng::Ref<eng::Text> secondLabel;
    eng::Ref<LabeledButton> decideButton;
    eng::Ref<LabeledButton> backButton;
    eng::Ref<eng::Image> firstPreview;
    eng::Ref<eng::Image> secondPreview;
    std::vector<eng::Ref<eng::Sprite>> previewSprites;

    // Both labels emptied and hidden in the normal colour, both images hidden.
    void Reset();
    void ShowTexts();
    void ShowImages();
    void Initialize();
    // The sprite at the position; none beyond the list.
    eng::Sprite* PreviewSprite(std::int32_t position) const;

    std::string TypeName() const override { return "DisplayFilterPageView"; }
};

}  // namespace game

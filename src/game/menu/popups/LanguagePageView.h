#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

// The language page's texts: two labels, the decide and back buttons with their captions, and the parent of
// the page's cursor. Main thread only.
class LanguagePageView : public eng::MonoBehaviour {
public:
    static constexpr const char* kFirstLabelKey = "options.language";
    static constexpr const char* kSecondLabelKey = "options.change.note";
    static constexpr const char* kDecideKey = "options.apply";
    // Also the display filter page's back caption.
    static constexpr const char* kBackKey = "menu.back";

    // Prefab settings.
    eng::Ref<eng::Text> firstLabel;
    eng::Ref<eng::Text> secondLabel;
    eng::Ref<LabeledButton> decideButton;
    eng::Ref<LabeledButton> backButton;
    eng::Ref<eng::GameObject> cursorParent;

    // Both labels shown in the normal colour with their texts, both captions set.
    void Initialize();

    std::string TypeName() const override { return "LanguagePageView"; }

protected:
    void Start() override { Initialize(); }
};

}  // namespace game

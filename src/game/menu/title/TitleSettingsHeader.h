#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The header of the title's settings window: one tab object per tab (language, display, key configuration)
// and the caption that names what the window shows. Missing parts are skipped.
class TitleSettingsHeader : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> languageTab;
    eng::Ref<eng::GameObject> displayTab;
    eng::Ref<eng::GameObject> keyConfigTab;
    eng::Ref<eng::Text> caption;
    // Where the window's value cursor is made.
    eng::Ref<eng::GameObject> cursorAnchor;

    // The caption emptied, in the normal text colour and hidden; all three tabs hidden.
    void Reset();
    // Reset, then the caption shown.
    void Initialize();
    void SetLanguageTabShown(bool shown);
    void SetDisplayTabShown(bool shown);
    void SetKeyConfigTabShown(bool shown);
    void SetCaption(const std::string& text);

    std::string TypeName() const override { return "TitleSettingsHeader"; }
};

}  // namespace game

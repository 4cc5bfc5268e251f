#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/menu/party/PartyStatusViewPlain.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

// The label panel a character menu places beside its lists: a status block whose show brings up its body,
// its two icons and its four caption groups (HP, MP, the first value and the capped value, with their fixed
// captions), and whose hide clears the block, the icons, the mark and the note. The screens write the
// values. Missing parts are skipped. Main thread only.
class DetailLabelPanel : public PartyStatusViewPlain {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> body;
    eng::Ref<eng::Image> iconA;
    eng::Ref<eng::Image> iconB;
    eng::Ref<eng::GameObject> markObject;
    eng::Ref<eng::Text> noteText;

    // The block cleared, both icons' objects and the mark hidden, the note emptied and hidden.
    void Hide();
    // The body and both icons' objects shown, then the four caption groups with their captions.
    void Show();

    std::string TypeName() const override { return "DetailLabelPanel"; }
};

}  // namespace game

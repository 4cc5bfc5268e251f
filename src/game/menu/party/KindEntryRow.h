#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/party/StatefulListController.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class IconLabelView;
class OwnedCharacter;

// One entry an option brings on the option page: the entry's name, its progress value, the value the
// option's source row gives it, the complete mark (the progress has reached the hub's minimum value), the
// cursor's anchor and a click button. Every part may be missing. Main thread only.
class KindEntryRow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Text> countText;
    // The captions of the progress value, of the count and of the row's third part.
    eng::Ref<eng::Text> valueCaption;
    eng::Ref<eng::Text> countCaption;
    eng::Ref<eng::Text> extraCaption;
    eng::Ref<eng::GameObject> completeMark;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::Button> button;

    void SetData(const OwnedCharacter* character, const EntryWithValue& element);
    // Name cleared, texts emptied in the normal colour (the captions given their texts) and shown, the
    // complete mark hidden.
    void Reset();
    // The name in the highlight colour, else the normal one.
    void SetHighlighted(bool on);

    const EntryWithValue& element() const { return element_; }
    bool highlighted() const { return highlighted_; }

    std::string TypeName() const override { return "KindEntryRow"; }

private:
    EntryWithValue element_;
    bool highlighted_ = false;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class KeyGuideEntry;
}

namespace game::options {

class InputGlyphLabel;

// One row of the key configuration's lists and view pages: for one input action, the caption, the bound key
// or button shown in the column of its device (17 the pad, 18 the keyboard), and up to several description
// texts. A row of kind 19 resets the device's bindings, a row of kind 20 opens the device's view page; a
// mouse row (mouseRow) rebinds a mouse button on the keyboard list. The value cells show the binding's name
// as text (the key's name or the pad button's glyph name) and, where the row has them, as glyphs. Main thread
// only.
class KeyConfigRow : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kOrdinary = 0;
    static constexpr std::int32_t kResetRow = 19;
    static constexpr std::int32_t kViewRow = 20;
    static constexpr std::int32_t kPadColumn = 17;
    static constexpr std::int32_t kKeyColumn = 18;

    // Prefab settings. The three anchors are where the panel's cursors sit (A the list cursor, B the capture
    // cursor, C the value cursor); missing anchors fall back to the row itself.
    eng::Ref<eng::GameObject> anchorA;
    eng::Ref<eng::GameObject> anchorB;
    eng::Ref<eng::GameObject> anchorC;
    // The first text is the caption.
    std::vector<eng::Ref<eng::Text>> texts;
    std::vector<eng::Ref<eng::Text>> descriptionTexts;
    eng::Ref<eng::GameObject> padCell;
    eng::Ref<eng::GameObject> keyCell;
    eng::Ref<eng::Text> padValue;
    eng::Ref<eng::Text> keyValue;
    eng::Ref<eng::GameObject> bindingFrame;
    // The glyphs of the binding in each column, and the row's guide item (hidden when cleared); optional.
    eng::Ref<InputGlyphLabel> padGlyph;
    eng::Ref<InputGlyphLabel> keyGlyph;
    eng::Ref<KeyGuideEntry> guideEntry;
    std::int32_t rowKind = kOrdinary;
    bool mouseRow = false;
    // The row's place in its list (set by the panel).
    std::int32_t position = 0;

    // Builds a row in code with a caption, two description texts and both value cells, each cell with its
    // input glyph label (the pad's with its D-pad picture).
    static KeyConfigRow* Create(eng::GameObject* parent, const std::string& name, std::int32_t kind,
                                bool mouse);

    // Stores the action, takes the first key as the label when none is set, shows the column of the device
    // with the action's binding and one text per key.
    void SetBinding(std::int32_t deviceType, std::int32_t actionSlot, bool noHighlight,
                    const std::vector<std::int32_t>& keys);
    // Every description text emptied and hidden, then filled in order with the keys' texts.
    void SetDescriptionTexts(const std::vector<std::int32_t>& keys);
    // An ordinary row shows its binding frame; a special row hides it and the device's cell and shows its
    // caption (19 place 344; 20 place 345 on the pad and 352 on the keyboard).
    void SetMode(std::int32_t deviceType);
    void SetRowKindText(std::int32_t kind);
    void SetColumn(std::int32_t column);
    void SetHighlighted(bool highlighted);
    // Texts reset and hidden, both value cells emptied.
    void Clear();

    eng::GameObject* GetTextA() const;
    eng::GameObject* GetTextB() const;
    eng::GameObject* GetTextC() const;
    std::int32_t labelPlace() const { return labelPlace_; }
    void set_labelPlace(std::int32_t place) { labelPlace_ = place; }
    std::int32_t actionSlot() const { return actionSlot_; }
    bool highlighted() const { return highlighted_; }
    std::string CaptionText() const;
    std::string ValueText(std::int32_t deviceType) const;

    std::string TypeName() const override { return "options::KeyConfigRow"; }

private:
    void SetCaption(const std::string& text);
    static std::string BindingText(std::int32_t deviceType, std::int32_t actionSlot, bool mouse);

    std::int32_t labelPlace_ = 0;
    std::int32_t actionSlot_ = 0;
    bool highlighted_ = false;
};

}  // namespace game::options

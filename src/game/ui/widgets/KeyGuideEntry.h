#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/system/input/MessageRequest.h"

namespace eng {
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace game {

class DpadGlyphView;
class InputAction;

// The visual parts of one button-guide item. Each icon sits in a frame object (its parent), which is what is
// shown or hidden; key-name label i belongs to icon i.
class KeyGuideEntryView : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::Image>> icons;
    std::vector<eng::Ref<eng::Text>> keyNames;
    eng::Ref<eng::Text> mainLabel;
    eng::Ref<eng::Text> subLabel;
    eng::Ref<eng::Text> separator;

    // Every icon frame hidden; every label hidden, emptied and given its default colour.
    void Reset();
    // Reset, then the default separator text, and the main and key-name labels shown again (empty). Throws
    // NullReferenceException when the main label is missing.
    void Clear();
    void SetKeyTextColors(std::uint32_t packed);
    void SetTextColors(std::uint32_t packed);

    std::string TypeName() const override { return "KeyGuideEntryView"; }
};

// One item of a button-guide strip: the glyphs of the request's keys (key caps with their names on the
// keyboard, the pad's glyphs on the pad, one shared D-pad glyph for keys on the D-pad), a separator between
// keys, the main text and an optional second text. It keeps the last request so that a device switch can lay
// it out again (through the guide registry). Main thread only.
class KeyGuideEntry : public KeyGuideTarget {
public:
    // The texts between two keys: the usual one and the one a caller asks for with Show's flag.
    static constexpr const char* kDefaultSeparator = "/";
    static constexpr const char* kAlternativeSeparator = "~";
    // The asset group of the key glyph sprites.
    static constexpr const char* kKeyIconGroup = "ui_glyph";

    eng::Ref<KeyGuideEntryView> view;
    eng::Ref<DpadGlyphView> dpadGlyph;

    // Ignored until the message tables exist; otherwise keeps the request and lays it out.
    void Show(const MessageRequest& request, bool alternativeSeparator);
    // Blanks the item and empties its text key; with `registerEntry` the guide registry keeps the entry.
    void Hide(bool registerEntry);
    // Lays the stored request out again, with the default separator.
    void Relayout();
    void RelayoutGuide() override { Relayout(); }
    void Layout(const std::string& textKey, const std::optional<std::string>& subTextKey,
                const std::vector<const InputAction*>& keys, bool alternativeSeparator);

    // The key glyph sprite of the action for the pad type (0: keyboard; with preferPointer the cap of its
    // mouse binding); null for a null action or a glyph with no loaded sprite.
    static eng::Sprite* LoadKeyIcon(int padType, const InputAction* action, bool preferPointer = false);
    // The device in use is the pad.
    static bool IsGamepadActive();

    void SetTextColor(std::uint32_t packed);
    void SetKeyTextColor(std::uint32_t packed);
    // Throws ArgumentOutOfRangeException for an index past the icons.
    void SetIconColor(const eng::Color& colour, int index);

    const std::string& textKey() const { return textKey_; }
    const std::optional<std::string>& subTextKey() const { return subTextKey_; }
    bool plainDpad() const { return plainDpad_; }
    const std::vector<const InputAction*>& keys() const { return keys_; }

    std::string TypeName() const override { return "KeyGuideEntry"; }

private:
    std::string textKey_;
    std::optional<std::string> subTextKey_;
    std::vector<const InputAction*> keys_;
    bool plainDpad_ = false;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace game::options {

// The parts of an input glyph label: the glyph images of the first and the second action (each inside a
// frame object, its parent, shown and hidden with it), the key-name texts over them, the caption and the mark
// between two glyphs. Main thread only.
class InputGlyphView : public eng::MonoBehaviour {
public:
    static constexpr const char* kJoinMark = "+";

    eng::Ref<eng::Image> firstImage;
    eng::Ref<eng::Image> secondImage;
    std::vector<eng::Ref<eng::Image>> images;
    std::vector<eng::Ref<eng::Text>> keyNameTexts;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Text> joinMark;

    // ResetTexts, the join mark's text again, the caption and the key names shown.
    void Reset();
    // Every image frame hidden; key names hidden, emptied, in the key-name colour; caption and mark emptied
    // in the normal colour.
    void ResetTexts();
    void SetFirstGlyphShown(bool shown);
    void SetSecondGlyphShown(bool shown);
    void SetFirstGlyphSprite(eng::Sprite* sprite);
    void SetSecondGlyphSprite(eng::Sprite* sprite);
    void SetCaption(const std::string& text);
    void SetJoinMarkShown(bool shown);

    std::string TypeName() const override { return "options::InputGlyphView"; }
};

}  // namespace game::options

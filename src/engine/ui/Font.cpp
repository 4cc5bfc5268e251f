#include "engine/ui/Font.h"

#include "engine/core/Engine.h"

namespace eng {

Font* Font::Create(std::string name, int fontSize, float lineHeight) {
    auto* font = new Font();
    Engine::Current().Register(font);
    font->set_name(std::move(name));
    font->fontSize_ = fontSize;
    font->lineHeight_ = lineHeight;
    return font;
}

}  // namespace eng

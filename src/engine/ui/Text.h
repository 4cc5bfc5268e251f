#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

// A UI label. Text measurement is added when the message window needs it.
class Text final : public Graphic {
public:
    Text() = default;
    const std::string& text() const { return text_; }
    void set_text(std::string value) { text_ = std::move(value); }
    int fontSize() const { return fontSize_; }
    void set_fontSize(int value) { fontSize_ = value; }
    std::string TypeName() const override { return "Text"; }

private:
    std::string text_;
    int fontSize_ = 14;
};

}  // namespace eng

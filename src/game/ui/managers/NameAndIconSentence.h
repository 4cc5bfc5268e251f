#pragma once

#include <string>

namespace eng {
class Text;
}

namespace game {

class IconLabelView;

// A sentence with a name and an item's text (with its inline icon) styled apart from the plain parts: the
// template's "[name]" goes into the name label, "[icon]" into the icon-label view, the plain parts into up to
// three labels, all placed in template order.
class NameAndIconSentence {
public:
    static constexpr const char* kTemplate = "sentence.name_icon";
    static constexpr const char* kAlternateTemplate = "sentence.name_icon_alt";
    static constexpr const char* kNameTag = "[name]";
    static constexpr const char* kIconTag = "[icon]";
    static constexpr const char* kVariableA = "sentence_name";
    static constexpr const char* kVariableB = "sentence_item";

    NameAndIconSentence() = delete;

    // Nothing without the message table.
    static void Compose(IconLabelView* iconView, eng::Text* nameLabel, eng::Text* label1, eng::Text* label2,
                        eng::Text* label3, const std::string& nameText, const std::string& iconText,
                        bool alternate);
};

}  // namespace game

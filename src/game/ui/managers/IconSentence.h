#pragma once

#include <string>

namespace eng {
class Text;
}

namespace game {

class IconLabelView;

// Sentences with one or two items' texts (with their inline icons) styled apart from the plain parts:
// "[icon]" of the one-item template, "[item1]" and "[item2]" of the two-item one go into icon-label views,
// the plain parts into up to three labels, all placed in template order; and a label that shows a message
// with a value.
class IconSentence {
public:
    static constexpr const char* kOneTemplate = "sentence.one_icon";
    static constexpr const char* kTwoTemplate = "sentence.two_icons";
    static constexpr const char* kValueTemplate = "sentence.value";
    static constexpr const char* kIconTag = "[icon]";
    static constexpr const char* kFirstTag = "[item1]";
    static constexpr const char* kSecondTag = "[item2]";
    static constexpr const char* kVariableB = "sentence_item";
    static constexpr const char* kVariableC = "sentence_first";
    static constexpr const char* kVariableD = "sentence_second";
    static constexpr const char* kVariableE = "sentence_value";

    IconSentence() = delete;

    static void ComposeTwo(IconLabelView* viewA, IconLabelView* viewB, eng::Text* label1, eng::Text* label2,
                           eng::Text* label3, const std::string& textA, const std::string& textB);
    static void ComposeOne(IconLabelView* view, eng::Text* label1, eng::Text* label2, eng::Text* label3,
                           const std::string& text);
    // The value template's message on the label, the value in place of its variable.
    static void SetVariableText(eng::Text* label, const std::string& value);
};

}  // namespace game

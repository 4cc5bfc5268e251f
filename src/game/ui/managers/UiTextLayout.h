#pragma once

#include <string>

namespace eng {
class Text;
}

namespace game {

class IconLabelView;

// The pointer popups' texts laid out by a layout message: the message's tags ("[name]" of the item header,
// "[title]" and "[message]" of the popup) say where the icon-label texts go, and its plain parts fill the
// layout labels in turn, every part placed in the message's order by sibling index; so each language orders
// a header or a question its own way. Also a label showing the value message with its variable filled.
// Main thread only.
class UiTextLayout {
public:
    static constexpr const char* kItemHeaderLayout = "layout.item_header";
    static constexpr const char* kPopupLayout = "layout.popup";
    static constexpr const char* kValueMessage = "layout.value";
    static constexpr const char* kNameTag = "[name]";
    static constexpr const char* kTitleTag = "[title]";
    static constexpr const char* kMessageTag = "[message]";
    static constexpr const char* kValueVariable = "layout_value";

    UiTextLayout() = delete;

    // The item header's parts in its layout message's order, the name (with its icon) into the icon label.
    static void ArrangeItemHeader(IconLabelView* nameView, eng::Text* label1, eng::Text* label2,
                                  eng::Text* third, const std::string& name);
    // The popup's parts in its layout message's order, the title and the message into their icon labels.
    static void ArrangePopupTexts(IconLabelView* titleView, IconLabelView* messageView, eng::Text* label1,
                                  eng::Text* label2, eng::Text* label3, const std::string& title,
                                  const std::string& message);
    // The value message on the label, the text in place of its variable.
    static void SetValueText(eng::Text* label, const std::string& text);
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game::owned {

// The help window of a menu screen: a help text shown with its frame only when it is not empty, a root
// object, two header variants and a caption. A pinned text stays until a forced text replaces it. Main
// thread only.
class MenuHelpWindow : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> helpText;
    eng::Ref<eng::GameObject> frame;
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> firstHeader;
    eng::Ref<eng::GameObject> secondHeader;
    eng::Ref<eng::Text> caption;

    // Every part hidden and cleared, the caption set, the help text empty and unpinned.
    void Initialize();
    // Ignored while a text is pinned unless forced; unpins. With format, the message variables are filled
    // in. The frame shows only for a text that is not empty.
    void SetText(const std::string& text, bool format, bool force);
    // A forced text that stays until the next forced one.
    void SetPinnedText(const std::string& text, bool format);
    void ShowRoot(bool shown);
    // The first header variant shown and the second hidden, or the other way round.
    void ShowFirstHeader(bool first);

    const std::string& text() const { return text_; }
    bool pinned() const { return pinned_; }

    std::string TypeName() const override { return "owned::MenuHelpWindow"; }

private:
    std::string text_;
    bool pinned_ = false;
};

}  // namespace game::owned

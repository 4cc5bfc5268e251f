#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
}

namespace game {

// The box under an item list that explains the selected entry: a text with a placeholder shown while it is
// empty, a heading, and a lock that keeps a text against later unforced updates. Main thread only.
class DescriptionBoxView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> textLabel;
    eng::Ref<eng::GameObject> placeholder;
    eng::Ref<eng::GameObject> extraA;
    eng::Ref<eng::GameObject> extraB;
    eng::Ref<eng::Text> headingLabel;

    // The text hidden, empty and normal; placeholder and extras hidden; the heading text set.
    void Reset();
    // Reset, the text shown and empty, unlocked, the placeholder shown.
    void Clear();
    // Ignored while locked unless forced; else unlocks and shows the text (wrapped to the label when asked),
    // the placeholder shown exactly when the text is empty.
    void SetText(const std::string& text, bool wrap, bool force);
    // A forced SetText that then locks the box.
    void SetTextLocked(const std::string& text, bool wrap);
    // Unlocks and shows the text unwrapped.
    void ShowText(const std::string& text);
    // The text emptied; the placeholder and the lock as they are.
    void ClearText();

    bool locked() const { return locked_; }

    std::string TypeName() const override { return "DescriptionBoxView"; }

private:
    void ShowWithPlaceholder(const std::string& text);

    bool locked_ = false;
};

}  // namespace game

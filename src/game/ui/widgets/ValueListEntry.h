#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The visual parts of a ValueListEntry: the object a menu cursor follows, two further parts the placing
// screen gives a meaning, and the caption label.
class ValueListEntryView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> anchor;
    eng::Ref<eng::GameObject> partA;
    eng::Ref<eng::GameObject> partB;
    eng::Ref<eng::Text> caption;

    // Clear, then the anchor and the caption's object shown again.
    void Reset();
    // The anchor hidden, the caption hidden and emptied in the normal colour.
    void Clear();
    void SetText(const std::string& text);

    std::string TypeName() const override { return "ValueListEntryView"; }
};

// One option row of a menu list: a caption, a number its owner attaches (a command id, say), the selected
// flag of the row under the cursor and the enabled flag. A new entry is disabled, and a disabled entry takes
// no selection: its owner enables it first. Colours: 0 normal, 2 selected, 4 disabled. Main thread only.
class ValueListEntry : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Object> attachment;
    eng::Ref<ValueListEntryView> view;

    // Value 0, empty caption, the view reset.
    void Reset();
    // Ignored (not even stored) while disabled; otherwise stored and the caption coloured 2 or 0.
    void SetSelected(bool selected);
    // Stored; the caption coloured 0 or 4 (the selected colour is not put back).
    void SetEnabled(bool enabled);
    // The caption label and the stored caption.
    void SetText(const std::string& text);
    // The caption label shows the message of the alias key; the stored caption stays.
    void SetTextByKey(const std::string& aliasKey);

    std::int32_t value() const { return value_; }
    void set_value(std::int32_t value) { value_ = value; }
    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption) { caption_ = std::move(caption); }
    bool selected() const { return selected_; }
    bool isEnabled() const { return enabled_; }
    // Stores the flag only, without recolouring.
    void set_isEnabled(bool enabled) { enabled_ = enabled; }

    eng::GameObject* anchor() const;
    eng::GameObject* partA() const;
    eng::GameObject* partB() const;
    eng::Text* captionLabel() const;

    std::string TypeName() const override { return "ValueListEntry"; }

private:
    std::int32_t value_ = 0;
    std::string caption_;
    bool selected_ = false;
    bool enabled_ = false;
};

// The parts of a page counter: four decorations shown and hidden as a whole, the current and total page
// labels and the separator between them.
class PageCounterView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Component> partA;
    eng::Ref<eng::Component> partB;
    eng::Ref<eng::Component> partC;
    eng::Ref<eng::Component> partD;
    eng::Ref<eng::Text> current;
    eng::Ref<eng::Text> total;
    eng::Ref<eng::Text> separator;

    // Clear, then everything shown again and the separator's text set.
    void Reset();
    // Everything hidden, the three labels empty in the normal colour.
    void Clear();
    void ShowSeparator();
    void SetPageNumbers(std::int32_t currentPage, std::int32_t totalPages);

    std::string TypeName() const override { return "PageCounterView"; }
};

// The page counter of a paged list ("1 / 2").
class PageCounterPanel : public eng::MonoBehaviour {
public:
    eng::Ref<PageCounterView> view;

    void Reset();
    void SetPageNumbers(std::int32_t currentPage, std::int32_t totalPages);

    std::string TypeName() const override { return "PageCounterPanel"; }
};

}  // namespace game

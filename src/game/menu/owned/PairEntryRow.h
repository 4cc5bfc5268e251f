#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game::owned {

// What one entry of a member pair panel shows: its kind (2 the member's own text, 1 the text taken from the
// member's record) and the text it starts with.
struct PairEntryData {
    std::int32_t kind = 0;
    std::string text;
};

// One entry of a member pair panel: a label under a caption, the label in the highlight colour while the
// grid's cursor is on it, and the button a click goes through. Main thread only.
class PairEntryRow : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kRecordEntry = 1;
    static constexpr std::int32_t kTextEntry = 2;

    // Prefab settings; each may be missing (the row's own object stands in for a missing object).
    eng::Ref<eng::GameObject> object;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Button> clickTarget;
    // Set by the grid: the member the entry belongs to, and the row index its click target holds.
    std::int32_t member = 0;
    std::int32_t clickIndex = 0;

    // Not highlighted; the label shows the entry's text in the normal colour under an empty caption.
    void SetData(const PairEntryData& data);
    // Hidden, with an empty label in the normal colour and an empty caption in the caption colour.
    void Reset();
    // Nothing when unchanged; otherwise the label's colour and the flag.
    void SetHighlighted(bool highlighted);
    // The label's colour alone: the flag stays.
    void SetLabelColor(bool highlighted);
    void SetLabelText(const std::string& text);
    void SetCaptionText(const std::string& text);
    void ShowLabel(bool shown);
    void ShowCaption(bool shown);
    // Shows or hides the entry's object.
    void SetShown(bool shown);

    const PairEntryData& data() const { return data_; }
    bool highlighted() const { return highlighted_; }
    eng::GameObject* entryObject() const;

    std::string TypeName() const override { return "owned::PairEntryRow"; }

private:
    void Blank();

    PairEntryData data_;
    bool highlighted_ = false;
};

}  // namespace game::owned

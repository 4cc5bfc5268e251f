#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class GaugeView;
class IconLabelView;
class IdPairRecord;
class OwnedCharacter;
class OwnedItem;
}  // namespace game

namespace game::lists {

// The parts of one row of the party and character list screens: a name with its icon, a caption with a
// value, a count with its prefix and a progress label. Missing parts are skipped.
class RecordProgressRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> firstPart;
    eng::Ref<IconLabelView> namePart;
    eng::Ref<eng::GameObject> secondPart;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::Text> valueLabel;
    eng::Ref<eng::Text> progressLabel;
    eng::Ref<eng::Text> countLabel;
    eng::Ref<eng::Text> countPrefixLabel;

    // The name cleared; the caption (its fixed text) and the value emptied; the progress, count and prefix
    // hidden and emptied; the prefix given its fixed text.
    void Reset();
    // Reset, then the name and the progress label shown.
    void ResetAndShow();
    // Writes the name (markup removed) only when it differs from the one written last.
    void SetName(const std::string& text);
    // The name, value, count and prefix in the colour; the icon grey for the disabled colour.
    void SetColors(std::uint32_t packed);
    void SetValueText(const std::string& text);
    // The caption and the value together.
    void SetCaptionVisible(bool visible);
    void SetNameVisible(bool visible);

    const std::string& shownName() const { return shownName_; }

    std::string TypeName() const override { return "RecordProgressRowView"; }

private:
    std::string shownName_;
};

// A row of the party and character list screens showing an entry (its name, its value as the variant shows
// it, its count while in progress) or an owned item (its name), coloured by highlight and enabled state.
class RecordProgressRow : public eng::MonoBehaviour {
public:
    eng::Ref<RecordProgressRowView> view;
    eng::Ref<GaugeView> gauge;
    bool enabled = true;

    void Reset();
    // Stores the entry; for an entry: its name, the caption and value shown when `showValue`, the value as
    // the variant shows it to the character, and the count with its prefix only while the count is above 0
    // and below the count limit. A null entry changes nothing else.
    void SetEntry(std::shared_ptr<IdPairRecord> entry, const OwnedCharacter* character, bool showValue);
    // Stores the item; for an item: its name, the caption and value hidden.
    void SetItem(std::shared_ptr<OwnedItem> item);
    // The fixed name of an empty entry.
    void ShowFixedName();
    // Highlight or normal colour while enabled, the disabled colour whenever not.
    void SetHighlighted(bool on);
    void SetColors(std::uint32_t packed);
    // The level the entry's count reaches on the main curve in the progress label, and the gauge filled by
    // the part of that level covered. A null entry changes nothing.
    void ShowProgress(const IdPairRecord* entry);
    void SetGauge(float fraction);
    void SetProgressText(const std::string& text);
    void SetCaptionVisible(bool visible);
    // The name and the gauge together.
    void SetNameAndGaugeVisible(bool visible);
    void SetNameVisible(bool visible);

    const std::shared_ptr<IdPairRecord>& entry() const { return entry_; }
    const std::shared_ptr<OwnedItem>& item() const { return item_; }

    std::string TypeName() const override { return "RecordProgressRow"; }

private:
    std::shared_ptr<IdPairRecord> entry_;
    std::shared_ptr<OwnedItem> item_;
};

// The parts of a panel of record rows with two captioned sections: section A (a caption and two labels)
// and section B (a caption and one label).
class RecordSectionPanelView : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<RecordProgressRow>> rows;
    eng::Ref<eng::Text> sectionBCaption;
    eng::Ref<eng::Text> sectionBLabel;
    eng::Ref<eng::Text> sectionALabel1;
    eng::Ref<eng::Text> sectionALabel2;
    eng::Ref<eng::Text> sectionACaption;

    // Every row reset, the labels reset, both sections shown with their captions.
    void Refresh();
    // Section B's two labels hidden, emptied, in the caption colour; section A's three hidden, emptied, in
    // the normal colour.
    void ResetLabels();
    void ShowSectionA();
    void ShowSectionB();
    void SetSectionBText(const std::string& text);
    void SetSectionATexts(const std::string& first, const std::string& second);
    void SetSectionAColor(std::uint32_t packed);
    // The colour of one label each.
    void SetSectionBCaptionColor(std::uint32_t packed);
    void SetSectionBLabelColor(std::uint32_t packed);
    void SetSectionALabel1Color(std::uint32_t packed);
    void SetSectionALabel2Color(std::uint32_t packed);
    void SetSectionACaptionColor(std::uint32_t packed);

    std::string TypeName() const override { return "RecordSectionPanelView"; }
};

class RecordSectionPanel : public eng::MonoBehaviour {
public:
    eng::Ref<RecordSectionPanelView> view;

    void Refresh();
    std::vector<eng::Ref<RecordProgressRow>>* rows();
    void SetSectionBText(const std::string& text);
    void SetSectionATexts(const std::string& first, const std::string& second);
    void SetSectionAColor(std::uint32_t packed);

    std::string TypeName() const override { return "RecordSectionPanel"; }
};

}  // namespace game::lists

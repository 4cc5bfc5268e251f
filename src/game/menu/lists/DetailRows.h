#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {
class IconStrip;
class KeyGuideEntry;
class MasterRecord;
}  // namespace game

namespace game::lists {

// One text label of a detail row. A missing label is skipped.
class DetailLabel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> text;

    // Hidden, emptied, in the normal colour.
    void Reset();
    void ResetAndShow();
    void Show();
    void SetText(const std::string& value);

    std::string TypeName() const override { return "DetailLabel"; }
};

// A row naming a content record and showing the icons the running variant gives for the record's icon key
// (int 3; no icons without a provider). Main thread only.
class RecordIconRow : public eng::MonoBehaviour {
public:
    static constexpr int kIconKeyColumn = 3;

    // Set in the scene: the record the row shows after a reset.
    std::int32_t recordId = 0;
    eng::Ref<DetailLabel> label;
    eng::Ref<IconStrip> icons;

    // The label reset and shown, the icons cleared, then the scene's record shown.
    void Reset();
    // The record's name (text 0, variables substituted) and its icons; an id without a record changes
    // nothing.
    virtual void ShowRecord(std::int32_t id);
    virtual void SetIcons(const std::vector<std::int32_t>& numbers);

    std::int32_t iconKey() const { return iconKey_; }

    std::string TypeName() const override { return "RecordIconRow"; }

protected:
    // The record the row names; the content table's by default.
    virtual const MasterRecord* FindRecord(std::int32_t id) const;

private:
    std::int32_t iconKey_ = 0;
};

// A scene part a PartSwitchGroup shows or hides: it resets itself and says which entries it stands for
// (by default the one equal to its matchId).
class SwitchablePart : public eng::MonoBehaviour {
public:
    std::int32_t matchId = 0;

    virtual void ResetPart() {}
    virtual bool Matches(std::int32_t entry) const { return entry == matchId; }

    std::string TypeName() const override { return "SwitchablePart"; }
};

// A group of scene parts of which only those standing for a list of entries are shown, with one
// button-guide item. Main thread only.
class PartSwitchGroup : public eng::MonoBehaviour {
public:
    // The guide's action.
    static constexpr std::int32_t kGuideAction = 2;

    std::vector<eng::Ref<SwitchablePart>> parts;
    eng::Ref<KeyGuideEntry> guideItem;

    // Every part reset; the guide item made anew with its text and action.
    void ResetAll();
    void HideAll();
    // Every part hidden, then for each entry the first part standing for it shown; an entry no part stands
    // for is skipped.
    void ShowOnly(const std::vector<std::int32_t>& entries);

    std::string TypeName() const override { return "PartSwitchGroup"; }
};

}  // namespace game::lists

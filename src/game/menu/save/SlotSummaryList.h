#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/save/SaveSlotRecord.h"

namespace eng {
class Text;
}

namespace game {
class VerticalListScroller;
}

namespace game::save {

class SlotSummaryRow;

// The parts of a cloud slot list. Missing parts are skipped. Main thread only.
class SlotSummaryListView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> rowContainer;
    eng::Ref<VerticalListScroller> scrollList;
    eng::Ref<eng::GameObject> emptyNotice;
    eng::Ref<eng::Text> emptyLabel;

    std::string TypeName() const override { return "SlotSummaryListView"; }
};

// The slot list of a cloud slot panel: 22 compact rows made once, row k for record k (a record without a
// party leaves its row hidden, so the others keep their places), and the yellow "no data" notice while no
// record holds a readable save. Main thread only.
class SlotSummaryList : public eng::MonoBehaviour {
public:
    // Prefab setting.
    eng::Ref<SlotSummaryListView> view;

    // Shows exactly these records (at most the 22 rows: more are left out with one warning line).
    void SetRecords(const std::vector<SaveSlotRecord>& records);
    void Fill();
    void FillRow(const SaveSlotRecord& record, std::size_t index);
    void RefreshEmptyNotice();
    void TintWhite();
    void TintYellow();
    // 0 before the first fill, 22 after.
    std::size_t RowCount() const { return rows_.size(); }
    SlotSummaryRow* RowAt(std::size_t index) const;
    const std::vector<SaveSlotRecord>& records() const { return records_; }

    std::string TypeName() const override { return "SlotSummaryList"; }

private:
    SlotSummaryRow* CreateRow();

    std::vector<SaveSlotRecord> records_;
    std::vector<eng::Ref<SlotSummaryRow>> rows_;
    bool rowsCreated_ = false;
};

}  // namespace game::save

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/save/CloudScreenParts.h"
#include "game/state/save/SaveSlotRecord.h"

namespace eng {
class Text;
}

namespace game {
class SaveSlotRow;
class VerticalListScroller;
}  // namespace game

namespace game::save {

// The detailed slot table of a cloud slot window: 22 save-page slot rows made once, row i for record i, and
// the up and down scroll marks. Main thread only.
class SlotTable : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> content;
    eng::Ref<VerticalListScroller> scroll;
    eng::Ref<eng::GameObject> upMark;
    eng::Ref<eng::GameObject> downMark;

    static constexpr float kBottomEdge = 0.0001f;
    static constexpr float kTopEdge = 0.999f;

    SlotTable();

    void SetRecords(const std::vector<SaveSlotRecord>& records);
    void CreateRows();
    SaveSlotRow* CreateRow();
    void Fill();
    void FillRow(const SaveSlotRecord& record, std::size_t index);
    // No marks while the rows fit; at the top only the down mark, at the bottom only the up mark.
    void RefreshScrollMarks();

    bool rowsCreated() const { return rowsCreated_; }
    std::size_t RowCount() const { return rows_.size(); }
    SaveSlotRow* RowAt(std::size_t index) const;
    const std::vector<SaveSlotRecord>& records() const { return records_; }
    void set_records(std::vector<SaveSlotRecord> records) { records_ = std::move(records); }
    eng::Object* tag() const { return tag_.get(); }
    void set_tag(eng::Object* value) { tag_ = value; }
    const SaveSlotRecord& defaultRecord() const { return defaultRecord_; }
    void set_defaultRecord(const SaveSlotRecord& value) { defaultRecord_ = value; }

    std::string TypeName() const override { return "SlotTable"; }

private:
    eng::Ref<eng::Object> tag_;
    std::vector<SaveSlotRecord> records_;
    SaveSlotRecord defaultRecord_;
    std::vector<eng::Ref<SaveSlotRow>> rows_;
    bool rowsCreated_ = false;
};

// The window a cloud slot panel's detail button opens: every slot of the panel in a slot table, and a close
// button. While it is open (openFlag) the screens under it ignore their back input. Main thread only.
class SlotListWindow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> title;
    CloudButtonPart closeButton;
    eng::Ref<SlotTable> table;

    std::uint8_t openFlag = 0;

    // Shows the window (the local window activates itself), titles it and fills the table from the top.
    virtual void Open(const std::vector<SaveSlotRecord>& records, const std::string& caption);
    void SetUpCloseButton();
    void Show();
    void Hide();
    void CloseWithSound();
    void RefreshScrollMarks();
    bool IsOpen() const { return openFlag != 0; }

    std::string TypeName() const override { return "SlotListWindow"; }

protected:
    void Fill(const std::vector<SaveSlotRecord>& records, const std::string& caption);
};

// The remote panel's window: the same, activated by its opener rather than by itself.
class RemoteSlotListWindow : public SlotListWindow {
public:
    void Open(const std::vector<SaveSlotRecord>& records, const std::string& caption) override;

    std::string TypeName() const override { return "RemoteSlotListWindow"; }
};

}  // namespace game::save

#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/save/CloudScreenParts.h"
#include "game/state/save/SaveSlotRecord.h"

namespace game {
class EntryPanelView;
}

namespace game::save {

class SlotCompareScreen;

// One direction's panel on the cloud sync screen: its titles and one button, grey until records arrive
// and the direction has something to copy; the button opens the direction's compare screen (made once and
// reused). Main thread only.
class SlotEntryPanel : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;
    // Slot id to record, as the mode controller reads the remote copy.
    using RecordMap = std::map<std::int32_t, SaveSlotRecord>;

    // Prefab settings: the titles and the button part.
    eng::Ref<EntryPanelView> view;
    CloudButtonPart button;

    void SetUp(eng::GameObject* host, Action onClosed);
    void SetTitles();
    void ResetButton();
    void SetRecords(const RecordMap& records);
    void RefreshScrollMarks();
    bool IsScreenOpen() const;
    // The button's click: the refusal sound while the direction has nothing to copy, else the compare
    // screen opened with the remote records.
    void OnButton(bool hasData);

    SlotCompareScreen* compareScreen() const { return compareScreen_.get(); }
    const std::vector<SaveSlotRecord>& records() const { return records_; }

protected:
    virtual std::int32_t WordKey() const = 0;
    virtual std::int32_t NoteKey() const = 0;
    virtual const char* ScreenPrefab() const = 0;
    // Whether the direction has something to copy, given the remote records.
    virtual bool HasData() const = 0;

private:
    void Replay();

    eng::Ref<eng::GameObject> host_;
    std::vector<SaveSlotRecord> records_;
    eng::Ref<SlotCompareScreen> compareScreen_;
    Action onClosed_;
};

// The upload direction: enabled while a numbered local slot holds a save.
class UploadEntryPanel : public SlotEntryPanel {
public:
    std::string TypeName() const override { return "UploadEntryPanel"; }

protected:
    std::int32_t WordKey() const override;
    std::int32_t NoteKey() const override;
    const char* ScreenPrefab() const override { return CloudScreenParts::kUploadScreenPrefab; }
    bool HasData() const override;
};

// The download direction: enabled while a remote record holds a readable save.
class DownloadEntryPanel : public SlotEntryPanel {
public:
    std::string TypeName() const override { return "DownloadEntryPanel"; }

protected:
    std::int32_t WordKey() const override;
    std::int32_t NoteKey() const override;
    const char* ScreenPrefab() const override { return CloudScreenParts::kDownloadScreenPrefab; }
    bool HasData() const override;
};

}  // namespace game::save

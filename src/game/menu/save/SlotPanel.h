#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/menu/save/CloudScreenParts.h"
#include "game/state/save/SaveSlotRecord.h"

namespace eng {
class Text;
}

namespace game::save {

class SlotListWindow;
class SlotSummaryList;

// The parts of a cloud slot panel: its title and its detail button. Main thread only.
class SlotPanelView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> title;
    CloudButtonPart detailButton;

    std::string TypeName() const override { return "SlotPanelView"; }
};

// One side of a cloud compare screen: its slots in display order (the special slots first), the compact
// slot list and the detail button that opens the slot window (made once, then reused). The local and the
// remote panel differ in where their records come from, their title and their window. Main thread only.
class SlotPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<SlotPanelView> view;
    eng::Ref<SlotSummaryList> list;

    // Slot-21 records first, then slot-22 records, then the others in their order; two lines in the log
    // tell whether each special slot was found.
    static void OrderSpecialSlots(std::vector<SaveSlotRecord>& records);

    void SetUpDetailButton(const std::string& caption);
    void SetTitle();
    void TintCyan();
    void TintYellow();
    bool IsWindowOpen() const;
    void RefreshScrollMarks();
    void HideView();
    void ShowView();
    // The detail button's click: the refusal sound for an empty panel, else the window opened with the
    // panel's records.
    void OpenWindow(const std::string& caption);

    const std::vector<SaveSlotRecord>& records() const { return records_; }
    SlotListWindow* window() const { return window_.get(); }
    eng::GameObject* host() const { return host_.get(); }

protected:
    // Shows RECORDS (ordered) in the list, titles the panel and binds the detail button.
    void Present(std::vector<SaveSlotRecord> records, eng::GameObject* host, const std::string& caption);
    virtual std::int32_t TitleKey() const = 0;
    virtual const char* WindowPrefab() const = 0;
    // The remote window is activated by its opener only.
    virtual bool WindowActivatesItself() const = 0;
    void Tint(const eng::Color& title, bool yellowRows);

private:
    bool HasNoRecords() const;

    std::vector<SaveSlotRecord> records_;
    eng::Ref<SlotListWindow> window_;
    eng::Ref<eng::GameObject> host_;
};

// The slots stored on this machine, read from the save manager.
class LocalSlotPanel : public SlotPanel {
public:
    void SetUp(eng::GameObject* host, const std::string& caption);

    std::string TypeName() const override { return "LocalSlotPanel"; }

protected:
    std::int32_t TitleKey() const override;
    const char* WindowPrefab() const override { return CloudScreenParts::kLocalWindowPrefab; }
    bool WindowActivatesItself() const override { return true; }
};

// The slots of the remote copy, handed in by the caller with their special slots.
class RemoteSlotPanel : public SlotPanel {
public:
    void SetUp(const std::vector<SaveSlotRecord>& records, eng::GameObject* host, const std::string& caption);

    std::string TypeName() const override { return "RemoteSlotPanel"; }

protected:
    std::int32_t TitleKey() const override;
    const char* WindowPrefab() const override { return CloudScreenParts::kRemoteWindowPrefab; }
    bool WindowActivatesItself() const override { return false; }
};

}  // namespace game::save

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class ChartAssetCache;

// The chart's button guide over the panel object: the entries it lists (leave and the forward page jump
// always, the page entry while the page flag is set, the select entry while the select flag is set) and
// their clicks. Changing the select flag rebuilds the guide; Show rebuilds it without the select entry.
// While shown it advances its key-repeat timer. Main thread only.
class ChartPanelView {
public:
    // The entries' message keys, in the order they are listed.
    static constexpr const char* kSelectEntry = "chart.guide.select";
    static constexpr const char* kPageEntry = "chart.guide.page";
    static constexpr const char* kJumpEntry = "chart.guide.jump";
    static constexpr const char* kLeaveEntry = "chart.guide.leave";

    struct Callbacks {
        std::function<void()> leave;
        std::function<void()> select;
        std::function<void()> third;
    };

    explicit ChartPanelView(eng::GameObject* panelObject);

    void Setup(ChartAssetCache* cache, Callbacks callbacks);
    void Show();
    void SetPageFlag(bool flag);
    // Rebuilds the guide when the flag changes, and advances the key-repeat timer.
    void SetSelectFlag(bool flag);
    void Release();

    // A click on a listed entry calls its callback; an entry the guide does not list does nothing.
    bool Click(const std::string& entry);

    const std::vector<std::string>& Entries() const { return entries_; }
    bool Lists(const std::string& entry) const;
    bool GetPageFlag() const { return pageFlag_; }
    bool GetSelectFlag() const { return selectFlag_; }
    int RebuildCount() const { return rebuilds_; }
    bool IsSetUp() const { return setUp_; }
    const RepeatTimer& KeyRepeat() const { return keyRepeat_; }

private:
    void Rebuild();

    eng::Ref<eng::GameObject> panelObject_;
    ChartAssetCache* cache_ = nullptr;
    Callbacks callbacks_;
    std::vector<std::string> entries_;
    RepeatTimer keyRepeat_;
    bool pageFlag_ = false;
    bool selectFlag_ = false;
    bool setUp_ = false;
    int rebuilds_ = 0;
};

}  // namespace game

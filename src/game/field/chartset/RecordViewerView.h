#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class ChartAssetCache;
struct ChartNode;

// The record viewer's panel over a list of chart nodes: one node at a time, by id order, with next and
// previous going round at both ends. Each node shown has its picture requested from the chart asset cache.
// While open, its input goes to the callbacks: decide chooses the node shown, cancel goes back, the page
// inputs step through the list. Main thread only.
class RecordViewerView {
public:
    struct Callbacks {
        std::function<void(ChartNode*)> shown;
        std::function<void()> next;
        std::function<void()> previous;
        std::function<void()> back;
        std::function<void(ChartNode*)> chosen;
    };

    explicit RecordViewerView(eng::Component* screen) : screen_(screen) {}

    void Setup();
    void Configure(ChartAssetCache* cache, Callbacks callbacks, eng::Vector2 canvasSize,
                   eng::Vector2 referenceSize, eng::GameObject* container);
    // Sorts the list by node id and shows the node (none: nothing is shown); a node the list lacks is shown
    // on its own place before the first entry.
    void Show(ChartNode* node, std::vector<ChartNode*> list);
    // The entry after (before) the one shown, round at the ends; then the shown callback. Nothing with an
    // empty list.
    void ShowNext();
    void ShowPrevious();
    void Open();
    void Close() { open_ = false; }
    void Refresh();
    // The input while open.
    void Update();
    void Release();

    ChartNode* Current() const { return current_; }
    int Index() const { return index_; }
    const std::vector<ChartNode*>& List() const { return list_; }
    bool IsOpen() const { return open_; }
    int RefreshCount() const { return refreshes_; }

    eng::Vector3 previewScale{1.0f, 1.0f, 1.0f};

private:
    void ShowAt(int index);

    eng::Ref<eng::Component> screen_;
    ChartAssetCache* cache_ = nullptr;
    Callbacks callbacks_;
    eng::Vector2 canvasSize_{};
    eng::Vector2 referenceSize_{};
    eng::Ref<eng::GameObject> container_;
    std::vector<ChartNode*> list_;
    ChartNode* current_ = nullptr;
    int index_ = -1;
    bool open_ = false;
    bool setUp_ = false;
    int refreshes_ = 0;
};

}  // namespace game

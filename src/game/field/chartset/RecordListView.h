#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class ChartAssetCache;
struct ChartNode;

// The record list's panel over its screen root: one entry per group representative, a cursor that goes round
// at both ends, and three picks: decide views the entry in the record viewer, the first option input opens
// the chart on it (with number 0, the first of its destinations), cancel goes back. Main thread only.
class RecordListView {
public:
    struct Callbacks {
        std::function<void(ChartNode*)> viewing;
        std::function<void(ChartNode*, std::int32_t)> numbered;
        std::function<void()> back;
    };

    explicit RecordListView(eng::GameObject* screenRoot) : screenRoot_(screenRoot) {}

    // Keeps the cache and callbacks; the panel is built the first time only.
    void Configure(ChartAssetCache* cache, Callbacks callbacks);
    void SetList(std::vector<ChartNode*> nodes);
    // Puts the cursor on the node (the first entry when the list lacks it or none is given).
    void Show(ChartNode* node, bool firstOpen);
    // The input: up and down move the cursor, then the picks.
    void Update();
    void Release();

    const std::vector<ChartNode*>& List() const { return list_; }
    ChartNode* Selected() const;
    int Cursor() const { return cursor_; }
    bool WasFirstOpen() const { return firstOpen_; }
    int BuildCount() const { return builds_; }

private:
    eng::Ref<eng::GameObject> screenRoot_;
    ChartAssetCache* cache_ = nullptr;
    Callbacks callbacks_;
    std::vector<ChartNode*> list_;
    int cursor_ = 0;
    bool firstOpen_ = false;
    int builds_ = 0;
};

}  // namespace game

#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class ChartAssetCache;
struct ChartNode;
struct ChartSitePoint;

// The destination screen's panel over its object: the nodes that show the site it was given, a cursor that
// goes round at both ends, and three inputs while open: decide chooses the node (the record viewer), the
// first option input is the alternative pick, cancel goes back. Main thread only.
class DestinationScreen {
public:
    struct Callbacks {
        std::function<void(ChartNode*)> choose;
        std::function<void()> back;
        std::function<void(ChartNode*)> alternative;
    };

    explicit DestinationScreen(eng::GameObject* screenObject) : screenObject_(screenObject) {}

    void Setup(ChartAssetCache* cache, Callbacks callbacks);
    // The site whose nodes the screen lists (none: an empty list).
    void SetData(ChartSitePoint* site);
    ChartSitePoint* GetData() const { return site_; }
    // Opens on the focus node when the list has it; a fresh opening starts at the first entry.
    void Open(ChartNode* focus, bool fresh);
    void Close() { open_ = false; }
    void Update();
    void Release();

    const std::vector<ChartNode*>& List() const;
    ChartNode* Selected() const;
    bool IsOpen() const { return open_; }
    int OpenCount() const { return opens_; }

private:
    eng::Ref<eng::GameObject> screenObject_;
    ChartAssetCache* cache_ = nullptr;
    Callbacks callbacks_;
    ChartSitePoint* site_ = nullptr;
    int cursor_ = 0;
    bool open_ = false;
    int opens_ = 0;
};

}  // namespace game

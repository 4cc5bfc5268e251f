#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/TableRecords.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

// What the gallery holds while it is open: its two screen prefabs (the grid and the detail screen of the
// registry group `gallery_screen`), the index of the picture shown and the highest valid index, and the
// pictures of the picture table (table82: text 0 the picture's registry group, text 1 its name, text 2 its
// label key; the picture of index i is row i + 1). A least form: it loads the picture shown and keeps what it
// loaded until Release. One per engine; main thread only.
class RecentAssetCache {
public:
    using PictureRecord = Table82Record;
    static constexpr const char* kScreenGroup = "gallery_screen";
    static constexpr const char* kGridScreenName = "grid";
    static constexpr const char* kDetailScreenName = "detail";

    static RecentAssetCache& Instance();

    // The picture shown (0-based) and the highest valid index (set by the gallery: rows - 1).
    std::int32_t currentIndex = 0;
    std::int32_t maxIndex = 0;

    // Starts loading the two screen prefabs (a name the registry lacks is logged and not waited for).
    void StartLoading();
    // Every screen prefab has loaded or cannot: a wait on it ends. A prefab that cannot arrive reads as null
    // from GetScreenPrefab, with an error naming it.
    bool IsLoaded() const;
    const eng::GameObject* GetScreenPrefab(const std::string& name) const;

    // The rows of the picture table; 0 without master data or before it has loaded.
    static std::int32_t PictureCount();
    // The record of the current index; null when there is none.
    const PictureRecord* CurrentRecord() const;
    // Starts loading the current picture (nothing when it is loaded or there is no record for it).
    void RequestCurrent();
    // The current picture is there to show, or there is nothing to wait for (no record, or a picture the
    // registry lacks or whose load ended without it).
    bool IsReady() const;
    // The current picture; null while it is not loaded.
    eng::Sprite* CurrentPicture() const;

    // Index back to 0 (the highest index stays); unloads the screen prefabs and every loaded picture.
    void Release();

private:
    static bool Arrived(const std::string& group, const std::string& name);
};

}  // namespace game

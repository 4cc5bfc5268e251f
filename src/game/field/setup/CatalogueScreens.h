#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"

namespace eng {
class Object;
class Sprite;
}  // namespace eng

namespace game {

class MenuAssetTable;

namespace setup {
class OverrideFlags;
}

// The catalogue screens as their screen hosts drive them; each screen's component implements one. The
// screens themselves belong to the menu screens; the hosts only fix the order of these calls.

// The screen of prefab 1: a list with a target object.
class ICatalogueListScreen {
public:
    virtual ~ICatalogueListScreen() = default;
    virtual void Init(MenuAssetTable& table, const std::any& arguments) = 0;
    virtual void Release() = 0;
    // The object the screen's target field holds.
    virtual void SetTarget(eng::Object* target) = 0;
    virtual void Select(eng::Object* source, std::int32_t index) = 0;
    virtual void Refresh() = 0;
};

// The screen of prefab 6: a list over a data object its host passes on.
class ICatalogueResultScreen {
public:
    virtual ~ICatalogueResultScreen() = default;
    virtual void Init(MenuAssetTable& table, const std::any& arguments) = 0;
    virtual void Release() = 0;
    virtual void SetData(const std::any& data) = 0;
    virtual void Select(eng::Object* source, std::int32_t index) = 0;
    virtual void Refresh() = 0;
};

// The screen of prefab 7: a value, a reset and a shown flag.
class ICatalogueNoticeScreen {
public:
    virtual ~ICatalogueNoticeScreen() = default;
    virtual void Init(MenuAssetTable& table, const std::any& arguments) = 0;
    virtual void Release() = 0;
    // Writes the screen's value field.
    virtual void SetValue(std::int32_t value) = 0;
    virtual void Reset(std::int32_t first, std::int32_t second) = 0;
    virtual void HideParts() = 0;
    virtual void Show(bool shown) = 0;
};

// The screen of prefab 4: one entry at a time, with the picture its host composes.
class ICataloguePictureScreen {
public:
    // The host's handler the screen calls with the entry it pages to.
    using EntryHandler = std::function<void(setup::OverrideFlags&)>;

    virtual ~ICataloguePictureScreen() = default;
    virtual void Init(MenuAssetTable& table, const std::any& arguments, EntryHandler onEntry) = 0;
    virtual void Release() = 0;
    virtual void Tick() = 0;
    virtual void Refresh() = 0;
    virtual void Commit() = 0;
    virtual void SetPagingPossible(bool possible) = 0;
    virtual void ShowEntry(setup::OverrideFlags& entry) = 0;
    virtual void ResetPicture() = 0;
    // Where the picture stands in the world, and the anchor base it was fitted from.
    virtual void PlacePicture(const eng::Vector3& position, const eng::Vector3& anchorBase) = 0;
    // One part of the picture: its running number (front parts and the others count apart), offsets and
    // option flags.
    virtual void AddPart(eng::Sprite* sprite, std::int32_t number, bool front, float offsetX, float offsetY,
                         bool optionA, bool optionB) = 0;
    virtual void SetPicture(eng::Sprite* main, eng::Sprite* group, float scaleX, float scaleY) = 0;
    virtual void SetDisplay(std::int32_t display) = 0;
};

}  // namespace game

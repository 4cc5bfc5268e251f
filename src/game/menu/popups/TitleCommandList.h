#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/title/TitleCommandTable.h"

namespace game {

class MenuCursor;
class TitleCommandButton;

// Where the grouped title menu's command buttons go: four group containers and the marker that lines up
// with a chosen object.
class TitleCommandLayout : public eng::MonoBehaviour {
public:
    // Prefab settings.
    std::array<eng::Ref<eng::GameObject>, 4> groups;
    eng::Ref<eng::Component> marker;

    std::string TypeName() const override { return "TitleCommandLayout"; }
};

// The grouped title menu's commands as four groups of buttons, one group shown at a time, with one cursor
// shared by the visible buttons and a remembered position for the top and the second group. Types 1 to 5 go
// to group 1, 6 to 11 to group 2, 12 to 15 and 18 to group 3, 19 to group 4, then the first type-20 button
// (back from group 3) after group 3's others and the first type-21 one after group 4's (the title's table has
// none). Every decision reaches `decideAction` as its type; the pointer entering a button moves the cursor
// there silently. Main thread only.
class TitleCommandList : public eng::MonoBehaviour {
public:
    using TypeAction = std::function<void(std::int32_t)>;

    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kBackSound = 902;
    // The button prefab, by the asset-name table's group and key.
    static constexpr const char* kButtonGroup = "ui_popup";
    static constexpr const char* kButtonKey = "TitleCommandButton";

    // Prefab settings.
    eng::Ref<TitleCommandLayout> layout;

    TypeAction decideAction;
    // The player's cancel, set by the screen; nothing here runs it.
    std::function<void()> cancelAction;

    void Build(const std::vector<title::TitleCommandRecord>& entries);
    // A copy of the button prefab under the container, set up with the entry; none (and an error naming the
    // prefab) when it is not loaded or lacks its button.
    TitleCommandButton* CreateButton(eng::GameObject* container, const title::TitleCommandRecord& entry);
    void OnButtonSelected(std::int32_t type);
    void OnButtonDecided(std::int32_t type);
    // Every button enabled, interactable and unlocked; the decide action a no-op.
    void EnableAll();
    void RefreshVisible();
    // 3: group 2; 4 and 21: group 3; 9 and 20: group 1; 12: group 4; other types change nothing.
    void ShowGroupFor(std::int32_t type);
    // The group (0 to 3) and each of its direct children shown or hidden.
    void SetGroupVisible(std::int32_t group, bool visible);
    static void SetChildrenActive(eng::GameObject* parent, bool active);
    void MoveCursorTo(std::int32_t index);
    void SetCursorIndex(std::int32_t index);
    // Index 1 with `second`, else 0 with `first`, else the remembered top index with `top`, else the
    // remembered second-group index.
    void PlaceCursor(bool first, bool top, bool second);
    void RememberIndex(bool top);
    void SetRememberedIndices(std::int32_t top, std::int32_t second);
    // The first button of the type: enabled flag and colour (it still reports its click, then refuses).
    void SetTypeEnabled(std::int32_t type, bool enabled);
    // Index 1 unless the system data has entries and a save exists; the cursor moved to its index.
    void PlaceCursorForSecondGroup();
    // The marker at the object's height (none: the marker itself).
    void AlignMarker(eng::GameObject* target);

    const std::vector<eng::Ref<TitleCommandButton>>& allButtons() const { return allButtons_; }
    const std::vector<eng::Ref<TitleCommandButton>>& visibleButtons() const { return visibleButtons_; }
    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t CursorIndex() const { return cursorIndex_; }
    std::int32_t rememberedTop() const { return rememberedTop_; }
    std::int32_t rememberedSecond() const { return rememberedSecond_; }
    // The first button of the type; none when no button has it.
    TitleCommandButton* ButtonOf(std::int32_t type) const;

    std::string TypeName() const override { return "TitleCommandList"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    std::int32_t VisiblePositionOf(std::int32_t type) const;

    std::vector<eng::Ref<TitleCommandButton>> allButtons_;
    std::vector<eng::Ref<TitleCommandButton>> visibleButtons_;
    eng::Ref<MenuCursor> cursor_;
    // Mirrored in the cursor's index.
    std::int32_t cursorIndex_ = 0;
    std::int32_t rememberedTop_ = 0;
    std::int32_t rememberedSecond_ = 0;
};

}  // namespace game

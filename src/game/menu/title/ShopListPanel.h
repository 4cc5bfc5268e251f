#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {
class CaptionPanel;
class OwnedCharacter;
class OwnedItem;
class RecordHolder;
}  // namespace game

namespace game::title {

class ShopItemList;

// The root of one shop list: the shop screen fills its list through it, and it decides whether the member
// preview shows and slides in, when the list takes input, and refreshes the selection a frame after the
// list was filled. It shows the notice of an empty sell list and the list's column captions. Main thread
// only.
class ShopListPanel : public eng::MonoBehaviour {
public:
    using DecideHandler = std::function<void(std::int32_t id)>;
    using DescribeHandler = std::function<void(const std::string& text, bool hasParameter)>;
    using CancelHandler = std::function<void()>;
    using ToggleHandler = std::function<void(const std::string& text)>;

    // The notice of an empty sell list.
    static constexpr std::int32_t kEmptyNoticePlace = 320;

    // Prefab settings.
    eng::Ref<eng::Text> emptyNotice;
    eng::Ref<CaptionPanel> captionHeader;
    eng::Ref<ShopItemList> list;

    // The set-up routine run by the shop screen: the notice and the captions reset and filled, then the
    // list's own set-up for the layout kind to its end.
    eng::Routine Initialize(std::int32_t layoutKind);

    // The offer of the shop type. Types 2, 3 and 8, and 4 under the per-member purchase rule, show the
    // member preview; with slideIn the list waits for the members' slide before it takes input. With
    // activate (and no slide) the list takes input and the selection is refreshed a frame later.
    void ShowBuy(std::int32_t shopType, const std::vector<RecordHolder>& entries,
                 const std::vector<std::shared_ptr<OwnedCharacter>>& characters, std::int32_t money,
                 bool keepCursor, bool activate, bool slideIn, std::int32_t selectedId,
                 DecideHandler onDecide, DescribeHandler onDescribe, CancelHandler onCancel,
                 ToggleHandler onToggleText);
    // The owned items; an empty list shows the notice and takes only cancel. With refresh (and items) the
    // selection is refreshed a frame later.
    void ShowSell(const std::vector<std::shared_ptr<OwnedItem>>& items, bool keepCursor, bool refresh,
                  std::int32_t selectedId, DecideHandler onDecide, DescribeHandler onDescribe,
                  CancelHandler onCancel, ToggleHandler onToggleText);

    // The list takes input, and its selection is refreshed a frame later.
    void Activate();
    // A routine that waits a frame, then refreshes the list's selection while refreshing is enabled.
    eng::Routine RefreshNextFrame();

    // Forwarded to the list; nothing without one.
    void UpdateInput(bool wheelOnly);
    void ParkCursor(bool parked);
    void ResetCursor(bool show);
    void ClearPreview();
    void EnableParameterText();
    void SetRowsInputValue(std::int32_t value);

    bool refreshEnabled() const { return refreshEnabled_; }
    void setRefreshEnabled(bool enabled) { refreshEnabled_ = enabled; }

    std::string TypeName() const override { return "title::ShopListPanel"; }

private:
    void SetHandlers(DecideHandler onDecide, DescribeHandler onDescribe, CancelHandler onCancel,
                     ToggleHandler onToggleText);
    void ResetEmptyNotice();

    bool refreshEnabled_ = true;
};

}  // namespace game::title

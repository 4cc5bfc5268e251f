#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menu/popups/ChoicePanelBase.h"

namespace eng {
class CanvasGroup;
class ContentSizeFitter;
}  // namespace eng

namespace game {

class HeightFollower;

// A small panel of clickable text rows whose texts its owner hands in. A first click on a row selects it
// (the select callback), a second confirms it (the confirm callback). Opening selects row 0 and makes the
// panel visible only at the end of the frame, once its layout has settled. Main thread only.
class ChoiceListPanel : public ChoicePanelBase {
public:
    // Prefab settings; any may be missing.
    eng::Ref<eng::ContentSizeFitter> layoutHolder;
    eng::Ref<HeightFollower> sizeFollower;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    // Set by the owner.
    IndexAction onSelect;
    IndexAction onConfirm;

    // Every row readied, then the cursor under the first row. InvalidOperationException without rows.
    void Initialize();
    // Text i into row i; a row past the texts or with an empty text is hidden. With more texts than rows the
    // rows show the first ones and the rest are named in one log line, so the player never answers among an
    // earlier question's texts.
    void SetTexts(const std::vector<std::string>& texts);
    void OnRowClicked(std::int32_t index);
    // Row 0 selected and the panel active; it turns opaque and takes clicks at the end of the frame.
    void Open();
    void Show();
    void Hide();
    void SetVisible(bool visible);

    std::string TypeName() const override { return "ChoiceListPanel"; }

private:
    void RefreshLayout();
};

}  // namespace game

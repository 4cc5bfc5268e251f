#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/PickListViewBase.h"

namespace eng {
class GameObject;
}

namespace game {

// The key-driven pick list the pick-list manager opens: a title, one text row per entry (its name's message
// with the icon tag cut out, and the quantity when the kind has one), the selected entry's description, and
// the keys: up and down move the selection (wrapping), decide picks it, cancel leaves. States: 0 hidden, 1
// shown (then 2), 2 choosing, 3 cancelled and 4 picked (both hidden). Main thread only.
class KeyPickListView : public PickListViewBase {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> titleLabel;
    eng::Ref<eng::GameObject> rowParent;
    eng::Ref<eng::GameObject> descriptionObject;
    eng::Ref<eng::Text> descriptionLabel;

    void Open(std::vector<PickListEntry> items, std::int32_t startIndex, bool entryKind, bool description,
              bool providerKind, SelectHandler select, CancelHandler cancel) override;
    void Close() override;
    void SetTitle(const std::string& messageKey) override;

    std::int32_t selectedIndex() const { return selected_; }
    // The row texts shown, in entry order.
    const std::vector<eng::Ref<eng::Text>>& rows() const { return rows_; }

    std::string TypeName() const override { return "KeyPickListView"; }

protected:
    void BindRows(const PickListEntry& entry, eng::GameObject* row) override;
    void OnState0Enter() override;
    void OnState1Enter() override;
    void OnState2Enter() override;
    void OnState2Update() override;
    void OnState3Enter() override;
    void OnState4Enter() override;
    void OnState4Update() override {}

private:
    void Select(std::int32_t index);
    void Hide();

    std::vector<eng::Ref<eng::Text>> rows_;
    std::int32_t selected_ = 0;
    SelectHandler onSelect_;
    CancelHandler onCancel_;
};

}  // namespace game

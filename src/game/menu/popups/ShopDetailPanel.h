#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class OwnedCharacter;
class ShopDetailPanelView;
class ShopMemberRow;

// The pointer shop's detail panel beside its goods: one row per member (ShopMemberRow) telling, for the goods
// entry under the cursor, who can use it, whether it would be better or worse than what they have, and who
// has it already. The shop screen keeps one panel per detail kind (2, 4 and 8): the panel loads its 20 rows
// over five frames, shows the members it is given (more rows when more come; rows are hidden, never
// destroyed), frames the party's rows, and slides its body between its two anchors. Main thread only.
class ShopDetailPanel : public eng::MonoBehaviour {
public:
    static constexpr const char* kPrefabGroup = "ui_menu_window";
    // The row list's key, and the suffix of the member row's key after the detail kind's prefix.
    static constexpr const char* kRowListKey = "pointer_shop_member_list";
    static constexpr const char* kMemberRowSuffix = "_pointer_member";
    static constexpr std::int32_t kPreparedRows = 20;
    // A frame's pause after every fourth row made.
    static constexpr std::int32_t kRowsPerFrame = 4;
    static constexpr float kMoveSeconds = 0.32f;

    using PrefabCopier = std::function<eng::GameObject*(const std::string& key, eng::GameObject* parent)>;

    // Prefab settings.
    eng::Ref<ShopDetailPanelView> view;
    float frameMargin = 0.0f;
    // What makes a copy of the prefab of a key of the group (CopyNamedPrefab when empty).
    PrefabCopier prefabCopier;

    // The detail kind stored, the row list made under the view's list parent and the 20 rows made and
    // cleared, pausing a frame after rows 0, 4, 8, 12 and 16. Ends at once without a list parent.
    eng::Routine Initialize(std::int32_t kind);
    // A copy of the kind's member row under the parent; null when the prefab is missing or has no row.
    ShopMemberRow* CreateRow(eng::Transform* parent, std::int32_t kind) const;
    // Every row hidden, then one row per character in order (rows made as needed), shown; the frame spans the
    // party's rows at the end of the frame, or is hidden when none of the characters is in the party.
    // NullReferenceException when more rows are needed before the row list is made.
    void SetMembers(const std::vector<std::shared_ptr<OwnedCharacter>>& characters);
    // On an active panel: every row leaves, then the body slides from the start to the end anchor and done
    // runs after the rows stand again. Nothing (and no done) on an inactive panel or without both anchors.
    void Refresh(std::function<void()> done);
    // The marks of every row for the goods entry (an item that teaches shows as the ability it teaches).
    // Nothing for id 0, no shown row, or an id without a goods record.
    void ShowItem(std::int32_t goodsId);
    // The body moved linearly from `from` to `to` over kMoveSeconds; then every row stands and done runs.
    eng::Routine MoveRoutine(eng::Vector3 from, eng::Vector3 to, std::function<void()> done);

    std::int32_t rowKind() const { return rowKind_; }
    std::size_t RowCount() const { return rows_.size(); }
    ShopMemberRow* RowAt(std::size_t index) const;
    eng::GameObject* rowList() const { return rowList_.get(); }

    std::string TypeName() const override { return "ShopDetailPanel"; }

private:
    eng::GameObject* CopyPrefab(const std::string& key, eng::GameObject* parent) const;
    eng::Routine FrameRoutine(eng::Ref<ShopMemberRow> bottom);
    void FitFrame(const ShopMemberRow* bottom);

    eng::Ref<eng::GameObject> rowList_;
    bool rowListMade_ = false;
    std::vector<eng::Ref<ShopMemberRow>> rows_;
    std::int32_t rowKind_ = 1;
};

}  // namespace game

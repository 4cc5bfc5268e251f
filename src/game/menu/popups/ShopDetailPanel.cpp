/*
 * Fills a list of member rows, frames the party's part of it, slides the panel body and marks the
 * rows for a goods entry. Initialize must run first: it stores the kind and makes the row list
 * that SetMembers adds to when rows run short. Rows are reused by index, so SetMembers hides them
 * all before it shows those it fills, and ShowItem needs at least one shown. Framing and sliding
 * run as coroutines over later frames, so they hold Refs and test them again on use.
 */
#include "game/menu/popups/ShopDetailPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiExtensions.h"
#include "game/core/common/Vector3Tween.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/popups/ShopDetailPanelView.h"
#include "game/menu/popups/ShopMemberRow.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/GearPreview.h"
#include "game/state/party/ShopRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"

namespace game {

namespace {
constexpr std::int32_t kDetailWeaponKind = 2;
constexpr std::int32_t kDetailArmourKind = 3;
constexpr std::int32_t kDetailAbilityKind = 4;

// The rows ShowItem marks: those whose object is shown.
bool MemberRowShown(const ShopMemberRow* row) {
    return eng::Alive(row) && row->gameObject()->activeSelf();
}
}  // namespace

ShopMemberRow* ShopDetailPanel::RowAt(std::size_t index) const {
    return index < rows_.size() ? rows_[index].get() : nullptr;
}

eng::Routine ShopDetailPanel::Initialize(std::int32_t kind) {
    // SetMembers reads this when it has to make further rows.
    rowKind_ = kind;
    eng::Transform* parent = view ? view->listParent.get() : nullptr;
    if (!eng::Alive(parent))
        co_return;
    rowList_ = eng::Ref<eng::GameObject>(CopyPrefab(kRowListKey, parent->gameObject()));
    // Set before the check below: the flag says the copy was tried, while rowList_ says whether it
    // still exists. SetMembers throws in the first case and quietly stops in the second.
    rowListMade_ = true;
    if (!rowList_)
        throw eng::NullReferenceException(std::string("ShopDetailPanel: the row list ") + kPrefabGroup + "/" +
                                          kRowListKey + " is not loaded");
    for (std::int32_t index = 0; index < kPreparedRows; ++index) {
        ShopMemberRow* row = CreateRow(rowList_->transform(), kind);
        if (row == nullptr)
            throw eng::NullReferenceException("ShopDetailPanel: the member row of kind " +
                                              std::to_string(kind) + " is missing or has no member row");
        row->Clear();
        rows_.emplace_back(row);
        // Tested after the row is stored, so the first pause follows a single row and the next
        // follows four more.
        if (index % kRowsPerFrame == 0)
            co_yield nullptr;
    }
}

eng::GameObject* ShopDetailPanel::CopyPrefab(const std::string& key, eng::GameObject* parent) const {
    return prefabCopier ? prefabCopier(key, parent) : CopyNamedPrefab(kPrefabGroup, key, parent);
}

ShopMemberRow* ShopDetailPanel::CreateRow(eng::Transform* parent, std::int32_t kind) const {
    // The kind picks the prefix, so the same suffix leads to a different row prefab per kind.
    const std::string key = ShopRules::GetCategoryAssetPrefix(kind) + kMemberRowSuffix;
    eng::GameObject* copy = CopyPrefab(key, parent != nullptr ? parent->gameObject() : nullptr);
    return copy != nullptr ? copy->GetComponent<ShopMemberRow>() : nullptr;
}

void ShopDetailPanel::SetMembers(const std::vector<std::shared_ptr<OwnedCharacter>>& characters) {
    for (const eng::Ref<ShopMemberRow>& row : rows_)
        UiExtensions::SetComponentActive(row.get(), false);
    const auto party = UserDataManager::Instance().GetPartyCharacters();
    // Counts the party members whose id is among the given characters: a party of 4 with 3 of them
    // listed gives 3.
    const auto partyCount = std::count_if(party.begin(), party.end(), [&](const auto& member) {
        return member != nullptr && std::any_of(characters.begin(), characters.end(), [&](const auto& c) {
                   return c != nullptr && c->GetId() == member->GetId();
               });
    });
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i >= rows_.size()) {
            if (!rowListMade_)
                throw eng::NullReferenceException(
                    "ShopDetailPanel: members shown before the row list was made");
            // A row list destroyed with the screen makes no more rows.
            if (!rowList_)
                break;
            ShopMemberRow* made = CreateRow(rowList_->transform(), rowKind_);
            if (made == nullptr)
                throw eng::NullReferenceException("ShopDetailPanel: the member row of kind " +
                                                  std::to_string(rowKind_) +
                                                  " is missing or has no member row");
            // No Clear here, unlike in Initialize, because SetCharacter fills the row in this same
            // pass.
            rows_.emplace_back(made);
        }
        ShopMemberRow* row = rows_[i].get();
        if (row == nullptr)
            continue;
        row->SetCharacter(characters[i]);
        row->gameObject()->SetActive(true);
    }
    ShopDetailPanelView* parts = view.get();
    if (parts == nullptr || !eng::Alive(parts->frame.get()))
        return;
    if (partyCount < 1) {
        parts->frame->SetActive(false);
        return;
    }
    // The count serves as a row index, which relies on the party standing at the head of the list:
    // a count of 3 picks row 2 as the lowest party row.
    const std::size_t bottom = static_cast<std::size_t>(partyCount - 1);
    StartCoroutine(FrameRoutine(eng::Ref<ShopMemberRow>(RowAt(bottom))));
}

eng::Routine ShopDetailPanel::FrameRoutine(eng::Ref<ShopMemberRow> bottom) {
    // Rows shown just now may not have their final place yet, so the measuring waits until the
    // frame ends.
    co_yield eng::WaitForEndOfFrame{};
    // If the row is gone after the wait this passes null, and FitFrame shows the frame at the size
    // it already has.
    FitFrame(bottom.get());
}

void ShopDetailPanel::FitFrame(const ShopMemberRow* bottom) {
    ShopDetailPanelView* parts = view.get();
    eng::GameObject* frame = parts != nullptr ? parts->frame.get() : nullptr;
    if (!eng::Alive(frame))
        return;
    frame->SetActive(true);
    auto* frameRect = dynamic_cast<eng::RectTransform*>(frame->transform());
    const auto* rowRect =
        eng::Alive(bottom) ? dynamic_cast<const eng::RectTransform*>(bottom->transform()) : nullptr;
    if (frameRect == nullptr || rowRect == nullptr)
        return;
    // Adds the distance down to the row's pivot, the part of the row below the pivot and the
    // margin: at y -120 with pivot 0.5, height 40 and margin 10 the frame becomes 120 + 20 + 10 =
    // 150 high.
    const float height =
        std::abs(rowRect->anchoredPosition().y) + rowRect->pivot().y * rowRect->sizeDelta().y + frameMargin;
    frameRect->set_sizeDelta({frameRect->sizeDelta().x, height});
}

void ShopDetailPanel::Refresh(std::function<void()> done) {
    if (!isActiveAndEnabled())
        return;
    // The rows start leaving at once; the slide, and done with it, needs both anchors.
    for (const eng::Ref<ShopMemberRow>& row : rows_)
        if (ShopMemberRow* member = row.get())
            member->PlayLeave();
    ShopDetailPanelView* parts = view.get();
    if (parts == nullptr || !eng::Alive(parts->startAnchor.get()) || !eng::Alive(parts->endAnchor.get()))
        return;
    StartCoroutine(
        MoveRoutine(parts->startAnchor->localPosition(), parts->endAnchor->localPosition(), std::move(done)));
}

eng::Routine ShopDetailPanel::MoveRoutine(eng::Vector3 from, eng::Vector3 to, std::function<void()> done) {
    // The tween runs its time without a body too, so done still follows.
    const eng::Ref<eng::Transform> body(view ? view->body.get() : nullptr);
    Vector3Tween move;
    move.Start(from, to, kMoveSeconds);
    // The loop yields before its first Update, so without this the body would spend a frame at its
    // old place.
    if (body)
        body->set_localPosition(from);
    while (move.playing) {
        co_yield nullptr;
        move.Update();
        if (body)
            body->set_localPosition(move.current);
    }
    // The marks go before done runs, so marks that done sets through ShowItem are not wiped.
    for (const eng::Ref<ShopMemberRow>& row : rows_)
        if (ShopMemberRow* member = row.get())
            member->HideMarks();
    if (done)
        done();
}

void ShopDetailPanel::ShowItem(std::int32_t goodsId) {
    // One shown row is enough to go on; the loop below then covers the hidden rows as well.
    if (goodsId == 0 || !rowList_ ||
        std::none_of(rows_.begin(), rows_.end(), [](const auto& row) { return MemberRowShown(row.get()); }))
        return;
    // A goods id without a record (a damaged table) leaves the rows as they are.
    const ContentRecord* goods = GearPreview::ShownRecord(goodsId);
    if (goods == nullptr)
        return;
    const MasterData& data = *MasterData::Instance();
    // Kind and target come from the shown record, which can differ from the goods entry, while the
    // rows are still given the original goodsId.
    const std::int32_t kind = goods->GetContentKind();
    const std::int32_t target = goods->GetTargetId();
    for (const eng::Ref<ShopMemberRow>& ref : rows_) {
        ShopMemberRow* row = ref.get();
        if (row == nullptr)
            continue;
        // The kind decides which table the target id points into, so the same number is a
        // different record in each branch. Other kinds clear the marks of the entry before.
        if (kind == kDetailWeaponKind)
            row->ShowKindTwoFit(goodsId, data.Get<EquipmentRecord>(target));
        else if (kind == kDetailArmourKind)
            row->ShowKindThreeFit(goodsId, data.Get<Table11Record>(target));
        else if (kind == kDetailAbilityKind)
            row->ShowKindFourFit(goodsId, data.Get<AbilityRecord>(target));
        else
            row->HideMarks();
    }
}

}  // namespace game

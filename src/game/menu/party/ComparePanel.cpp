/*
 * Fills a before-and-after view of one member from a MemberChange. The name comes from the after
 * side, the kind line from the before side, and the value rows need both. Each row names the value
 * it shows through its own kind, so the prefab decides which values appear and in what order.
 */
#include "game/menu/party/ComparePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterConditionRule.h"
#include "game/data/hooks/RecordTextRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/party/ResultWindow.h"
#include "game/menu/popups/ParameterChangeRow.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/MemberChange.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/MessageTable.h"

namespace game {

void ComparePanel::ResetRows() {
    if (LevelUpHeaderView* head = header.get())
        head->Show();
    for (const eng::Ref<ParameterChangeRow>& ref : rows)
        if (ParameterChangeRow* row = ref.get())
            row->Reset();
}

void ComparePanel::ShowComparison(const MemberChange* pair) {
    const OwnedCharacter* before = pair != nullptr ? pair->before.get() : nullptr;
    const OwnedCharacter* after = pair != nullptr ? pair->after.get() : nullptr;
    LevelUpHeaderView* head = header.get();
    if (head != nullptr)
        UiExtensions::SetTextSafe(head->nameText.get(), after != nullptr ? after->GetName() : std::string());
    // With either side missing, the rows keep their earlier content; ResetRows is what empties
    // them.
    if (before != nullptr && after != nullptr) {
        const auto& condition = ServiceHub::Instance().GetSideHook<CharacterConditionRule>();
        for (const eng::Ref<ParameterChangeRow>& ref : rows) {
            ParameterChangeRow* row = ref.get();
            if (row == nullptr)
                continue;
            row->Set(GameRules::GetValueForKind(before, row->GetKind()),
                     GameRules::GetValueForKind(after, row->GetKind()));
            // Set both ways on each call, so a row hidden for one member returns for the next. The
            // member is judged as it was before the change.
            if (row->GetKind() == kRuleKind)
                UiExtensions::SetObjectActive(row->gameObject(), condition.IsMet(before));
        }
    }
    // Tested only now, so that a panel without a header still fills its rows.
    if (head == nullptr)
        return;
    const std::int32_t kind = before != nullptr ? before->GetKindId() : 0;
    // A missing before side also gives kind 0 but must go on to the key lookup, hence the extra
    // null test.
    if (before != nullptr && kind == 0) {
        UiExtensions::SetObjectActive(head->titlePart.get(), false);
        return;
    }
    const std::string key = ServiceHub::Instance().GetSideHook<RecordTextRule>().GetTextKey(kind);
    UiExtensions::SetObjectActive(head->titlePart.get(), !key.empty());
    if (!key.empty())
        head->SetValueText(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key);
}

}  // namespace game

/*
 * Fills a row of key guide items either from a configured request list picked by number or from a
 * fixed list built here. Refresh, ResetPanel and ShowPage all go through RefreshFor and share its
 * rule that request i belongs to item i. The extra item is written by ResetPanel alone, while
 * ShowFixedGuide writes the row directly. A null item is skipped without shifting the later ones.
 */
#include "game/menu/lists/BattleKeyGuideStrip.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Instantiate.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/log/Log.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/GuideListRule.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game::lists {

namespace {

constexpr std::int32_t kPauseAction = 12;

// An absent rule, or one of another type, yields an empty list, which makes RefreshFor hide the
// whole row. That list is static because the result is a reference that must outlive the call.
const std::vector<MessageRequest>& GuideListFor(std::int32_t argument) {
    static const std::vector<MessageRequest> kNone;
    const auto* rule = dynamic_cast<const GuideListRule*>(ConfigManager::GetRuleObject16(argument));
    return rule != nullptr ? rule->requests : kNone;
}

MessageRequest Request(std::int32_t place, std::initializer_list<std::int32_t> actions) {
    std::vector<const InputAction*> keys;
    // Only addresses are collected, so the actions that FromId refers to must outlive the request.
    for (const std::int32_t action : actions)
        keys.push_back(&InputAction::FromId(action));
    return MessageRequest(MessageKeys::At(place), 0, std::move(keys));
}

}  // namespace

void BattleKeyGuideStrip::Refresh() {
    ResetPanel(MessageKeys::At(MessageKeys::ResultOk), kPauseAction);
}

void BattleKeyGuideStrip::ResetPanel(const std::string& extraKey, std::int32_t extraAction) {
    RefreshFor(0);
    if (KeyGuideEntry* extra = extraEntry.get()) {
        extra->Hide(true);
        extra->Show(MessageRequest(extraKey, 0, {&InputAction::FromId(extraAction)}), false);
    }
}

void BattleKeyGuideStrip::RefreshFor(std::int32_t argument) {
    const std::vector<MessageRequest>& requests = GuideListFor(argument);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        KeyGuideEntry* item = entries[i].get();
        if (item == nullptr)
            continue;
        // With 3 requests and 5 items, items 0 to 2 are filled and 3 and 4 hidden; with 7 requests
        // the last two find no item.
        if (i >= requests.size()) {
            item->Hide(false);
            continue;
        }
        item->Hide(true);
        item->SetTextColor(UiColorTable::Get(kItemColour));
        item->Show(requests[i], false);
    }
}

void BattleKeyGuideStrip::ShowPage(std::int32_t page) {
    RefreshFor(page);
    const std::size_t shown = std::min(GuideListFor(page).size(), entries.size());
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Battle guide strip: page {} shown, {} of {} items filled", page, shown, entries.size()));
}

// One item can name several actions: the second covers 8 and 9. Items past the seventh, and the
// extra item, are left as they are.
void BattleKeyGuideStrip::ShowFixedGuide() {
    const std::array<MessageRequest, kFixedGuideItems> fixed = {
        Request(MessageKeys::StripGuideFirst, {12}),  Request(MessageKeys::TargetPartyGroup, {8, 9}),
        Request(MessageKeys::TargetEnemyGroup, {10}), Request(MessageKeys::TargetAllUnits, {11}),
        Request(MessageKeys::StripGuideFifth, {10}),  Request(MessageKeys::TargetRoulette, {11}),
        Request(MessageKeys::StripGuideLast, {3}),
    };
    // A shorter strip shows what it has room for rather than failing on the missing items.
    for (std::size_t i = 0; i < fixed.size() && i < entries.size(); ++i)
        if (KeyGuideEntry* item = entries[i].get())
            item->Show(fixed[i], false);
}

void BattleKeyGuideStrip::RegisterCopier() {
    // The static's initialiser runs once, so repeated calls register the copier a single time.
    static const bool registered = [] {
        eng::ComponentCopiers::RegisterParts<BattleKeyGuideStrip>({}, &BattleKeyGuideStrip::entries,
                                                                  &BattleKeyGuideStrip::extraEntry);
        return true;
    }();
    (void)registered;
}

}  // namespace game::lists

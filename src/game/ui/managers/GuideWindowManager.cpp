/*
 * Loads a guide's title and pages into memory, then lets Decide walk through them. Open fills the
 * state, Tick advances it, and Close ends it and hands control back through the stored action.
 * What is showing is reported to the log as each page comes up.
 */
#include "game/ui/managers/GuideWindowManager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Debug.h"
#include "game/core/log/Log.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

// Without a message table the key itself serves as the text.
std::string TextOf(const std::string& key) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : key;
}

}  // namespace

void GuideWindowManager::Open(std::int32_t guideId, std::function<void()> onClose) {
    const GuideRecord* guide = RecordLookup::Find<GuideRecord>(guideId);
    if (guide == nullptr) {
        open_ = false;
        held_ = false;
        onClose_ = nullptr;
        eng::Debug::LogErrorFormat("Guide window: no guide record {}: nothing to show", guideId);
        if (onClose)
            onClose();
        return;
    }
    guideId_ = guideId;
    title_ = TextOf(guide->GetString(0));
    pages_.clear();
    for (const GuidePageRecord* row : RecordLookup::Records<GuidePageRecord>())
        if (row->GetInt(1) == guideId)
            pages_.push_back(TextOf(row->GetString(0)));
    page_ = 0;
    onClose_ = std::move(onClose);
    open_ = true;
    // Makes the next Tick return before it reads input.
    justOpened_ = true;
    ReportPage();
}

void GuideWindowManager::Tick() {
    if (!open_)
        return;
    if (justOpened_) {
        justOpened_ = false;
        return;
    }
    if (!InputManager::Instance()->IsInput(InputAction::Decide))
        return;
    // Adding to the index rather than subtracting from the size keeps an empty list from wrapping.
    // Three pages turn on two Decides and end on the third; with none, the first Decide ends the
    // guide.
    if (page_ + 1 < pages_.size()) {
        ++page_;
        ReportPage();
        return;
    }
    if (held_) {
        held_ = false;
        shown_ = true;
        return;
    }
    Close();
}

void GuideWindowManager::Close() {
    if (!open_)
        return;
    // Cleared before the action runs, so a guide opened by that action stays open.
    open_ = false;
    Log::Instance().Write(LogLevel::General, fmt::format("Guide window: guide {} closed", guideId_));
    // A copy: the action may open the next guide.
    const std::function<void()> action = std::exchange(onClose_, nullptr);
    if (action)
        action();
}

void GuideWindowManager::ReportPage() const {
    if (pages_.empty()) {
        Log::Instance().Write(LogLevel::General, fmt::format("Guide window: \"{}\" (no pages)", title_));
        return;
    }
    Log::Instance().Write(LogLevel::General, fmt::format("Guide window: \"{}\", page {} of {}: {}", title_,
                                                         page_ + 1, pages_.size(), pages_[page_]));
}

}  // namespace game

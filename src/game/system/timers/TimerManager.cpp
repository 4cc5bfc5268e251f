/*
 * Drives one main countdown and a table of named timers from Update, which advances just the
 * entries tagged with the context it is given. Named timers sit in a map created by Init, beside a
 * list of keys waiting for removal. Update walks the map, runs expiry callbacks and erases the
 * waiting keys last, so a callback can start or stop timers during the walk. The main countdown is
 * replaced as a whole: clearing the old one also hides the display and cancels the waiting end
 * event.
 */
#include "game/system/timers/TimerManager.h"

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/core/log/Log.h"

namespace game {

namespace {
std::unique_ptr<TimerManager>& Slot() {
    static std::unique_ptr<TimerManager> instance;
    return instance;
}

// StartTimer alone insists on the tables; the lookups and StopTimer treat missing tables as having
// no timers.
void RequireInit(const void* tables, const std::string& operation) {
    if (tables == nullptr)
        throw eng::NullReferenceException("TimerManager::" + operation + " before TimerManager::Init");
}
}  // namespace

TimerManager& TimerManager::Instance() {
    std::unique_ptr<TimerManager>& slot = Slot();
    if (slot == nullptr) {
        // After the reset empties the slot, the next call builds a new manager, which needs Init
        // again.
        ENG_REGISTER_STATIC_RESET([] { Slot() = nullptr; });
        slot = std::make_unique<TimerManager>();
    }
    return *slot;
}

// A second call replaces both tables and so drops the named timers; the main countdown is
// untouched.
void TimerManager::Init() {
    timers_ = std::make_unique<std::map<std::string, std::unique_ptr<TimerEntry>>>();
    pendingRemoval_ = std::make_unique<std::vector<std::string>>();
}

std::shared_ptr<TimeLimit> TimerManager::StartTimer(const std::string& key, float seconds,
                                                    std::vector<std::int32_t> contexts,
                                                    std::function<void()> onExpired, bool repeat) {
    RequireInit(timers_.get(), "StartTimer");
    auto it = timers_->find(key);
    if (it != timers_->end())
        return it->second->timer;
    auto entry = std::make_unique<TimerEntry>();
    entry->tags = std::move(contexts);
    entry->timer = std::make_shared<TimeLimit>(seconds);
    entry->repeat = repeat;
    entry->onExpired = std::move(onExpired);
    std::shared_ptr<TimeLimit> timer = entry->timer;
    timers_->emplace(key, std::move(entry));
    return timer;
}

void TimerManager::StopTimer(const std::string& key, bool immediately) {
    if (timers_ == nullptr || !timers_->contains(key))
        return;
    // A queued key can still be found and its timer still counts until an update ends, whatever
    // that update's context.
    if (immediately)
        timers_->erase(key);
    else
        pendingRemoval_->push_back(key);
}

void TimerManager::ResetTimer(const std::string& key) {
    if (std::shared_ptr<TimeLimit> timer = GetTimer(key))
        timer->Reset();
}

bool TimerManager::HasTimer(const std::string& key) const {
    return timers_ != nullptr && timers_->contains(key);
}

std::shared_ptr<TimeLimit> TimerManager::GetTimer(const std::string& key) const {
    if (timers_ == nullptr)
        return nullptr;
    auto it = timers_->find(key);
    return it == timers_->end() ? nullptr : it->second->timer;
}

void TimerManager::SetMainTimer(float seconds, std::vector<std::int32_t> contexts,
                                std::optional<std::vector<std::string>> texts, std::int32_t value,
                                bool pausesWithMenu) {
    // Also hides the display and cancels a waiting end event when no countdown was set before.
    ClearMainTimer();
    auto entry = std::make_shared<TimedEntry>();
    entry->tags = std::move(contexts);
    entry->timer = std::make_shared<TimeLimit>(seconds);
    entry->texts = std::move(texts);
    entry->value = value;
    entry->pausesWithMenu = pausesWithMenu;
    mainEntry_ = std::move(entry);
}

void TimerManager::ClearMainTimer() {
    // Emptied in place because others may share this entry; they then find no timer, tags or
    // texts.
    if (mainEntry_ != nullptr)
        mainEntry_->Clear();
    mainEntry_ = nullptr;
    if (listener_ != nullptr)
        listener_->Hide();
    if (const std::shared_ptr<CountdownEventHost> host = eventHost_.lock())
        host->CancelPendingEvent();
}

// Elapsed and expired are reset but not the pause: a paused countdown stays paused at 0.
void TimerManager::ResetMainTimer() {
    if (mainEntry_ != nullptr && mainEntry_->timer != nullptr)
        mainEntry_->timer->Reset();
}

void TimerManager::PauseMainTimer() {
    if (mainEntry_ != nullptr && mainEntry_->timer != nullptr)
        mainEntry_->timer->Pause();
}

void TimerManager::ResumeMainTimer() {
    if (mainEntry_ != nullptr && mainEntry_->timer != nullptr)
        mainEntry_->timer->Resume();
}

// Leaves the expired mark alone: an expired countdown needs a reset to run again.
void TimerManager::SetMainElapsed(float seconds) {
    if (mainEntry_ != nullptr && mainEntry_->timer != nullptr)
        mainEntry_->timer->SetElapsed(seconds);
}

void TimerManager::Update(std::int32_t context) {
    const float dt = eng::Time::deltaTime();

    // Advance is tested last because it adds time, which must not happen for another context.
    if (mainEntry_ != nullptr && mainEntry_->timer != nullptr && mainEntry_->HasTag(context) &&
        mainEntry_->timer->Advance(dt)) {
        // Keep the entry alive while the display handles it, even if it replaces the main countdown.
        const std::shared_ptr<TimedEntry> entry = mainEntry_;
        // Picked before Show, which may replace the countdown and thereby empty this entry's
        // texts.
        const std::string text = entry->PickRandom();
        if (listener_ != nullptr)
            listener_->Show(text, *entry);
        else
            Log::Instance().WriteWarning(
                LogLevel::General, "TimerManager: the main countdown ran out with no display to show it");
        // A countdown without event names has no end event: an empty name would start whatever event the
        // event manager has pending.
        if (const std::shared_ptr<CountdownEventHost> host = eventHost_.lock();
            host != nullptr && !text.empty())
            host->StartEventWhenFree(text, entry);
    }

    if (timers_ == nullptr)
        return;
    // Walk a copy of the keys: a callback that removes a timer at once must not pull the walk from under us.
    std::vector<std::string> keys;
    keys.reserve(timers_->size());
    for (const auto& [key, entry] : *timers_)
        keys.push_back(key);
    for (const std::string& key : keys) {
        // Looked up again since an earlier callback may have erased it. A new key added by a
        // callback is not in the copy and waits for the next update.
        auto it = timers_->find(key);
        if (it == timers_->end())
            continue;
        TimerEntry& entry = *it->second;
        if (!entry.HasTag(context) || entry.timer == nullptr || !entry.timer->Advance(dt))
            continue;
        // The entry may be removed by its own callback; hold what is needed after it.
        const std::shared_ptr<TimeLimit> timer = entry.timer;
        const bool repeat = entry.repeat;
        // Calls a copy, so erasing the entry does not destroy the function while it runs.
        if (std::function<void()> callback = entry.onExpired)
            callback();
        // The restart drops any overshoot: a 1 second repeat stepped by 0.4 expires on every third
        // update, at 1.2, and begins again from 0.
        if (!repeat)
            StopTimer(key, false);
        else
            timer->Reset();
    }

    if (pendingRemoval_ != nullptr) {
        // A key queued twice or already erased does no harm, as erasing an absent key does
        // nothing.
        for (const std::string& key : *pendingRemoval_)
            timers_->erase(key);
        pendingRemoval_->clear();
    }
}

void TimerManager::Clear() {
    ClearMainTimer();
    if (timers_ != nullptr) {
        for (auto& [key, entry] : *timers_)
            entry->Clear();
        timers_->clear();
    }
    if (pendingRemoval_ != nullptr)
        pendingRemoval_->clear();
    // Dropped last, because ClearMainTimer needs it to hide the display. The tables and both hosts
    // stay, so timers can start without another Init.
    listener_ = nullptr;
}

}  // namespace game

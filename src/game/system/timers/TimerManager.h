#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/system/timers/CountdownEventHost.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerEntry.h"
#include "game/system/timers/TimerListener.h"

namespace game {

class MapObjectHost;

// Named countdown timers for scripts, the field and menus, and one main countdown whose running out shows a
// randomly chosen text. Every timer belongs to a set of context ids and counts down only in the frames whose
// mode controller updates the manager with one of them (the field passes 3), so a field timer stands still
// while a battle or a menu is in charge. One lazily created instance; Init once at start-up; main thread
// only.
class TimerManager {
public:
    static TimerManager& Instance();

    // Creates the timer tables; starting a timer before it is a NullReferenceException.
    void Init();

    // Starts a timer under the key; when the key is running already, its timer is answered unchanged and the
    // new arguments are ignored.
    std::shared_ptr<TimeLimit> StartTimer(const std::string& key, float seconds,
                                          std::vector<std::int32_t> contexts, std::function<void()> onExpired,
                                          bool repeat);
    // Removes the timer now, or at the end of the next update (the form an expiry callback may use).
    void StopTimer(const std::string& key, bool immediately);
    void ResetTimer(const std::string& key);
    bool HasTimer(const std::string& key) const;
    // The key's timer, or null.
    std::shared_ptr<TimeLimit> GetTimer(const std::string& key) const;

    // Replaces the main countdown. Texts, when given, are the candidates shown when it runs out; with
    // pausesWithMenu the battle menu's pause and hold panels pause it while they show.
    void SetMainTimer(float seconds, std::vector<std::int32_t> contexts,
                      std::optional<std::vector<std::string>> texts, std::int32_t value,
                      bool pausesWithMenu = false);
    // Drops the main countdown and hides the display; the end event host's waiting event is cancelled.
    void ClearMainTimer();
    void ResetMainTimer();
    void PauseMainTimer();
    void ResumeMainTimer();
    void SetMainElapsed(float seconds);
    const std::shared_ptr<TimedEntry>& GetMainEntry() const { return mainEntry_; }
    void SetMainEntry(std::shared_ptr<TimedEntry> entry) { mainEntry_ = std::move(entry); }

    void SetListener(std::shared_ptr<TimerListener> listener) { listener_ = std::move(listener); }
    const std::shared_ptr<TimerListener>& GetListener() const { return listener_; }

    // Advances the main countdown and every named timer of the context by the frame's scaled time; calls the
    // callbacks of the timers that ran out; a repeating timer starts again from 0, another is removed at
    // the end of this update. A main countdown that runs out shows one of its texts on the display and,
    // when that text names an end event, hands it to the end event host.
    void Update(std::int32_t context);

    // The field's map-object host, handed over by the main scene root; held weakly, so it reads as null once
    // the root has dropped it.
    void SetHost(const std::shared_ptr<MapObjectHost>& host) { host_ = host; }
    std::shared_ptr<MapObjectHost> GetHost() const { return host_.lock(); }
    // The field's event host, which starts the main countdown's end event; held weakly like the map-object
    // host.
    void SetEventHost(const std::shared_ptr<CountdownEventHost>& host) { eventHost_ = host; }
    std::shared_ptr<CountdownEventHost> GetEventHost() const { return eventHost_.lock(); }

    // Drops the main countdown, every timer and the listener.
    void Clear();

private:
    std::shared_ptr<TimerListener> listener_;
    std::weak_ptr<MapObjectHost> host_;
    std::weak_ptr<CountdownEventHost> eventHost_;
    std::shared_ptr<TimedEntry> mainEntry_;
    std::unique_ptr<std::map<std::string, std::unique_ptr<TimerEntry>>> timers_;
    std::unique_ptr<std::vector<std::string>> pendingRemoval_;
};

}  // namespace game

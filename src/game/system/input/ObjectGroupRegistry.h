#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/system/input/GroupMember.h"

namespace game {

// The scene objects of the field that take part in group-wide switching. It keeps every registered member
// in registration order and, beside them, the active ones: those whose category shares a bit with the
// current mask ((mask AND category) > 0 as signed 32-bit arithmetic, so a result with the sign bit set never
// passes). Field controllers change the mask (with notification) per main scene state and broadcast three
// signals and arbitrary actions to the active members. One instance per engine; main thread only.
class ObjectGroupRegistry {
public:
    // Told about each newly registered member, with the user data given with it.
    struct Handler {
        std::function<void(GroupMember&, void*)> callback;
        void* userData = nullptr;
    };

    static ObjectGroupRegistry& Instance();

    // Tracks the member (a keyed member whose non-zero record id a live keyed member already has is not
    // listed again, and is neither told nor reported to the handler), then activates it when its category
    // passes the mask: that second step runs for a duplicate too.
    void Register(GroupMember* member);
    // Tracks every member in order, then activates in a second pass those that pass the mask.
    void RegisterAll(const std::vector<GroupMember*>& members);
    // Removes the member from the list of every member and, when it passes the current mask, from the
    // active list; it is told nothing.
    void Unregister(GroupMember* member);
    // Re-sorts the active list by the new mask; with notify, every active member is deactivated first and
    // every member that passes is activated.
    void SetMask(std::int32_t mask, bool notify);
    // Installs the handler and answers the one it replaced.
    std::shared_ptr<Handler> SetHandler(std::function<void(GroupMember&, void*)> callback, void* userData);
    // Empties both lists; the mask and the handler stay.
    void Clear();
    // Re-applies the groups: every active member deactivated and those that pass the mask activated again.
    void Refresh() { SetMask(mask_, true); }

    // Each calls its signal on every active member whose own game object is active (not its hierarchy's),
    // walking by index, so a member may change the lists during the walk; a member destroyed with its scene
    // is skipped.
    void Signal1();
    void Signal2();
    void Signal3();
    // The three signals by the names the map scenes call them by: the first, second and third signal.
    void NotifyActiveA() { Signal1(); }
    void NotifyActiveB() { Signal2(); }
    void NotifyActiveC() { Signal3(); }
    // Hands the action to every active member, active or not in the scene; members must not register or
    // unregister from inside it.
    void Broadcast(const GroupMember::Action& action);

    // Whether the member is among the registered ones.
    bool IsRegistered(const GroupMember* member) const {
        return std::any_of(all_.begin(), all_.end(),
                           [member](const eng::Ref<GroupMember>& held) { return held.get() == member; });
    }
    std::int32_t GetMask() const { return mask_; }
    // A number that changes whenever the list of every member does (no two lists of any instance share
    // one), so a cache built from the list knows whether it still holds.
    std::uint64_t GetVersion() const { return version_; }
    const std::vector<eng::Ref<GroupMember>>& GetAll() const { return all_; }
    const std::vector<eng::Ref<GroupMember>>& GetActive() const { return active_; }
    // A new list of the registered members of type T that still exist, in registration order; empty, never
    // none, when there is no such member.
    template <class T>
    std::vector<T*> GetAllOfType() const {
        std::vector<T*> members;
        for (const eng::Ref<GroupMember>& member : all_)
            if (T* typed = dynamic_cast<T*>(member.get()))
                members.push_back(typed);
        return members;
    }

private:
    static bool Passes(std::int32_t mask, std::int32_t category);
    // False for a keyed duplicate, which is not listed.
    bool Track(GroupMember* member);
    template <class Signal>
    void SignalActive(Signal signal);
    // Forgets the members destroyed with their scene (the field left for the title does not take them out).
    void DropDestroyed();
    void Changed() { version_ = ++lastVersion_; }

    std::vector<eng::Ref<GroupMember>> all_;
    std::vector<eng::Ref<GroupMember>> active_;
    std::int32_t mask_ = 0;
    std::shared_ptr<Handler> handler_;
    inline static std::uint64_t lastVersion_ = 0;
    std::uint64_t version_ = ++lastVersion_;
};

}  // namespace game

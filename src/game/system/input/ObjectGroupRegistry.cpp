/*
 * Keeps two lists of field members, the registered ones and the active ones, and passes
 * notifications on to them. Registration goes through Track, which fills the full list, and a mask
 * test afterwards decides who joins the active list. SetMask rebuilds the active list from the
 * full one, so the full list is the source and the active list is derived from it. Changes to the
 * full list also move the version on, which caches built from it compare against.
 */
#include "game/system/input/ObjectGroupRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"

namespace game {

ObjectGroupRegistry& ObjectGroupRegistry::Instance() {
    return eng::Engine::Current().Service<ObjectGroupRegistry>();
}

bool ObjectGroupRegistry::Passes(std::int32_t mask, std::int32_t category) {
    // Mask 6 with category 2 leaves 2 and passes; with category 8 it leaves 0 and fails.
    return (mask & category) > 0;
}

bool ObjectGroupRegistry::Track(GroupMember* member) {
    if (member == nullptr)
        throw eng::ArgumentNullException("ObjectGroupRegistry: a member to register is required");
    if (eng::Alive(member)) {
        const std::optional<std::int32_t> id = member->GetKeyedRecordId();
        if (id.has_value() && *id != 0) {
            for (const eng::Ref<GroupMember>& other : all_) {
                GroupMember* listed = other.get();
                // A destroyed member that is still listed does not block its record id from being
                // registered again.
                if (listed == nullptr)
                    continue;
                const std::optional<std::int32_t> otherId = listed->GetKeyedRecordId();
                if (otherId.has_value() && *otherId == *id)
                    return false;
            }
        }
    }
    // The member, then the handler, is told before the listing, so a newcomer is not yet found by
    // IsRegistered inside either call.
    member->OnRegistered();
    if (handler_ != nullptr && handler_->callback)
        handler_->callback(*member, handler_->userData);
    all_.emplace_back(member);
    Changed();
    return true;
}

void ObjectGroupRegistry::Register(GroupMember* member) {
    Track(member);
    if (Passes(mask_, member->GetCategoryMask())) {
        active_.emplace_back(member);
        member->Activate();
    }
}

void ObjectGroupRegistry::RegisterAll(const std::vector<GroupMember*>& members) {
    // The whole batch is listed before anyone is activated, so an Activate call can already find
    // its fellows through GetAll. A null entry throws in this pass, before any activation.
    for (GroupMember* member : members)
        Track(member);
    for (GroupMember* member : members) {
        if (Passes(mask_, member->GetCategoryMask())) {
            active_.emplace_back(member);
            member->Activate();
        }
    }
}

void ObjectGroupRegistry::Unregister(GroupMember* member) {
    const auto same = [member](const eng::Ref<GroupMember>& ref) { return ref.get() == member; };
    if (auto it = std::find_if(all_.begin(), all_.end(), same); it != all_.end()) {
        all_.erase(it);
        Changed();
    }
    if (eng::Alive(member) && Passes(mask_, member->GetCategoryMask())) {
        if (auto it = std::find_if(active_.begin(), active_.end(), same); it != active_.end())
            active_.erase(it);
    }
}

void ObjectGroupRegistry::DropDestroyed() {
    const auto destroyed = [](const eng::Ref<GroupMember>& member) { return !member; };
    if (std::erase_if(all_, destroyed) > 0)
        Changed();
    std::erase_if(active_, destroyed);
}

void ObjectGroupRegistry::SetMask(std::int32_t mask, bool notify) {
    // Destroyed members must go first, because the loops below call through each reference without
    // testing it.
    DropDestroyed();
    if (notify) {
        // The walk uses a copy, since a Deactivate call that changed active_ would invalidate the
        // iterators of a walk over the list itself.
        const std::vector<eng::Ref<GroupMember>> previous = active_;
        for (const eng::Ref<GroupMember>& member : previous)
            member->Deactivate();
    }
    // The rebuild follows all_, so an active member that is not listed there, such as a keyed
    // duplicate, drops out here.
    active_.clear();
    const std::vector<eng::Ref<GroupMember>> all = all_;
    for (const eng::Ref<GroupMember>& member : all) {
        if (Passes(mask, member->GetCategoryMask())) {
            active_.push_back(member);
            if (notify)
                member->Activate();
        }
    }
    // Stored last: GetMask called from inside a Deactivate or Activate above still answers the
    // previous mask.
    mask_ = mask;
}

std::shared_ptr<ObjectGroupRegistry::Handler> ObjectGroupRegistry::SetHandler(
    std::function<void(GroupMember&, void*)> callback, void* userData) {
    auto replaced = std::move(handler_);
    handler_ = std::make_shared<Handler>(Handler{std::move(callback), userData});
    return replaced;
}

void ObjectGroupRegistry::Clear() {
    all_.clear();
    Changed();
    active_.clear();
}

template <class Signal>
void ObjectGroupRegistry::SignalActive(Signal signal) {
    // The size is read again on each turn, so a member appended to the active list by a signal is
    // reached in the same walk.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        // A member destroyed with its scene (the field left for the title) is no longer signalled.
        GroupMember* member = active_[i].get();
        if (member != nullptr && member->gameObject()->activeSelf())
            signal(*member);
    }
}

void ObjectGroupRegistry::Signal1() {
    SignalActive([](GroupMember& member) { member.ReceiveSignal1(); });
}

void ObjectGroupRegistry::Signal2() {
    SignalActive([](GroupMember& member) { member.ReceiveSignal2(); });
}

void ObjectGroupRegistry::Signal3() {
    SignalActive([](GroupMember& member) { member.ReceiveSignal3(); });
}

void ObjectGroupRegistry::Broadcast(const GroupMember::Action& action) {
    DropDestroyed();
    // With three active members, one that unregisters another during its turn at index 0 leaves
    // two, and the check throws at index 1.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (active_.size() != count)
            throw eng::InvalidOperationException(
                "ObjectGroupRegistry: the active members changed during a broadcast");
        active_[i]->Accept(action);
    }
}

}  // namespace game

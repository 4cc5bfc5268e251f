#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/StateMachine.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/SceneSetController.h"
#include "game/system/scenes/SceneSetTable.h"

namespace game {

// A scene set run by a keyed state machine over its class's table. Every state with actions tells the roots
// of the scenes it lists (those that implement the set's root interface TRoot) that it is entered, updated
// and left; a state change then shows the new state's scenes and hides the others.
template <class TRoot>
class StatefulSceneSet : public SceneSetController {
public:
    explicit StatefulSceneSet(const SceneSetTable& table)
        : table_(table), machine_(std::make_unique<Machine>()) {
        for (const SceneSetTable::State& s : table_.states) {
            if (s.hasActions)
                machine_->AddState(
                    s.state, [this] { OnStateEnter(); }, [this] { OnStateUpdate(); },
                    [this] { OnStateExit(); });
            else
                machine_->AddState(s.state);
        }
        if (table_.startsInStateZero)
            StatefulSceneSet::ChangeState(0);
    }

    const KeyList* GetKeyList(int index) const override {
        if (index < 0 || index >= static_cast<int>(table_.keyLists.size()))
            throw eng::IndexOutOfRangeException(eng::detail::DemangledName(typeid(*this)) +
                                                " has no key list " + std::to_string(index));
        return &table_.keyLists[static_cast<std::size_t>(index)];
    }
    std::string GetSceneGroup() const override { return table_.group; }
    std::string GetSceneName() const override { return table_.mainScene; }

    void ChangeState(int state) override {
        States().ChangeState(state);
        if (const auto* names = ScenesOf(CurrentState()))
            ApplyStateScenes(*names);
    }
    void Refresh() override {
        if (const auto* names = ScenesOf(CurrentState()))
            ApplyStateScenes(*names);
    }
    void Update() override { States().Update(); }
    int CurrentState() const override {
        return machine_ != nullptr && machine_->HasCurrentState() ? machine_->CurrentKey() : 0;
    }
    int PreviousState() const { return machine_ != nullptr ? machine_->PreviousKey() : 0; }

    // Collects, per state with a non-empty list, the loaded scenes' roots that implement TRoot.
    void BuildRootTables() {
        rootsByState_ = std::make_unique<std::map<int, std::vector<eng::Ref<SceneRoot>>>>();
        for (const SceneSetTable::State& s : table_.states) {
            if (!s.scenes || s.scenes->empty())
                continue;
            std::vector<eng::Ref<SceneRoot>>& roots = (*rootsByState_)[s.state];
            for (const std::string& name : *s.scenes) {
                EntryPtr entry = FindEntry(name);
                if (entry == nullptr || !entry->loaded)
                    continue;
                SceneRoot* root = entry->root.get();
                if (dynamic_cast<TRoot*>(root) != nullptr)
                    roots.emplace_back(root);
            }
        }
    }

    void ForEachCurrentRoot(const std::function<void(TRoot&, int)>& action) {
        if (rootsByState_ == nullptr)
            return;
        const int state = CurrentState();
        auto it = rootsByState_->find(state);
        if (it == rootsByState_->end())
            return;
        const std::vector<eng::Ref<SceneRoot>> roots = it->second;
        for (const eng::Ref<SceneRoot>& ref : roots)
            if (auto* root = dynamic_cast<TRoot*>(ref.get()))
                action(*root, state);
    }
    void OnStateEnter() {
        ForEachCurrentRoot([](TRoot& root, int state) { root.OnStateEnter(state); });
    }
    void OnStateUpdate() {
        ForEachCurrentRoot([](TRoot& root, int state) { root.OnStateUpdate(state); });
    }
    void OnStateExit() {
        ForEachCurrentRoot([](TRoot& root, int state) { root.OnStateExit(state); });
    }

    // Sets or clears the named scene's bit; a name the set does not have leaves the mask as it is.
    void SetSceneFlag(std::uint32_t& mask, const std::string& name, bool on) const {
        const int bit = BitOf(name);
        if (bit < 0)
            return;
        if (on)
            mask |= 1u << bit;
        else
            mask &= ~(1u << bit);
    }
    // The mask's bit of the named scene; 0 for a name the set does not have.
    std::uint32_t TestSceneFlag(std::uint32_t mask, const std::string& name) const {
        const int bit = BitOf(name);
        return bit < 0 ? 0u : mask & (1u << bit);
    }
    // Whether the mask holds the bit of every scene name of the set.
    bool IsMaskComplete(std::uint32_t mask) const {
        for (std::size_t i = 0; i < table_.sceneNames.size(); ++i)
            if ((mask & (1u << i)) == 0)
                return false;
        return true;
    }

    void Dispose() override {
        SceneSetController::Dispose();
        rootsByState_ = nullptr;
        if (machine_ != nullptr)
            machine_->ClearStates();
        // Kept until the controller goes: Dispose may run from inside one of the machine's callbacks.
        retiredMachine_ = std::move(machine_);
    }

    const SceneSetTable& Table() const { return table_; }

protected:
    using Machine = StateMachine<int>;

    // The scenes the state lists; null for a state without a list.
    const std::vector<std::string>* ScenesOf(int state) const {
        for (const SceneSetTable::State& s : table_.states)
            if (s.state == state)
                return s.scenes ? &*s.scenes : nullptr;
        return nullptr;
    }
    int BitOf(const std::string& name) const {
        for (std::size_t i = 0; i < table_.sceneNames.size(); ++i)
            if (table_.sceneNames[i] == name)
                return static_cast<int>(i);
        return -1;
    }

private:
    Machine& States() {
        if (machine_ == nullptr)
            throw eng::InvalidOperationException(eng::detail::DemangledName(typeid(*this)) +
                                                 " was disposed and has no states any more");
        return *machine_;
    }

    const SceneSetTable& table_;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<Machine> retiredMachine_;
    std::unique_ptr<std::map<int, std::vector<eng::Ref<SceneRoot>>>> rootsByState_;
};

}  // namespace game

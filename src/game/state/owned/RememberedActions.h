#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class BattleAction;

// The battle actions of a character's most recent command, kept so that a battle window can offer them
// again and name them. Not saved. A character copy shares its source's list (SharingCopy).
class RememberedActions {
public:
    using ActionList = std::vector<std::shared_ptr<BattleAction>>;

    RememberedActions() : actions_(std::make_shared<ActionList>()) {}

    // A holder of the same list.
    RememberedActions SharingCopy() const { return RememberedActions(actions_); }

    const ActionList& GetActions() const { return *actions_; }
    void AddActions(const ActionList& actions) {
        actions_->insert(actions_->end(), actions.begin(), actions.end());
    }
    void Clear() { actions_->clear(); }

    // The name of the first remembered action: its command's name when the record it came from says so (int
    // 4 is 1; text 1 names the message), else its used item's name when the item names the action, else the
    // name of its first command record; the empty text without actions or message tables.
    std::string GetFirstActionName() const;

private:
    explicit RememberedActions(std::shared_ptr<ActionList> actions) : actions_(std::move(actions)) {}

    std::shared_ptr<ActionList> actions_;
};

}  // namespace game

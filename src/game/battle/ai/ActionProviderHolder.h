#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace game {

class BattleAction;
class BattleUnit;

// Holds the outside chooser that the behaviours of a unit fighting for the foes' side under a condition ask
// on its command turns: given the unit and the roster's foes it answers an action, or none. Nothing in the
// game installs one yet, so those turns choose nothing; a test may install one. Main thread only.
class ActionProviderHolder {
public:
    using Provider =
        std::function<std::shared_ptr<BattleAction>(BattleUnit&, const std::vector<BattleUnit*>&)>;

    static ActionProviderHolder& Instance();

    // Empty when no chooser is installed.
    const Provider& GetProvider() const { return provider_; }
    void SetProvider(Provider provider) { provider_ = std::move(provider); }

private:
    Provider provider_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A variant's fixed lists for its screens, handed out by the hub (ServiceHub::Exposed<ScreenListRule>()):
// four id lists and the key guide, each guide entry one message key (or two, the screen's toggle choosing the
// text) with the input actions it names. All empty without a provider.
class ScreenListRule : public virtual RuleProvider {
public:
    using List = std::vector<std::int32_t>;
    struct GuideEntry {
        std::vector<std::int32_t> keys;
        std::vector<std::int32_t> actions;
    };
    using Guide = std::vector<GuideEntry>;

    virtual const List& GetListA() const { return Empty(); }
    virtual const List& GetListB() const { return Empty(); }
    virtual const List& GetListC() const { return Empty(); }
    virtual const List& GetListD() const { return Empty(); }
    virtual const Guide& GetGuide() const {
        static const Guide kNone;
        return kNone;
    }

private:
    static const List& Empty() {
        static const List kEmpty;
        return kEmpty;
    }
};

}  // namespace game

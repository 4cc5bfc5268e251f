#pragma once

#include <vector>

#include "game/data/hooks/VariantRules.h"
#include "game/system/input/MessageRequest.h"

namespace game {

// What a variant answers when it names a button-guide list (the list-of-requests rule, asked with an int):
// the guide requests in display order. A variant that names no list answers null, which reads as an empty
// list.
class GuideListRule : public VariantRuleObject {
public:
    std::vector<MessageRequest> requests;
};

}  // namespace game

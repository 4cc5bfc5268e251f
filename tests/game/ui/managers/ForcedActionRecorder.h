#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

// Notes in the late phase of every frame which action the input manager is forced to, with the frame's time.
class ForcedActionRecorder : public eng::MonoBehaviour {
public:
    struct Press {
        std::int32_t id;
        float time;
    };

    void LateUpdate() override {
        const game::InputAction* action = game::InputManager::Instance()->GetForcedAction();
        if (action != nullptr)
            presses.push_back({action->Id(), eng::Time::time()});
    }

    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const Press& press : presses)
            ids.push_back(press.id);
        return ids;
    }
    // The seconds between each press and the next.
    std::vector<float> Gaps() const {
        std::vector<float> gaps;
        for (std::size_t i = 1; i < presses.size(); ++i)
            gaps.push_back(presses[i].time - presses[i - 1].time);
        return gaps;
    }

    std::vector<Press> presses;
};

#pragma once

#include "game/system/web/GameWebRequest.h"

namespace game {

// The second request of the notice family: its answer leaves a follow-up date (15 days on) and a value in
// the player preferences. Nothing in the game starts it yet.
class FollowUpRequest : public GameWebRequest {
public:
    static constexpr const char* kFollowUpPath = "/follow-up.json";

    FollowUpRequest();
    void OnResponse(eng::WebRequest* request) override;
};

}  // namespace game

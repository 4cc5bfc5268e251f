#pragma once

#include <cstdint>
#include <string>

#include "game/system/web/GameWebRequest.h"

namespace game {

// Fetches the daily notice and keeps it in the player preferences (PrefsStore): the notice id, its languages,
// the fetch time, the revision and whether the notice is new to the player. A GET of the notice address with
// the build variant in its query. Used once.
class NoticeRequest : public GameWebRequest {
public:
    static constexpr const char* kNoticeAddress = "https://notice.kestrel-game.example/notice/current.json";

    // Builds the address and writes it to the console.
    NoticeRequest();

    // The query text of the address, on its own.
    static std::string GetQueryText();

    void OnResponse(eng::WebRequest* request) override;

    // The revision text as a number: 0 when it is not one.
    static std::int64_t ParseRevision(const std::string& text);
};

}  // namespace game

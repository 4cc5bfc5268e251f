#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"

namespace game {

// The notice service's answer: which notice is current and in which languages it exists.
struct NoticeAnswer {
    // 0: no notice.
    std::int32_t id = 0;
    // A 64-bit integer as text; greater is newer.
    std::string revision;
    std::vector<std::string> languages;
};
FIELDS(NoticeAnswer, id, revision, languages);

// The follow-up service's answer; read to check it, not used further.
struct FollowUpAnswer {
    std::string status;
};
FIELDS(FollowUpAnswer, status);

}  // namespace game

#pragma once

#include <array>
#include <utility>

#include "game/state/owned/ParameterKind.h"

namespace game {

// The seven base-value kinds that a job's record and a growth row give in their ints 9 to 15, in that
// order: strength, kinds 5, 6, 8 and 9, magic and kind 15.
inline constexpr std::array<std::pair<ParameterKind, int>, 7> kBaseKindColumns{{{ParameterKind::Strength, 9},
                                                                                {ParameterKind::Kind5, 10},
                                                                                {ParameterKind::Kind6, 11},
                                                                                {ParameterKind::Kind8, 12},
                                                                                {ParameterKind::Kind9, 13},
                                                                                {ParameterKind::Magic, 14},
                                                                                {ParameterKind::Kind15, 15}}};

}  // namespace game

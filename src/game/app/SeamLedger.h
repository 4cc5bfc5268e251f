#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// Which seam members the running game fills. A seam member is open while it holds the default its struct
// gives it; the ledger looks at every member of every seam of the running engine each time it samples, and a
// member seen holding anything else once counts as filled for the rest of the run. The host samples after
// every frame when asked (`--seams FILE`), so a member an owner fills only while the battle runs counts too;
// scripts/check-seams compares what stays open with scripts/seams-open.txt.
//
// Every seam member has a line in the table of SeamLedger.cpp; scripts/check-seams finds a member the table
// lacks.
class SeamLedger {
public:
    SeamLedger();

    // Looks at every seam member of the running engine.
    void Sample();
    // The members never seen filled, as "Struct::member", in name order.
    std::vector<std::string> OpenMembers() const;
    static std::size_t MemberCount();

private:
    std::vector<bool> filled_;
};

}  // namespace game

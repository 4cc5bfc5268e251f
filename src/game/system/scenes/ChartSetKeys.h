#pragma once

namespace game {

// The parameter keys scene set B's chart screens open each other with (one constant each, shared by every
// screen that reads or builds them). The battle's entry keys are BattleParameters'.
class ChartSetKeys {
public:
    ChartSetKeys() = delete;

    // The chart node to show or select first (an object).
    static constexpr const char* kSelectedRecord = "chart.selectedRecord";
    // The nodes to browse (an object: a list of nodes).
    static constexpr const char* kRecordList = "chart.recordList";
    // Where the record viewer was opened from (an integer: 1 the record list, 2 the chart, 3 the
    // destinations; 5 keeps the mode the viewer already holds).
    static constexpr const char* kViewMode = "chart.viewMode";
    // The destination group the chart opens on (an integer).
    static constexpr const char* kViewerDestination = "chart.viewerDestination";
    // The site the destination screen opens for (an object).
    static constexpr const char* kDestinationSite = "chart.destinationSite";
    // The record the destination screen selects when it comes back (an object).
    static constexpr const char* kDestinationFocus = "chart.destinationFocus";
};

}  // namespace game

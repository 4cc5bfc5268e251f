#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"

namespace game {

// What a start-up load of master data achieved.
struct MasterDataLoadReport {
    bool loaded = false;
    std::size_t tables = 0;   // registered tables
    std::size_t records = 0;  // records across the loaded tables
    std::string error;        // why the load failed; empty when it did not
};

// The host's way to bring master data up before the start-up controller exists: makes sure the asset loader
// and master data are there, installs the registry table when the object registry has none, and loads
// every table. Main thread only.
class MasterDataStartup {
public:
    // Creates the asset loader and master data, on one game object kept across scene loads, where no
    // instance exists yet.
    static void EnsureManagers();

    // The whole load; ends when every table has loaded or the load has failed, then writes one line with the
    // table and record counts (or the error) and hands the report to `done`.
    static eng::Routine LoadAllRoutine(std::function<void(const MasterDataLoadReport&)> done = nullptr);

    // EnsureManagers, then runs LoadAllRoutine on the master data component.
    static void Start(std::function<void(const MasterDataLoadReport&)> done = nullptr);
};

}  // namespace game

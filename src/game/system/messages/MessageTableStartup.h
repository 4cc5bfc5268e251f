#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"

namespace game {

// What a start-up load of the message tables achieved.
struct MessageTableLoadReport {
    bool loaded = false;
    std::int32_t language = 0;  // the game language id the tables were loaded in
    std::size_t messages = 0;
    std::size_t speakerNames = 0;
    std::size_t aliases = 0;
    std::string error;  // why the load failed; empty when it did not
};

// The host's way to bring the message tables up before the start-up controller exists, after master data
// has loaded (the aliases and the text entries come from master tables): makes sure the asset loader and
// the message tables are there, installs the registry table when the object registry has none, loads the
// tables in the configured language (ConfigManager) and writes one line saying which language and how
// many texts, or why the load failed. Main thread only.
//
//   game::MasterDataStartup::Start([](const game::MasterDataLoadReport& data) {
//       if (data.loaded) game::MessageTableStartup::Start();
//   });
class MessageTableStartup {
public:
    // Creates the asset loader and the message tables, on one game object kept across scene loads, where no
    // instance exists yet.
    static void EnsureManagers();

    // Reset and the whole load; ends when the tables have loaded or the load has failed, writes the line
    // and hands the report to `done`.
    static eng::Routine LoadAllRoutine(std::function<void(const MessageTableLoadReport&)> done = nullptr);

    // EnsureManagers, then runs LoadAllRoutine on the message table component.
    static void Start(std::function<void(const MessageTableLoadReport&)> done = nullptr);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::title {

// One title command: its number and its label, read in the current language when the table was made.
struct TitleCommandRecord {
    std::int32_t command = 0;
    std::string label;
};

// The four groups the title's commands fall into, by number: below 6 Main, below 12 Scenes, below 16 Other,
// the rest Settings.
enum class TitleCommandGroup { Main = 0, Scenes = 1, Other = 2, Settings = 3 };

TitleCommandGroup GroupOf(std::int32_t command);

// The title's command records in menu order (the order, not the number, decides the rows: 19 before 18).
class TitleCommandTable {
public:
    // Every command with the place of its label in the shared key table, in menu order.
    struct Entry {
        std::int32_t command;
        std::int32_t labelPlace;
    };
    static const std::vector<Entry>& Entries();

    // The records with their labels in the current language (the empty text without message tables).
    void Setup();
    const std::vector<TitleCommandRecord>& records() const { return records_; }

private:
    std::vector<TitleCommandRecord> records_;
};

}  // namespace game::title

#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace game {

// The list positions and choices that menus and battle windows remember for one character between visits,
// each under the id of the record the list belongs to. Not saved. Eight dictionaries, A to F of positions
// and G and H of enumeration values (stored as integers). A Clone shares the dictionaries, so what is
// remembered through any copy of a character is remembered for the character.
class CharacterCursorMemory {
public:
    using Memory = std::map<std::int32_t, std::int32_t>;

    // Every dictionary empty, every value 0.
    CharacterCursorMemory();

    // The integers copied, the dictionaries shared.
    std::shared_ptr<CharacterCursorMemory> Clone() const {
        return std::make_shared<CharacterCursorMemory>(*this);
    }

    // Stores the value under the record id, replacing an older one.
    void RememberA(std::int32_t recordId, std::int32_t value) { (*memoryA_)[recordId] = value; }
    void RememberB(std::int32_t recordId, std::int32_t value) { (*memoryB_)[recordId] = value; }
    void RememberC(std::int32_t recordId, std::int32_t value) { (*memoryC_)[recordId] = value; }
    void RememberD(std::int32_t recordId, std::int32_t value) { (*memoryD_)[recordId] = value; }
    void RememberE(std::int32_t recordId, std::int32_t value) { (*memoryE_)[recordId] = value; }
    void RememberF(std::int32_t recordId, std::int32_t value) { (*memoryF_)[recordId] = value; }
    void RememberG(std::int32_t recordId, std::int32_t value) { (*memoryG_)[recordId] = value; }
    void RememberH(std::int32_t recordId, std::int32_t value) { (*memoryH_)[recordId] = value; }

    Memory& MemoryA() { return *memoryA_; }
    Memory& MemoryB() { return *memoryB_; }
    Memory& MemoryC() { return *memoryC_; }
    Memory& MemoryD() { return *memoryD_; }
    Memory& MemoryE() { return *memoryE_; }
    Memory& MemoryF() { return *memoryF_; }
    Memory& MemoryG() { return *memoryG_; }
    Memory& MemoryH() { return *memoryH_; }
    void SetMemoryG(Memory memory) { memoryG_ = std::make_shared<Memory>(std::move(memory)); }
    void SetMemoryH(Memory memory) { memoryH_ = std::make_shared<Memory>(std::move(memory)); }

    // What the battle menus remember, by name (both the key-driven and the button-driven windows use these):
    // the most recently chosen command id is the first integer; per command id, the target state is
    // memory A, the target ally (a character id) memory B, the target enemy (a grid position) memory C;
    // per command category id, the ability list's most recently selected record id is memory D.
    std::int32_t GetLastCommand() const { return value_; }
    void SetLastCommand(std::int32_t commandId) { value_ = commandId; }
    Memory& TargetStates() { return *memoryA_; }
    Memory& TargetAllies() { return *memoryB_; }
    Memory& TargetEnemies() { return *memoryC_; }
    Memory& ListSelections() { return *memoryD_; }
    // The button-driven battle command window's sub-window per command id (0 its entry list, 1 the equipment
    // slots, 2 the equipment items): memory G.
    Memory& SubWindows() { return *memoryG_; }
    void SetSubWindow(std::int32_t commandId, std::int32_t window) { RememberG(commandId, window); }
    // The battle item windows' list per command id (0 the main list, 1 the shortcut or slot list): memory H;
    // the item most recently chosen or under the cursor per command id: memory F; the shortcut row most
    // recently under the cursor: value C.
    Memory& ItemListKinds() { return *memoryH_; }
    void SetItemListKind(std::int32_t commandId, std::int32_t kind) { RememberH(commandId, kind); }
    Memory& RememberedItems() { return *memoryF_; }
    void SetRememberedItem(std::int32_t commandId, std::int32_t itemId) { RememberF(commandId, itemId); }
    std::int32_t GetShortcutIndex() const { return valueC_; }
    void SetShortcutIndex(std::int32_t index) { valueC_ = index; }
    // The equipment slot window's most recent row, memory E under key 0 (0 when none).
    std::int32_t GetSlotRow() const {
        const auto found = memoryE_->find(0);
        return found != memoryE_->end() ? found->second : 0;
    }
    void SetSlotRow(std::int32_t row) { RememberE(0, row); }
    void SetRememberedState(std::int32_t commandId, std::int32_t state) { RememberA(commandId, state); }
    void SetRememberedAlly(std::int32_t commandId, std::int32_t characterId) {
        RememberB(commandId, characterId);
    }
    void SetRememberedEnemy(std::int32_t commandId, std::int32_t gridPosition) {
        RememberC(commandId, gridPosition);
    }

    std::int32_t GetValue() const { return value_; }
    void SetValue(std::int32_t value) { value_ = value; }
    std::int32_t GetValueB() const { return valueB_; }
    void SetValueB(std::int32_t value) { valueB_ = value; }
    std::int32_t GetValueC() const { return valueC_; }
    void SetValueC(std::int32_t value) { valueC_ = value; }

private:
    std::int32_t value_ = 0;
    std::shared_ptr<Memory> memoryA_;
    std::shared_ptr<Memory> memoryB_;
    std::shared_ptr<Memory> memoryC_;
    std::shared_ptr<Memory> memoryD_;
    std::shared_ptr<Memory> memoryE_;
    std::shared_ptr<Memory> memoryF_;
    std::shared_ptr<Memory> memoryG_;
    std::shared_ptr<Memory> memoryH_;
    std::int32_t valueB_ = 0;
    std::int32_t valueC_ = 0;
};

}  // namespace game

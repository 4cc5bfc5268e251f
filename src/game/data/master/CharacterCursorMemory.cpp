/*
 * Allocates all eight dictionaries up front, because the accessors dereference the pointers
 * unchecked and a Clone copies the pointers, not the maps.
 */
#include "game/data/master/CharacterCursorMemory.h"

namespace game {

CharacterCursorMemory::CharacterCursorMemory()
    : memoryA_(std::make_shared<Memory>()),
      memoryB_(std::make_shared<Memory>()),
      memoryC_(std::make_shared<Memory>()),
      memoryD_(std::make_shared<Memory>()),
      memoryE_(std::make_shared<Memory>()),
      memoryF_(std::make_shared<Memory>()),
      memoryG_(std::make_shared<Memory>()),
      memoryH_(std::make_shared<Memory>()) {}

}  // namespace game

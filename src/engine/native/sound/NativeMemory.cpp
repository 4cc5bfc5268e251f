#include "engine/native/sound/NativeMemory.h"

#include <memory>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace eng {

namespace {

struct NativeBlocks {
    std::unordered_map<const void*, std::unique_ptr<unsigned char[]>> blocks;
    std::unordered_map<const void*, std::size_t> sizes;
};

NativeBlocks& Blocks() {
    return Engine::Current().Service<NativeBlocks>();
}

}  // namespace

void* NativeMemory::Alloc(std::size_t size) {
    NativeBlocks& state = Blocks();
    // One byte at least, so that every block has its own address.
    auto block = std::make_unique<unsigned char[]>(size == 0 ? 1 : size);
    void* address = block.get();
    state.sizes[address] = size;
    state.blocks[address] = std::move(block);
    return address;
}

void NativeMemory::Free(void* block) {
    if (block == nullptr)
        return;
    NativeBlocks& state = Blocks();
    auto it = state.blocks.find(block);
    if (it == state.blocks.end())
        throw ArgumentException(fmt::format("NativeMemory::Free: {} is not an allocated block", block));
    state.sizes.erase(block);
    state.blocks.erase(it);
}

std::size_t NativeMemory::SizeOf(const void* block) {
    const NativeBlocks& state = Blocks();
    auto it = state.sizes.find(block);
    return it == state.sizes.end() ? 0 : it->second;
}

bool NativeMemory::IsAllocated(const void* block) {
    return Blocks().blocks.contains(block);
}

std::size_t NativeMemory::LiveBlockCount() {
    return Blocks().blocks.size();
}

}  // namespace eng

// The game state's persistent blocks as bytes, through the one description of their layout.
#include "party/persistent_blocks.h"

#include "party/block_transfer.h"
#include "party/game_state.h"
#include "platform/byte_stream.h"

void writePersistentBlocks(const GameState& state, std::vector<uint8_t>& out) {
    ByteWriter writer(out);
    block_transfer::blocks(writer, state);
}

bool readPersistentBlocks(GameState& state, const uint8_t* bytes, size_t size) {
    if (bytes == nullptr || size < kPersistentBlockBytes) return false;
    ByteReader reader(bytes, size);
    block_transfer::blocks(reader, state);
    // A place name read from a file always ends.
    for (JumpPoint& j : state.jumpPoints) j.name[sizeof j.name - 1] = 0;
    return reader.ok();
}

// The icon head of a save slot: each slot file starts as a Windows icon file (16-byte header,
// then the slot's 750-byte directory tail and 32 x 32 16-colour image), so a file browser shows
// the slot as its icon; the compressed save follows.
#pragma once

#include "data/game_folder.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

class SlotIconPack {
public:
    static constexpr int kSlotCount = 16;
    static constexpr size_t kHeaderSize = 16;
    static constexpr size_t kRecordSize = 756; // one slot's record in the icon store
    static constexpr size_t kRecordUsed = 750; // directory tail (6 bytes) and image (744 bytes)
    static constexpr size_t kIconHeadSize = kHeaderSize + kRecordUsed; // 766
    static constexpr size_t kStoreSize = kRecordSize * kSlotCount;     // 12096
    static constexpr std::string_view kIconStorePath = "system\\package16.grp";

    // Reserved 0, type 1 (icon), one image of 32 x 32 in 16 colours, then the low half of the
    // image size (744 bytes).
    static constexpr std::array<uint8_t, kHeaderSize> kIconHeader = {
        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x20, 0x20,
        0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE8, 0x02};

    explicit SlotIconPack(GameFolder folder = {});
    virtual ~SlotIconPack() = default;

    // Reads the icon store; a missing file leaves it all zero (false), a short one fills what
    // it holds.
    bool loadIcons(std::string_view storePath = kIconStorePath);

    // Puts the header and slot's icon in front of the file's content. 0 on success, 1 on
    // failure: a slot outside 0-15 or a missing file fail without touching it.
    int prefixIcon(std::string_view slotPath, int slot) const;

    // Writes everything after the icon head to the destination. A missing slot file, or one of
    // 766 bytes or fewer, gives an empty destination. False when the slot file was missing or
    // the destination could not be written.
    bool stripIcon(std::string_view slotPath, std::string_view destination) const;

    std::span<const uint8_t> record(int slot) const {
        return {store_.data() + static_cast<size_t>(slot) * kRecordSize, kRecordSize};
    }

private:
    GameFolder folder_;
    std::array<uint8_t, kStoreSize> store_{};
};

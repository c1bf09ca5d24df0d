// Numbered slots for the kit's images and masks. A handle carries its slot's generation, so a
// handle kept after DxDeleteImage never reaches a picture loaded later into the same slot.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

template <class T> class HandleTable {
public:
    // Handles are positive: slot index in the low 20 bits, generation (1..2047) above it.
    static constexpr int kIndexBits = 20;
    static constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr uint32_t kMaxGeneration = 2047;

    // The new handle, or -1 when every slot is taken.
    int add(T value) {
        uint32_t index;
        if (!freeSlots_.empty()) {
            index = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            if (slots_.size() > kIndexMask) return -1;
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back(Slot{});
        }
        Slot& slot = slots_[index];
        slot.value = std::move(value);
        return static_cast<int>((slot.generation << kIndexBits) | index);
    }

    T* get(int handle) {
        if (handle <= 0) return nullptr;
        const uint32_t index = static_cast<uint32_t>(handle) & kIndexMask;
        const uint32_t generation = static_cast<uint32_t>(handle) >> kIndexBits;
        if (index >= slots_.size()) return nullptr;
        Slot& slot = slots_[index];
        if (slot.generation != generation || !slot.value) return nullptr;
        return &*slot.value;
    }

    bool remove(int handle) {
        if (!get(handle)) return false;
        const uint32_t index = static_cast<uint32_t>(handle) & kIndexMask;
        Slot& slot = slots_[index];
        slot.value.reset();
        slot.generation = slot.generation == kMaxGeneration ? 1 : slot.generation + 1;
        freeSlots_.push_back(index);
        return true;
    }

    void clear() {
        slots_.clear();
        freeSlots_.clear();
    }

private:
    struct Slot {
        uint32_t generation = 1;
        std::optional<T> value;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
};

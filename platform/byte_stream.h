// Reading and writing the little-endian integers of the game's files, field by field, so the
// layout never depends on the host. The reader is bounds-checked: once a read runs past the
// end it fails for good (every later read gives 0), so a short file is found once, after all
// fields were read, not at every call site.
//
// Both classes have field(x) for every integer type: one transfer function written against
// field() serves both directions of a file layout, so reading and writing cannot drift apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}
    explicit ByteReader(const std::vector<uint8_t>& bytes)
        : ByteReader(bytes.data(), bytes.size()) {}

    // False once any read has run past the end; stays false.
    bool ok() const { return !failed_; }
    size_t position() const { return pos_; }
    size_t remaining() const { return size_ - pos_; }
    // True when n more bytes can be read (does not fail the reader).
    bool has(size_t n) const { return !failed_ && remaining() >= n; }

    uint8_t u8() { return static_cast<uint8_t>(take(1)); }
    uint16_t u16() { return static_cast<uint16_t>(take(2)); }
    uint32_t u32() { return static_cast<uint32_t>(take(4)); }
    int8_t i8() { return static_cast<int8_t>(u8()); }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    int32_t i32() { return static_cast<int32_t>(u32()); }

    // Copies n bytes; zeros when they are not all there.
    void bytes(void* out, size_t n) {
        if (!claim(n)) {
            std::memset(out, 0, n);
            return;
        }
        std::memcpy(out, data_ + pos_ - n, n);
    }
    void skip(size_t n) { claim(n); }

    // The transfer form: reads an integer of v's own width into v.
    template <class Int> void field(Int& v) {
        static_assert(std::is_integral_v<Int> && sizeof(Int) <= 4);
        v = static_cast<Int>(take(sizeof(Int)));
    }
    void field(void* p, size_t n) { bytes(p, n); }

private:
    bool claim(size_t n) {
        if (failed_ || remaining() < n) {
            failed_ = true;
            pos_ = size_;
            return false;
        }
        pos_ += n;
        return true;
    }
    uint32_t take(size_t n) {
        if (!claim(n)) return 0;
        const uint8_t* p = data_ + pos_ - n;
        uint32_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
        return v;
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
};

class ByteWriter {
public:
    ByteWriter() = default;
    // Appends to an existing buffer instead of its own.
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(&out) {}
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    void u8(uint32_t v) { put(v, 1); }
    void u16(uint32_t v) { put(v, 2); }
    void u32(uint32_t v) { put(v, 4); }
    void i16(int32_t v) { put(static_cast<uint32_t>(v), 2); }
    void i32(int32_t v) { put(static_cast<uint32_t>(v), 4); }
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out_->insert(out_->end(), b, b + n);
    }

    // The transfer form: writes v at its own width.
    template <class Int> void field(const Int& v) {
        static_assert(std::is_integral_v<Int> && sizeof(Int) <= 4);
        put(static_cast<uint32_t>(v), sizeof(Int));
    }
    void field(const void* p, size_t n) { bytes(p, n); }

    const std::vector<uint8_t>& data() const { return *out_; }
    size_t size() const { return out_->size(); }

private:
    void put(uint32_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) out_->push_back(static_cast<uint8_t>(v >> (8 * i)));
    }

    std::vector<uint8_t> own_;
    std::vector<uint8_t>* out_ = &own_;
};

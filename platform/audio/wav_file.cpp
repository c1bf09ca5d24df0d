// Minimal RIFF wave reading and writing.
#include "platform/audio/wav_file.h"

#include "platform/little_endian.h"

#include <cerrno>
#include <cstring>

namespace audio {

namespace {

using le::get16;
using le::get32;
using le::put16;
using le::put32;

// Streams 16-bit PCM samples into a wave file and reads PCM wave files back into memory. The
// writer first puts down a 44-byte header with a data size of zero, counts bytes as samples
// arrive, and on close writes the header again with the real size. It works on a FileReplacement,
// which close commits when all went well and discards otherwise. The first error sets failed_,
// after which nothing more is written to that file.
void makeHeader(uint8_t* h, int sampleRate, int channels, uint32_t dataBytes) {
    std::memcpy(h, "RIFF", 4);
    put32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1);
    put16(h + 22, static_cast<uint32_t>(channels));
    put32(h + 24, static_cast<uint32_t>(sampleRate));
    put32(h + 28, static_cast<uint32_t>(sampleRate * channels * 2));
    put16(h + 32, static_cast<uint32_t>(channels * 2));
    put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, dataBytes);
}

} // namespace

WavWriter::~WavWriter() {
    close();
}

bool WavWriter::open(const std::string& path, int sampleRate, int channels) {
    close();
    replacement_ = std::make_unique<FileReplacement>(path);
    if (!replacement_->open()) {
        reason_ = replacement_->reason();
        replacement_.reset();
        return false;
    }
    file_ = replacement_->stream();
    reason_.clear();
    dataBytes_ = 0;
    failed_ = false;
    uint8_t header[44];
    makeHeader(header, sampleRate, channels, 0);
    // A short write need not set errno, so it is cleared first to keep a stale cause out of
    // reason_; EIO stands in when none is given.
    errno = 0;
    failed_ = std::fwrite(header, 1, sizeof header, file_) != sizeof header;
    if (failed_) reason_ = std::strerror(errno != 0 ? errno : EIO);
    sampleRate_ = sampleRate;
    channels_ = channels;
    return !failed_;
}

bool WavWriter::write(const int16_t* samples, size_t count) {
    if (file_ == nullptr) return false;
    uint8_t bytes[4096];
    while (count > 0) {
        const size_t n = std::min<size_t>(count, sizeof bytes / 2);
        // Samples are stored byte by byte in little-endian order, whatever the machine's own
        // order, up to 2048 at a time.
        for (size_t i = 0; i < n; ++i) put16(bytes + 2 * i, static_cast<uint16_t>(samples[i]));
        errno = 0;
        if (!failed_ && std::fwrite(bytes, 2, n, file_) != n) {
            failed_ = true;
            reason_ = std::strerror(errno != 0 ? errno : EIO);
        }
        dataBytes_ += static_cast<uint32_t>(2 * n);
        samples += n;
        count -= n;
    }
    return !failed_;
}

bool WavWriter::close() {
    if (file_ == nullptr) return !failed_;
    uint8_t header[44];
    makeHeader(header, sampleRate_, channels_, dataBytes_);
    errno = 0;
    // The new header covers the same 44 bytes: 1000 stereo frames give a data size of 4000 and a
    // RIFF size of 4036.
    if (!failed_ && (std::fseek(file_, 0, SEEK_SET) != 0 ||
                     std::fwrite(header, 1, sizeof header, file_) != sizeof header)) {
        failed_ = true;
        reason_ = std::strerror(errno != 0 ? errno : EIO);
    }
    // The stream came from replacement_, so only the pointer is dropped here.
    file_ = nullptr;
    if (failed_) {
        replacement_->discard();
    } else if (!replacement_->commit()) {
        failed_ = true;
        reason_ = replacement_->reason();
    }
    replacement_.reset();
    return !failed_;
}

bool readWavFile(const std::string& path, WavData& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return false;
    }
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint32_t size = get32(bytes.data() + pos + 4);
        const uint8_t* body = bytes.data() + pos + 8;
        const size_t avail = bytes.size() - pos - 8;
        if (std::memcmp(bytes.data() + pos, "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
            if (get16(body) != 1) return false; // PCM only
            out.channels = static_cast<int>(get16(body + 2));
            out.sampleRate = static_cast<int>(get32(body + 4));
            out.bitsPerSample = static_cast<int>(get16(body + 14));
            haveFormat = true;
        } else if (std::memcmp(bytes.data() + pos, "data", 4) == 0) {
            // A data chunk that claims more bytes than the file holds is cut to what is there.
            const size_t take = std::min<size_t>(size, avail);
            out.data.assign(body, body + take);
            // The search ends at the first data chunk, so the format chunk must come before it.
            return haveFormat;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    return false;
}

} // namespace audio

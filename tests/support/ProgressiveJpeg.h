#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

/// A grey progressive JPEG, of a side that is a multiple of 8, built byte by byte: a scan of the first coefficient of
/// every block, then `acScans` times one and the same scan of all the others, each a few bytes long however large the
/// picture is. The decoder makes a pass over the whole picture for each.
///
///     const std::string jpeg = ProgressiveJpeg(2048, 2048, 60'000);
inline std::string ProgressiveJpeg(int width, int height, int acScans) {
    struct Bits {
        std::string bytes;
        std::uint32_t pending = 0;
        int count = 0;

        void Put(std::uint32_t value, int length) {
            for (int i = length - 1; i >= 0; --i) {
                pending = pending << 1 | (value >> i & 1);
                if (++count == 8) Flush();
            }
        }
        /// Pads with ones, as the format asks, and escapes each 0xFF byte of data.
        std::string Take() {
            while (count != 0) Put(1, 1);
            return std::exchange(bytes, {});
        }

    private:
        void Flush() {
            bytes += static_cast<char>(pending);
            if (pending == 0xFF) bytes += '\0';
            pending = 0;
            count = 0;
        }
    };
    const auto segment = [](std::uint8_t marker, const std::string& body) {
        const std::size_t length = body.size() + 2;
        return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                           static_cast<char>(length & 0xFF)} +
               body;
    };
    const auto scan = [&](char first, char last, const std::string& data) {
        return segment(0xDA, std::string{1, 1, 0, first, last, 0}) + data;
    };
    const auto huffmanTable = [](char kindAndId, int codeLength, const std::string& symbols) {
        std::string counts(16, '\0');
        counts[codeLength - 1] = static_cast<char>(symbols.size());
        return std::string(1, kindAndId) + counts + symbols;
    };

    const int blocks = (width / 8) * (height / 8);
    // Every block's first coefficient is as its neighbour's, in one bit: a plain grey.
    Bits dc;
    for (int i = 0; i < blocks; ++i) dc.Put(0, 1);
    // The others are zero in every block, in runs of up to 2^15 - 1 blocks: a run of 2^r + n blocks is the symbol r
    // (a code of 4 bits here) and n in r bits.
    Bits ac;
    for (int left = blocks; left > 0;) {
        const int run = std::min(left, (1 << 15) - 1);
        int r = 0;
        while (2 << r <= run) ++r;
        ac.Put(r, 4);
        ac.Put(run - (1 << r), r);
        left -= run;
    }
    std::string runSymbols;
    for (int r = 0; r < 15; ++r) runSymbols += static_cast<char>(r << 4);

    const char size[] = {static_cast<char>(height >> 8), static_cast<char>(height & 0xFF),
                         static_cast<char>(width >> 8), static_cast<char>(width & 0xFF)};
    std::string jpeg = "\xFF\xD8";
    jpeg += segment(0xDB, std::string(1, '\0') + std::string(64, '\1'));
    jpeg += segment(0xC2, std::string{8} + std::string(size, 4) + std::string{1, 1, 0x11, 0});
    jpeg += segment(0xC4, huffmanTable(0x00, 1, std::string(1, '\0')) + huffmanTable(0x10, 4, runSymbols));
    jpeg += scan(0, 0, dc.Take());
    const std::string others = scan(1, 63, ac.Take());
    jpeg.reserve(jpeg.size() + others.size() * acScans + 2);
    for (int i = 0; i < acScans; ++i) jpeg += others;
    return jpeg + "\xFF\xD9";
}

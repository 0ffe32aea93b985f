#include "engine/render/Pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

#include "engine/render/backend/Surface.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
struct CloseStream {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, CloseStream>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpgSignature = "\xff\xd8\xff";

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

bool IsSaneSize(std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t kMaxArea = 2048 * 2048;  // Decoding more would be felt as a stall.
    return width > 0 && height > 0 && std::max(width, height) <= Pixels::kMaxSide && width * height <= kMaxArea;
}

bool IsSanePng(std::string_view bytes) {
    return bytes.starts_with(kPngSignature) && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR" &&
           IsSaneSize(ReadBigEndian(bytes, 16, 4), ReadBigEndian(bytes, 20, 4));
}

/// Walks the segments up to the first frame header, which holds the size.
bool IsSaneJpg(std::string_view bytes) {
    if (!bytes.starts_with(kJpgSignature)) return false;
    for (std::size_t at = 2; ReadBigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = ReadBigEndian(bytes, at + 1, 1);
        const bool isFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) return IsSaneSize(ReadBigEndian(bytes, at + 7, 2), ReadBigEndian(bytes, at + 5, 2));
        // Markers without a length have no business before the frame, and would hide it from this walk.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9)) return false;
        at += marker == 0xFF ? 1 : 2 + ReadBigEndian(bytes, at + 2, 2);
    }
    return false;
}

/// The chunks run on to the IEND chunk, which a file cut short lacks. The decoder stops at the last row of pixels
/// and never looks for it.
bool IsWholePng(std::string_view bytes) {
    constexpr std::size_t kChunkFrame = 12;  // Length, type and check around the chunk's data.
    for (std::size_t at = kPngSignature.size(); at + kChunkFrame <= bytes.size();) {
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += kChunkFrame + ReadBigEndian(bytes, at, 4);
    }
    return false;
}

/// Whether the segments and scans run on to the end marker, which a file cut short lacks: the decoder takes the missing
/// end for a mere warning and fills the rest of the picture with grey. Each scan costs the decoder a pass over the
/// whole picture, so a file of too many is not walked to its end.
bool IsWholeJpgOfFewScans(std::string_view bytes) {
    constexpr std::uint8_t kEnd = 0xD9;
    constexpr std::uint8_t kStartOfScan = 0xDA;
    const auto hasNoLength = [](std::uint32_t marker) {
        // A byte that a scan's data escapes, a restart between its parts, and a marker that stands alone.
        return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
    };
    constexpr std::size_t kAfterStartMarker = 2;
    int scans = 0;
    for (std::size_t at = kAfterStartMarker; at < bytes.size();) {
        // A scan's data holds no marker, so the next one begins at the next 0xFF. Fill bytes before a marker, and
        // stray bytes between segments, which the decoder skips, are passed over too.
        at = bytes.find('\xFF', at);
        while (at < bytes.size() && bytes[at] == '\xFF') ++at;
        if (at >= bytes.size()) return false;
        const std::uint32_t marker = ReadBigEndian(bytes, at++, 1);
        if (marker == kEnd) return true;
        if (hasNoLength(marker)) continue;
        if (marker == kStartOfScan && ++scans > Pixels::kMaxScans) return false;
        // A segment's length counts its own two bytes; what it holds may look like markers, a thumbnail's end too.
        const std::uint32_t length = ReadBigEndian(bytes, at, 2);
        if (length < 2) return false;
        at += length;
    }
    return false;
}

/// The decoder's name for the bytes' type; nothing for bytes that it is not to be given.
const char* DecoderType(std::string_view bytes) {
    if (IsSanePng(bytes)) return IsWholePng(bytes) ? "PNG" : nullptr;
    if (IsSaneJpg(bytes)) return IsWholeJpgOfFewScans(bytes) ? "JPG" : nullptr;
    return nullptr;
}

std::string Encode(const Pixels& pixels, auto save) {
    if (pixels.IsEmpty()) return {};
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data.data()), pixels.width, pixels.height, 32,
                                           pixels.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    const Stream stream(StreamInto(bytes));
    if (!surface || !stream || save(surface.get(), stream.get()) != 0) return {};
    return bytes;
}

/// Where a stream into bytes is, as in a file.
struct Place {
    std::string& bytes;
    std::size_t position = 0;
};

Place& PlaceOf(SDL_RWops* stream) {
    return *static_cast<Place*>(stream->hidden.unknown.data1);
}

Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    Place& place = PlaceOf(stream);
    if (whence != RW_SEEK_SET && whence != RW_SEEK_CUR && whence != RW_SEEK_END) return SDL_SetError("Bad whence");
    const std::size_t from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? place.position : place.bytes.size();
    if (offset < -static_cast<Sint64>(from)) return SDL_SetError("Seek before the start");
    place.position = static_cast<std::size_t>(static_cast<Sint64>(from) + offset);
    return static_cast<Sint64>(place.position);
}

/// Whole objects only, as SDL's own streams read.
std::size_t Read(SDL_RWops* stream, void* data, std::size_t size, std::size_t count) {
    Place& place = PlaceOf(stream);
    const std::size_t available = place.bytes.size() - std::min(place.position, place.bytes.size());
    const std::size_t whole = size == 0 ? 0 : std::min(count, available / size);
    if (whole == 0) return 0;
    place.bytes.copy(static_cast<char*>(data), whole * size, place.position);
    place.position += whole * size;
    return whole;
}

/// Past the end the bytes grow, with zeros over what a seek skipped.
std::size_t Write(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    Place& place = PlaceOf(stream);
    const std::size_t most = std::numeric_limits<std::size_t>::max() - place.position;
    if (size != 0 && count > most / size) {
        SDL_SetError("Too much to write");
        return 0;
    }
    const std::size_t length = size * count;
    try {
        if (place.bytes.size() < place.position + length) place.bytes.resize(place.position + length);
    } catch (const std::exception&) {
        SDL_OutOfMemory();
        return 0;
    }
    place.bytes.replace(place.position, length, static_cast<const char*>(data), length);
    place.position += length;
    return count;
}

int Close(SDL_RWops* stream) {
    delete &PlaceOf(stream);
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

SDL_RWops* StreamInto(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->hidden.unknown.data1 = new (std::nothrow) Place{bytes};
    if (!stream->hidden.unknown.data1) {
        SDL_FreeRW(stream);
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(PlaceOf(self).bytes.size()); };
    stream->seek = &Seek;
    stream->read = &Read;
    stream->write = &Write;
    stream->close = &Close;
    return stream;
}

Pixels TakeSurface(SDL_Surface* source) {
    Surface surface(source, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    Pixels pixels(surface->w, surface->h);
    for (int y = 0; y < pixels.height; ++y) {
        const char* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
        std::copy_n(reinterpret_cast<const Pixel*>(row), pixels.width, &pixels.At(0, y));
    }
    return pixels;
}

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
    const char* type = DecoderType(bytes);
    if (!type) return std::nullopt;
    Pixels pixels =
        TakeSurface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, type));
    if (pixels.IsEmpty()) return std::nullopt;
    return pixels;
}

std::string Pixels::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Pixels::EncodeJpg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

}  // namespace engine

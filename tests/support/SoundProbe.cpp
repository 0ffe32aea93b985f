/*
 * Builds a 16-bit mono WAV as a string of bytes, and measures recordings held as interleaved left
 * and right samples. Generator and detector share one phase formula, so they agree on pitch and
 * sample rate. Both measures read the left channel, at the even indices.
 */
#include "support/SoundProbe.h"

#include <complex>
#include <cstdint>
#include <numbers>
#include <utility>

using engine::Audio::Recording;

namespace SoundProbe {
namespace {

double PhaseAt(std::size_t frame, float hertz) {
    return 2.0 * std::numbers::pi * hertz * static_cast<double>(frame) / Recording::kSampleRate;
}

// Low byte first, whatever the host's own order: 258 in two bytes gives 02 01. Higher bits are cut
// off, which leaves a negative sample its two's complement pattern.
std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& body) {
    return tag + LittleEndian(body.size(), 4) + body;
}

}  // namespace

std::string Tone(float seconds, float amplitude, float hertz) {
    std::string samples;
    for (int frame = 0; frame < engine::RoundToInt(seconds * Recording::kSampleRate); ++frame) {
        samples += LittleEndian(static_cast<std::int16_t>(32767.0 * amplitude * std::cos(PhaseAt(frame, hertz))), 2);
    }
    const std::string plainMono = LittleEndian(1, 2) + LittleEndian(1, 2);
    const std::string rates = LittleEndian(Recording::kSampleRate, 4) + LittleEndian(2 * Recording::kSampleRate, 4);
    const std::string sixteenBits = LittleEndian(2, 2) + LittleEndian(16, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", plainMono + rates + sixteenBits) + Chunk("data", samples));
}

float Amplitude(const Recording& recording, float hertz) {
    const std::size_t frames = recording.samples.size() / 2;
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Turning each sample by the tone's phase makes that frequency add up while others cancel
        // out. A cosine of amplitude 0.25 over 1000 frames sums to about 125, and 2 * 125 / 1000
        // gives 0.25 back.
        sum += static_cast<double>(recording.samples[2 * frame]) * std::polar(1.0, PhaseAt(frame, hertz));
    }
    return frames ? static_cast<float>(2.0 * std::abs(sum) / static_cast<double>(frames)) : 0.0f;
}

float LargestStep(const Recording& recording) {
    float largest = 0.0f;
    float previous = 0.0f;
    for (std::size_t i = 0; i < recording.samples.size(); i += 2) {
        largest = std::max(largest, std::abs(recording.samples[i] - std::exchange(previous, recording.samples[i])));
    }
    return largest;
}

}  // namespace SoundProbe

/*
 * Loads sound files and turns them into OpenAL buffers. Load checks the header and, if there is an
 * output, starts a decoder on another thread. Buffer later collects the result, waiting if it
 * must. The clip and its decoder share m_isAbandoned, by which the destructor cuts the decoding
 * short.
 */
#include "engine/audio/SoundClip.h"

#include <AL/al.h>
#include <sndfile.h>

#include "engine/audio/Mixer.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"

namespace engine {
namespace {

const Assets::Format kOgg(".ogg", &SoundClip::Load);
const Assets::Format kWav(".wav", &SoundClip::Load);
const Assets::Format kMp3(".mp3", &SoundClip::Load);

constexpr float kMaxSeconds = 600.0f;
constexpr float kSilentPeak = 0.01f;
constexpr float kClippedPeak = 0.999f;
constexpr float kFullScale = 32767.0f;

class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path)
        : m_file(sf_open(path.c_str(), SFM_READ, &m_info), &sf_close) {}

    // A file that could not be opened fails on m_file first, so Seconds never divides by its zero
    // sample rate.
    bool IsPlayable() const { return m_file && m_info.channels <= 2 && Seconds() > 0.0f && Seconds() < kMaxSeconds; }
    bool IsStereo() const { return m_info.channels == 2; }
    int SampleRate() const { return m_info.samplerate; }
    float Seconds() const { return static_cast<float>(m_info.frames) / static_cast<float>(m_info.samplerate); }

    /// Interleaved; as many as can be read before `isAbandoned` is set.
    std::vector<short> ReadSamples(const std::atomic<bool>& isAbandoned) {
        std::vector<short> samples;
        if (!IsPlayable()) return samples;
        samples.reserve(m_info.frames * m_info.channels);
        // The size is even, because libsndfile wants a whole number of frames per read, also in
        // stereo.
        std::array<float, 4096> block;
        while (!isAbandoned) {
            const sf_count_t count = sf_read_float(m_file.get(), block.data(), block.size());
            if (count <= 0) break;
            for (sf_count_t i = 0; i < count; ++i) {
                // Clamping comes before the cast, since a value beyond the range of a short would
                // not survive it. So 1.5 gives 32767, and 0.5 gives 16383.
                samples.push_back(static_cast<short>(Clamp(block[i], -1.0f, 1.0f) * kFullScale));
            }
        }
        return samples;
    }

private:
    // Must stay declared before m_file, whose initializer has sf_open fill it in.
    SF_INFO m_info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> m_file;
};

/// Runs on the decoder's thread. Gives 0 when there are no samples.
ALuint DecodeToBuffer(const std::filesystem::path& path, const std::atomic<bool>& isAbandoned) {
    SoundFile file(path);
    const std::vector<short> samples = file.ReadSamples(isAbandoned);
    if (samples.empty()) return 0;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, file.IsStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), file.SampleRate());
    return buffer;
}

}  // namespace

AssetRef<Asset> SoundClip::Load(const AssetFile& file) {
    const SoundFile header(file.path);
    if (!header.IsPlayable()) {
        Log::Error("{}: not a mono or stereo sound that can be played", file.address);
        return nullptr;
    }
    auto clip = std::make_shared<SoundClip>();
    clip->m_path = file.path;
    clip->m_duration = header.Seconds();
    if (Service<Mixer>().HasOutput()) clip->BeginDecoding();
    return clip;
}

SoundClip::~SoundClip() {
    // The order matters: the flag ends the reading at the next block, and get then waits for the
    // thread, which still refers to this clip's flag. A buffer made from a partial read is
    // collected here too, and deleted.
    m_isAbandoned = true;
    if (m_decoder.valid()) m_buffer = m_decoder.get();
    if (m_buffer) alDeleteBuffers(1, &m_buffer);
}

void SoundClip::BeginDecoding() {
    if (std::exchange(m_hasBegunDecoding, true)) return;
    m_decoder = RunAside([path = m_path, &isAbandoned = m_isAbandoned] { return DecodeToBuffer(path, isAbandoned); });
}

bool SoundClip::IsDecoding() const {
    return m_decoder.valid() && m_decoder.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

unsigned SoundClip::Buffer() {
    BeginDecoding();
    // Taking the result makes the future invalid, so later calls return the stored buffer, and a
    // failure is logged only once.
    if (m_decoder.valid()) {
        m_buffer = m_decoder.get();
        if (!m_buffer) Log::Error("{}: the sound can't be decoded", Address());
    }
    return m_buffer;
}

void SoundClip::OnVerify() const {
    float peak = 0.0f;
    for (const short sample : SoundFile(m_path).ReadSamples(m_isAbandoned)) {
        peak = std::max(peak, std::abs(sample / kFullScale));
    }
    // The limit lies between sample values 327 and 328. A file that yields no samples has a peak
    // of 0 and is reported here as well.
    if (peak < kSilentPeak) Log::Error("{}: the sound is silent", Address());
    if (peak > kClippedPeak) Log::Error("{}: the sound clips", Address());
}

}  // namespace engine

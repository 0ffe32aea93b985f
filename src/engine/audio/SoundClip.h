#pragma once

#include <atomic>
#include <filesystem>
#include <future>

#include "engine/content/Asset.h"

namespace engine {

struct AssetFile;

/// A mono or stereo sound file. Loading reads only its header; the samples are decoded on another thread, and
/// not at all while there is nothing to play them on.
class SoundClip final : public Asset {
public:
    ~SoundClip() override;

    /// Null, with an error in the log, for a damaged file.
    static AssetRef<Asset> Load(const AssetFile& file);

    /// In seconds.
    float Duration() const { return m_duration; }
    bool IsDecoding() const;

    /// A clip must be neither silent nor clipped.
    void OnVerify() const override;

private:
    friend class SoundSource;

    void BeginDecoding();
    /// The output's copy of the samples, or 0. Waits for the decoder.
    unsigned Buffer();

    std::filesystem::path m_path;
    float m_duration = 0.0f;
    std::future<unsigned> m_decoder;
    std::atomic<bool> m_isAbandoned = false;
    bool m_hasBegunDecoding = false;
    unsigned m_buffer = 0;
};

}  // namespace engine

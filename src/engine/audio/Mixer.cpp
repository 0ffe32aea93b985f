/*
 * Opens the OpenAL output and drives the sources that Follow has registered. Each late update
 * commits them, drops the stopped ones and then, while recording, renders the time that has passed
 * into memory. Without a device there is no context, and sources are still committed so that they
 * can keep time.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Mixer::Mixer() {
    if (!Engine::Current().Options().usesDevices) return;
    constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    Open(alcOpenDevice(nullptr), kAttributes);
    if (!HasOutput()) Log::Warning("There is no sound device; playing in silence");
}

Mixer::~Mixer() {
    if (!HasOutput()) return;
    // OpenAL wants the context released before it is destroyed, and destroyed before its device is
    // closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void Mixer::Open(ALCdevice* device, const int* attributes) {
    if (!device) return;
    m_context = alcCreateContext(device, attributes);
    if (!m_context) {
        alcCloseDevice(device);
        return;
    }
    m_device = device;
    alcMakeContextCurrent(m_context);
}

void Mixer::StartRecording() {
    if (HasOutput()) return;
    // clang-format off
    constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY, Audio::Recording::kSampleRate,
                                      ALC_HRTF_SOFT, ALC_FALSE, 0};
    // clang-format on
    Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
    m_isRecording = HasOutput();
    if (!m_isRecording) Log::Error("The sound mix can't be recorded");
}

void Mixer::Follow(SoundSource& source) {
    // A source that is played again while still listed must not be committed twice a frame.
    if (std::ranges::find(m_sources, &source, &Ref<SoundSource>::Get) == m_sources.end()) m_sources.push_back(&source);
}

void Mixer::OnLateUpdate() {
    for (SoundSource* source : m_sources) {
        if (source) source->Commit(*this);
    }
    // Commit can itself stop a source, so the list is cleaned after the loop.
    std::erase_if(m_sources, [](const SoundSource* source) { return !source || source->IsStopped(); });
    if (m_isRecording) Record(Time::UnscaledDelta());
}

void Mixer::OnPause(bool isPaused) {
    // A recording renders on request, so it has no running device to pause.
    if (!HasOutput() || m_isRecording) return;
    isPaused ? alcDevicePauseSOFT(m_device) : alcDeviceResumeSOFT(m_device);
}

void Mixer::Record(double seconds) {
    m_framesOwed += seconds * Audio::Recording::kSampleRate;
    const int frames = static_cast<int>(m_framesOwed);
    // The fraction is carried over so that sound and time don't drift apart. At 770.4 sample
    // frames per update, the first three updates render 770, 770 and 771.
    m_framesOwed -= frames;

    const std::size_t start = recording.samples.size();
    // Each sample frame takes two floats, left and right.
    recording.samples.resize(start + 2 * static_cast<std::size_t>(frames));
    if (frames > 0) alcRenderSamplesSOFT(m_device, recording.samples.data() + start, frames);
}

}  // namespace engine

#pragma once

#include "assets/AssetAddressManager.h"
#include "sound/SoundManager.h"
#include "support/EngineFixture.h"
#include "support/SoundProbe.h"

/// A sound manager whose mix is recorded, and tones to play on it: "Beep" is short and "Hum" is long; the tracks
/// "Low" and "High" and the ambiance "Wind" have pitches of their own.
class SoundFixture : public EngineFixture {
protected:
    static constexpr float kLowPitch = 200.0f;
    static constexpr float kHighPitch = 900.0f;
    static constexpr float kWindPitch = 1300.0f;
    static constexpr float kTolerance = 0.03f;

    SoundFixture() {
        // A sound file's format is told from its bytes, so these can carry the usual extension.
        AddContent("Stonelay/Sounds/Beep.ogg", SoundProbe::Tone(0.2f, kAmplitude));
        AddContent("Stonelay/Sounds/Hum.ogg", SoundProbe::Tone(4.0f, kAmplitude));
        AddContent("Stonelay/Music/Low.ogg", SoundProbe::Tone(1.0f, kAmplitude, kLowPitch));
        AddContent("Stonelay/Music/High.ogg", SoundProbe::Tone(1.0f, kAmplitude, kHighPitch));
        AddContent("Stonelay/Music/Wind.wav", SoundProbe::Tone(1.0f, kAmplitude, kWindPitch));
        engine::Audio::StartRecording();
        StartManagers();
    }

    void StartManagers() {
        PW::AssetAddressManager::Init();
        PW::SoundManager::Init();
        Step();
    }

    static PW::SoundManager& Manager() { return *PW::SoundManager::Instance(); }

    /// Lets loads and changes take hold, then records a tenth of a second.
    engine::Audio::Recording Listen() {
        Step(4);
        engine::Audio::TakeRecording();
        Step(6);
        return engine::Audio::TakeRecording();
    }
    /// 1 for a tone that plays at full volume.
    static float VolumeIn(const engine::Audio::Recording& recording, float hertz) {
        return SoundProbe::Amplitude(recording, hertz) / (kAmplitude * kCentrePanGain);
    }
    float Heard(float hertz = SoundProbe::kTonePitch) { return VolumeIn(Listen(), hertz); }

private:
    static constexpr float kAmplitude = 0.1f;
    static constexpr float kCentrePanGain = 0.596f;
};

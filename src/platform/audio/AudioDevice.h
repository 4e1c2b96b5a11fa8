#pragma once
// Where audio sources sound. One device is in use at a time, chosen once at start-up by the backend:
//
//   engine::AudioDevice::UseMixer();     // SDL backend: the sound card through SDL_mixer
//   engine::AudioDevice::UseHeadless();  // headless backend, and the default: silent, timed by game time
//
// If the sound card cannot be opened, UseMixer logs why and the silent device stays in use, so the game
// runs on without sound. Sources talk to the device through voices: one voice per source, playing one
// clip at a time. The silent device lives for the whole process; the mixer until CloseMixer, which waits
// for every voice on it to be closed, so a voice never outlives its device.

#include <memory>
#include <string_view>

namespace engine {

class AudioClip;

class AudioDevice {
public:
    using Voice = int;

    virtual ~AudioDevice() = default;

    static AudioDevice& Current();
    // True when the mixer is in use afterwards. A failed attempt may be retried by calling again.
    static bool UseMixer();
    static void UseHeadless();
    // Closes the sound card and makes the silent device current; the next UseMixer opens it afresh, on
    // whatever driver is named then. Refused with a log line while a source still holds a voice on it.
    static void CloseMixer();
    // On the way out of the program: stops all sound and closes the sound card whether or not sources
    // still hold voices on it, so no audio thread runs while static objects are destroyed. The closed
    // device is kept (silent) for those voices; the silent device is current afterwards, and a later
    // UseMixer opens the card afresh.
    static void ShutDownMixer();
    // For a process that ends right after (no static is destroyed before it goes): the sound card stops
    // asking for samples at once, so its thread reads nothing from here on, but it is not closed, which
    // waits for it to play out its buffer (about 50 ms). The silent device is current afterwards.
    static void SilenceMixerForExit();

    virtual std::string_view name() const = 0;

    virtual Voice OpenVoice() = 0;
    virtual void CloseVoice(Voice voice) = 0;  // stops it; the number may be handed out again
    // Starts `clip` from its beginning on the voice, cutting whatever the voice played. `volume` 0..1.
    virtual void Play(Voice voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;

    // For the whole process, whichever device is in use (and any used later):
    // paused — every voice holds still and goes on from there when unpaused (nobody is looking at the
    //   window); voices started meanwhile wait too. Playing voices still count as playing.
    // muted — nothing is heard, everything goes on (the player's M key). Both start off.
    static void SetPaused(bool paused);
    static bool paused();
    static void SetMuted(bool muted);
    static bool muted();

protected:
    virtual void OnPausedChanged(bool) {}
    virtual void OnMutedChanged(bool) {}
};

}  // namespace engine

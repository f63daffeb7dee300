#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace sound {

inline constexpr int sampleRate = 22050;

/// The frequency of a note: semitones from A4 (440 Hz).
double Note(int semitonesFromA4);

/// Waveforms, band-limited enough for short game sounds at this rate.
enum class Wave { Sine, Triangle, Soft };

/// A sound being mixed, in seconds and linear amplitude. A looping buffer wraps whatever runs past its end
/// round to its start, so the loop joins without a seam.
class Buffer {
public:
    Buffer(double seconds, bool looping);

    double Seconds() const { return static_cast<double>(samples_.size()) / sampleRate; }
    /// A tone from `start` for `length` seconds: a quick attack, then an exponential decay with the given
    /// half-life (a large half-life holds the level), and a short release at the end.
    void Tone(double start, double length, double frequency, double level, double halfLife, Wave wave = Wave::Sine);
    /// A tone gliding exponentially from `from` to `to` Hz over its length.
    void Glide(double start, double length, double from, double to, double level, double halfLife,
               Wave wave = Wave::Sine);
    /// A bell: a tone with inharmonic partials that die away faster.
    void Bell(double start, double length, double frequency, double level);
    /// Noise through a one-pole low-pass at `cutoff` Hz (a high-pass of that when `highPass`), decaying.
    void Noise(double start, double length, double cutoff, double level, double halfLife, bool highPass = false);

    /// Scales the whole sound so that its peak sits at `peak` (linear) and, for a one-shot, fades its first
    /// and last 5 ms.
    void Finish(double peak);
    /// Writes a mono 16-bit PCM WAV. Throws `engine::Fault` when the file cannot be written.
    void SaveWav(const std::filesystem::path& file) const;

private:
    void Add(std::size_t index, double value);

    std::vector<double> samples_;
    bool looping_;
    std::uint32_t noiseState_ = 0x2545F491u;
};

}  // namespace sound

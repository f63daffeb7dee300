/*
 * Mixes voices into a buffer of doubles and writes it out as a WAV file. Every voice is summed in
 * through Add as level times envelope times waveform or noise, so overlapping voices may pass 1.0
 * until Finish rescales them. Finish therefore belongs after the last voice and before SaveWav,
 * which clips whatever is still too loud. The noise state carries over between Noise calls, so
 * reordering them changes the samples.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

#include "engine/runtime/Fault.h"

namespace sound {

namespace {

constexpr double attackSeconds = 0.004;
constexpr double releaseSeconds = 0.02;
constexpr double fadeSeconds = 0.005;

// Phase counts whole turns, not radians, and only its fraction matters. The triangle starts at its
// trough: turn 0 gives -1, turn 0.5 gives 1.
double Shape(Wave wave, double phase) {
    const double turn = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0 * std::numbers::pi * turn);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(turn - 0.5);
        case Wave::Soft:
            // A rounded square: the odd partials of a square, gently.
            return std::tanh(3.0 * std::sin(2.0 * std::numbers::pi * turn)) * 0.8;
    }
    return 0.0;
}

/// Level of a voice `time` seconds in, of `length` seconds.
double Envelope(double time, double length, double halfLife) {
    const double attack = std::min(1.0, time / attackSeconds);
    // Falls to zero over the last 20 ms: with 10 ms left the factor is 0.5. It multiplies the
    // attack, so a very short voice never reaches full level.
    const double release = std::clamp((length - time) / releaseSeconds, 0.0, 1.0);
    return attack * release * std::exp2(-time / halfLife);
}

template <class T>
void Put(std::ofstream& out, T value) {
    // Low byte first whatever the host's byte order, as WAV requires: 0x1234 goes out as 34 12.
    for (std::size_t byte = 0; byte < sizeof(T); ++byte) out.put(static_cast<char>((value >> (8 * byte)) & 0xFF));
}

}  // namespace

double Note(int semitonesFromA4) {
    return 440.0 * std::exp2(semitonesFromA4 / 12.0);
}

Buffer::Buffer(double seconds, bool looping)
    : samples_(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0), looping_(looping) {}

void Buffer::Add(std::size_t index, double value) {
    // A one-second loop puts index 22060 at sample 10, while a one-shot drops it.
    if (looping_) {
        samples_[index % samples_.size()] += value;
    } else if (index < samples_.size()) {
        samples_[index] += value;
    }
}

void Buffer::Tone(double start, double length, double frequency, double level, double halfLife, Wave wave) {
    Glide(start, length, frequency, frequency, level, halfLife, wave);
}

void Buffer::Glide(double start, double length, double from, double to, double level, double halfLife, Wave wave) {
    // A partial above the Nyquist frequency would fold back as a stray tone.
    if (std::max(from, to) >= sampleRate / 2.0) return;
    const auto first = static_cast<std::size_t>(std::lround(start * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(length * sampleRate));
    double phase = 0.0;
    for (std::size_t step = 0; step < count; ++step) {
        const double time = static_cast<double>(step) / sampleRate;
        // Equal times give equal ratios: from 220 to 880 Hz, the halfway point is 440. Both ends
        // must be above zero.
        const double frequency = from * std::pow(to / from, time / length);
        Add(first + step, level * Envelope(time, length, halfLife) * Shape(wave, phase));
        // Summing the phase step by step keeps the wave continuous while the frequency moves;
        // frequency times time would bend the pitch.
        phase += frequency / sampleRate;
    }
}

// Glide drops partials too high for the sample rate, so a bell at 2100 Hz loses only its top one,
// at 11340 Hz.
void Buffer::Bell(double start, double length, double frequency, double level) {
    Tone(start, length, frequency, level, length / 4.0);
    Tone(start, length * 0.6, frequency * 2.0, level * 0.35, length / 8.0);
    Tone(start, length * 0.4, frequency * 2.76, level * 0.2, length / 12.0);
    Tone(start, length * 0.25, frequency * 5.4, level * 0.08, length / 20.0);
}

void Buffer::Noise(double start, double length, double cutoff, double level, double halfLife, bool highPass) {
    const auto first = static_cast<std::size_t>(std::lround(start * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(length * sampleRate));
    // The share of the gap to the input that the filter closes per sample: about 0.25 for a 1000
    // Hz cutoff.
    const double smoothing = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate);
    double low = 0.0;
    for (std::size_t step = 0; step < count; ++step) {
        // xorshift: the same noise on every run.
        noiseState_ ^= noiseState_ << 13;
        noiseState_ ^= noiseState_ >> 17;
        noiseState_ ^= noiseState_ << 5;
        // Maps the 32-bit state to between -1 and 1. Xorshift never reaches zero from a nonzero
        // seed.
        const double white = static_cast<double>(noiseState_) / 2147483648.0 - 1.0;
        low += smoothing * (white - low);
        const double time = static_cast<double>(step) / sampleRate;
        Add(first + step, level * Envelope(time, length, halfLife) * (highPass ? white - low : low));
    }
}

void Buffer::Finish(double peak) {
    double loudest = 0.0;
    for (const double sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // A silent buffer would otherwise divide by zero.
    if (loudest > 0.0) {
        for (double& sample : samples_) sample *= peak / loudest;
    }
    // Fading a loop would leave a dip at its seam.
    if (looping_) return;
    // Capped at half the buffer so that the two fades never overlap.
    const auto fade = std::min(samples_.size() / 2, static_cast<std::size_t>(fadeSeconds * sampleRate));
    for (std::size_t step = 0; step < fade; ++step) {
        const double gain = static_cast<double>(step) / static_cast<double>(fade);
        samples_[step] *= gain;
        samples_[samples_.size() - 1 - step] *= gain;
    }
}

void Buffer::SaveWav(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out.write("RIFF", 4);
    // The header bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header.
    Put<std::uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 1);  // PCM
    Put<std::uint16_t>(out, 1);  // mono
    Put<std::uint32_t>(out, sampleRate);
    Put<std::uint32_t>(out, sampleRate * 2);
    Put<std::uint16_t>(out, 2);
    Put<std::uint16_t>(out, 16);
    out.write("data", 4);
    Put<std::uint32_t>(out, dataBytes);
    for (const double sample : samples_) {
        // Clamping first keeps the result within 16 bits, from -32767 to 32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0));
        Put<std::uint16_t>(out, static_cast<std::uint16_t>(value));
    }
    // Stream errors stick, so this one test also catches a failed open.
    if (!out) throw engine::Fault("cannot write " + file.string());
}

}  // namespace sound

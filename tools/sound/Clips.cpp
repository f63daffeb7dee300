/*
 * Synthesises the sound effects and music loops from tones, glides, bells and noise, and hands
 * them out by name. A table built on first use holds for each clip its length, whether it loops, a
 * drawing function and a peak. MakeClip looks up the name, creates a buffer of that length, lets
 * the function layer its sounds into it and finishes it with the peak. The effects share a few
 * note helpers, while the two pieces of music are data, bar by bar, that one player turns into
 * sound. The table refers to those songs without copying them, so they have to outlive it.
 */
#include "tools/sound/Clips.h"

#include <array>
#include <functional>
#include <map>

#include "engine/runtime/Fault.h"

namespace sound {

namespace {

// Notes as semitones from A4.
constexpr int C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, A5 = 12, Bb5 = 13, B5 = 14;
constexpr int C6 = 15, D6 = 17, E6 = 19, F6 = 20, G6 = 22, A6 = 24, C7 = 27;

/// Peak of the loudest clips: -1.5 dBFS, below the -1 dBFS ceiling with room for rounding. Taps, the
/// sustained effects and the music sit lower, under the merges and rewards.
constexpr double fullPeak = 0.84;
// In decibels the three lower peaks are about -6.9, -4.4 and -3.1 dBFS.
constexpr double softPeak = 0.45;
constexpr double mediumPeak = 0.6;
constexpr double musicPeak = 0.7;

/// A mallet note: a sine with a quickly fading fourth partial, the tone of the game's effects and tunes.
void Pluck(Buffer& buffer, double start, double length, int note, double level) {
    // The fade is a third of the length, so short and long notes keep the same shape.
    buffer.Tone(start, length, Note(note), level, length / 3.0);
    // Four times the frequency is two octaves up. Its fade is fixed and short, so it colours only
    // the attack.
    buffer.Tone(start, length * 0.3, Note(note) * 4.0, level * 0.25, 0.02);
}

/// Notes one after another, `step` seconds apart, each ringing for `length`.
void Run(Buffer& buffer, double start, double step, double length, std::initializer_list<int> notes, double level) {
    // The last of n notes ends at start + (n - 1) * step + length, which has to fit in a clip that
    // doesn't loop: three notes with step 0.11 and length 0.55 end at 0.77 s.
    double at = start;
    for (const int note : notes) {
        Pluck(buffer, at, length, note, level);
        at += step;
    }
}

// Short bells 45 ms apart that cycle through six high notes, each 8 % of `level` quieter than the
// one before. Keep `count` at 13 or less: bell 13 still gets 0.04 of the level, and a further one
// would go negative.
void Sparkles(Buffer& buffer, double start, int count, double level) {
    static constexpr std::array<int, 6> shimmer{C7, G6, E6, A6, D6, G6};
    for (int index = 0; index < count; ++index) {
        buffer.Bell(start + index * 0.045, 0.35, Note(shimmer[static_cast<std::size_t>(index) % shimmer.size()]),
                    level * (1.0 - index * 0.08));
    }
}

// ---- music

struct Chord {
    // Semitones from A4, like the note constants, here negative because the accompaniment lies
    // below the melody.
    int bass;
    std::array<int, 3> tones;
};
struct MelodyNote {
    // Counted from the start of the bar, from 0; a bar has four beats.
    double beat;
    double beats;
    int note;
};
// `bars` and `melody` run in parallel: Play reads melody[bar] for each chord, so the melody needs
// an entry, even an empty one, for every bar.
struct Song {
    double beatsPerMinute;
    std::vector<Chord> bars;
    std::vector<std::vector<MelodyNote>> melody;
    bool backbeat;
};

constexpr Chord chordC{-21, {-9, -5, -2}}, chordG{-26, {-14, -10, -7}}, chordAm{-24, {-12, -9, -5}},
    chordF{-28, {-16, -12, -9}}, chordDm{-31, {-19, -16, -12}}, chordBb{-23, {-11, -7, -4}};

double SongSeconds(const Song& song) {
    // Four beats a bar: eight bars last 32 * 60 / 112 = 17.1 s at 112 beats per minute and exactly
    // 20 s at 96.
    return static_cast<double>(song.bars.size()) * 4.0 * 60.0 / song.beatsPerMinute;
}

/// Bass on the beats, chords on the off-beats, a pad under them, the melody, light drums; what rings past
/// the end of the loop sounds again from its start.
void Play(Buffer& buffer, const Song& song) {
    // Seconds per beat, 0.625 at 96 beats per minute; the positions and most of the lengths below
    // are multiples of it.
    const double beat = 60.0 / song.beatsPerMinute;
    for (std::size_t bar = 0; bar < song.bars.size(); ++bar) {
        const Chord& chord = song.bars[bar];
        const double barStart = static_cast<double>(bar) * 4.0 * beat;
        for (const int tone : chord.tones) buffer.Tone(barStart, 4.0 * beat, Note(tone), 0.035, 8.0, Wave::Triangle);
        for (int step = 0; step < 4; ++step) {
            const double at = barStart + step * beat;
            // The third beat takes the fifth above the root, 7 semitones up, so the bass moves
            // even though the chord holds for the bar.
            buffer.Tone(at, 0.9 * beat, Note(chord.bass + (step == 2 ? 7 : 0)), 0.28, 0.35, Wave::Triangle);
            // Half a beat late and an octave above the pad, which plays the same tones.
            for (const int tone : chord.tones) Pluck(buffer, at + 0.5 * beat, 0.45 * beat, tone + 12, 0.06);
            // A drum-like drop in pitch on the first and third beats; the backbeat's noise answers
            // on the second and fourth.
            if (step % 2 == 0) buffer.Glide(at, 0.3, 150.0, 45.0, 0.5, 0.07);
            if (song.backbeat && step % 2 == 1) {
                buffer.Noise(at, 0.2, 2500.0, 0.35, 0.04);
                buffer.Tone(at, 0.12, 196.0, 0.12, 0.03);
            }
            buffer.Noise(at + 0.5 * beat, 0.05, 6000.0, 0.08, 0.012, true);
            buffer.Noise(at, 0.04, 6000.0, 0.05, 0.01, true);
        }
        for (const MelodyNote& note : song.melody[bar]) {
            const double at = barStart + note.beat * beat;
            // The extra quarter second lets a note overlap the next one. At the end of the last
            // bar it runs past the loop, which relies on the buffer being a looping one.
            const double length = note.beats * beat + 0.25;
            buffer.Tone(at, length, Note(note.note), 0.16, 0.5);
            buffer.Tone(at, length, Note(note.note) * 2.0, 0.035, 0.25, Wave::Triangle);
        }
    }
}

// The beats in each bar add up to 4, so the melody has no holes. The G at the end leads back to
// the C of the first bar.
const Song mainTheme{112.0,
                     {chordC, chordG, chordAm, chordF, chordC, chordG, chordAm, chordF},
                     {{{0, 1, E5}, {1, 1, G5}, {2, 1.5, C6}, {3.5, 0.5, B5}},
                      {{0, 1, D5}, {1, 1, G5}, {2, 1, B5}, {3, 1, D6}},
                      {{0, 1.5, C6}, {1.5, 0.5, B5}, {2, 1, A5}, {3, 1, E5}},
                      {{0, 1, F5}, {1, 1, A5}, {2, 2, G5}},
                      {{0, 0.5, G5}, {0.5, 0.5, E5}, {1, 1, G5}, {2, 1, C6}, {3, 1, E6}},
                      {{0, 1.5, D6}, {1.5, 0.5, C6}, {2, 1, B5}, {3, 1, G5}},
                      {{0, 1, A5}, {1, 1, C6}, {2, 1, E6}, {3, 1, D6}},
                      {{0, 1, C6}, {1, 1, A5}, {2, 1, B5}, {3, 0.5, D6}, {3.5, 0.5, B5}}},
                     true};

const Song menuTheme{96.0,
                     {chordF, chordDm, chordBb, chordC, chordF, chordDm, chordBb, chordC},
                     {{{0, 1.5, A5}, {1.5, 0.5, G5}, {2, 1, F5}, {3, 1, C6}},
                      {{0, 1, D6}, {1, 1, C6}, {2, 2, A5}},
                      {{0, 1, Bb5}, {1, 1, D6}, {2, 1, F6}, {3, 1, D6}},
                      {{0, 2, C6}, {2, 1, E5}, {3, 1, G5}},
                      {{0, 0.5, F5}, {0.5, 0.5, A5}, {1, 1, C6}, {2, 1, F6}, {3, 1, E6}},
                      {{0, 1.5, D6}, {1.5, 0.5, A5}, {2, 1, F5}, {3, 1, A5}},
                      {{0, 1, Bb5}, {1, 1, A5}, {2, 1, G5}, {3, 1, Bb5}},
                      {{0, 1, C6}, {1, 1, G5}, {2, 1, E5}, {3, 1, G5}}},
                     false};

// ---- the clips

struct Clip {
    double seconds;
    bool looping;
    std::function<void(Buffer&)> draw;
    // Used by each entry that doesn't name a peak of its own.
    double peak = fullPeak;
};

// The drawing function keeps a reference to the song, so pass one that lives as long as the clip
// table, never a temporary.
Clip Music(const Song& song) {
    return {SongSeconds(song), true, [&song](Buffer& buffer) { Play(buffer, song); }, musicPeak};
}

/// A merge: a rising pop whose pitch climbs with the chain.
Clip Remove(int chain) {
    static constexpr std::array<int, 6> pitches{C5, D5, E5, G5, A5, C6};
    // `chain` must be 1 to 6: it indexes the six pitches directly, with no check.
    const int note = pitches[static_cast<std::size_t>(chain - 1)];
    return {0.5, false, [note, chain](Buffer& buffer) {
                // Slides up an octave, from half the note's frequency, into the pluck that starts
                // at 0.03 s.
                buffer.Glide(0.0, 0.08, Note(note) * 0.5, Note(note), 0.5, 0.05);
                Pluck(buffer, 0.03, 0.45, note, 0.8);
                Pluck(buffer, 0.03, 0.4, note + 7, 0.3);
                // From the fourth link on, a bell two octaves up joins in, with levels 0.15, 0.20
                // and 0.25 for chains 4, 5 and 6.
                if (chain >= 4) buffer.Bell(0.08, 0.4, Note(note + 24), 0.15 + 0.05 * (chain - 4));
            }};
}

/// A combo step: a bright arpeggio, longer for the longer chains.
Clip Combo(int step) {
    return {0.7 + 0.25 * step, false, [step](Buffer& buffer) {
                Run(buffer, 0.0, 0.07, 0.5, {C6, E6, G6}, 0.6);
                if (step >= 2) Run(buffer, 0.21, 0.07, 0.5, {C7}, 0.5);
                // The closing chord waits for the arpeggio: at 0.21 s for step 1, right after its
                // three notes, at 0.28 s for step 2, after the added C7, and at 0.35 s for step 3.
                for (const int tone : {C6, E6, G6}) Pluck(buffer, 0.07 * (step + 2), 0.6, tone, 0.35);
                Sparkles(buffer, 0.15, 2 + 2 * step, 0.25);
            }};
}

const std::map<std::string, Clip, std::less<>>& Clips() {
    // Filled once, by the first caller; later calls get the same map, so references into it stay
    // valid.
    static const std::map<std::string, Clip, std::less<>> clips = [] {
        std::map<std::string, Clip, std::less<>> all{
            {"bg", Music(mainTheme)},
            {"bgm_MainScene", Music(menuTheme)},
            {"tap",
             {0.09, false,
              [](Buffer& buffer) {
                  buffer.Glide(0.0, 0.08, 1300.0, 700.0, 0.6, 0.015);
                  buffer.Noise(0.0, 0.02, 4000.0, 0.15, 0.005);
              },
              softPeak}},
            {"block",
             {0.45, false,
              [](Buffer& buffer) {
                  buffer.Glide(0.0, 0.4, 140.0, 45.0, 0.9, 0.08);
                  buffer.Noise(0.0, 0.3, 1800.0, 0.8, 0.05);
                  buffer.Noise(0.0, 0.05, 5000.0, 0.3, 0.01, true);
              }}},
            {"upDown",
             {0.45, false,
              [](Buffer& buffer) {
                  buffer.Glide(0.0, 0.2, 400.0, 950.0, 0.45, 1.0, Wave::Triangle);
                  // Starts 0.02 s before the rise ends and at the pitch it ends on, so the turn
                  // has no gap.
                  buffer.Glide(0.18, 0.25, 950.0, 600.0, 0.4, 0.15, Wave::Triangle);
                  buffer.Noise(0.0, 0.35, 3000.0, 0.08, 0.1, true);
              },
              mediumPeak}},
            {"appear",
             {0.9, false,
              [](Buffer& buffer) {
                  buffer.Glide(0.0, 0.3, 300.0, 1200.0, 0.25, 1.0, Wave::Triangle);
                  Run(buffer, 0.2, 0.06, 0.5, {G5, C6, E6, G6}, 0.45);
                  Sparkles(buffer, 0.35, 5, 0.2);
              }}},
            {"combeappear",
             {1.4, false,
              [](Buffer& buffer) {
                  buffer.Glide(0.0, 0.35, 250.0, 1400.0, 0.25, 1.0, Wave::Triangle);
                  Run(buffer, 0.2, 0.06, 0.5, {C6, E6, G6, C7}, 0.45);
                  // The chord enters at 0.45 s, just after the run's last note at 0.38 s, and is
                  // held almost to the end of the clip.
                  for (const int tone : {C5, E5, G5, C6})
                      buffer.Tone(0.45, 0.9, Note(tone), 0.22, 0.35, Wave::Triangle);
                  Sparkles(buffer, 0.45, 9, 0.22);
              }}},
            {"getMoney",
             {0.8, false,
              [](Buffer& buffer) {
                  buffer.Noise(0.0, 0.04, 5000.0, 0.35, 0.01, true);
                  buffer.Bell(0.03, 0.6, Note(E6), 0.5);
                  buffer.Bell(0.11, 0.65, Note(A6), 0.5);
                  Sparkles(buffer, 0.15, 4, 0.15);
              }}},
            {"getCoin",
             {0.45, false,
              [](Buffer& buffer) {
                  buffer.Tone(0.0, 0.08, Note(B5), 0.4, 1.0, Wave::Soft);
                  buffer.Tone(0.07, 0.38, Note(E6), 0.4, 0.12, Wave::Soft);
              },
              mediumPeak}},
            {"register",
             {0.9, false,
              [](Buffer& buffer) {
                  Run(buffer, 0.0, 0.11, 0.55, {G5, C6, E6}, 0.6);
                  // At 0.33 s, 3 * 0.11, the bell falls where a fourth note of the run would.
                  buffer.Bell(0.33, 0.55, Note(G6), 0.3);
              }}},
            {"Ready",
             {1.0, false,
              [](Buffer& buffer) {
                  buffer.Glide(0.0, 0.3, 150.0, 45.0, 0.7, 0.07);
                  Pluck(buffer, 0.0, 0.3, C5, 0.5);
                  buffer.Glide(0.45, 0.3, 150.0, 45.0, 0.7, 0.07);
                  for (const int tone : {C6, E6, G6}) Pluck(buffer, 0.45, 0.55, tone, 0.35);
              }}},
            {"spin",
             {2.6, false,
              [](Buffer& buffer) {
                  // Ticks of the pegs passing the pointer, slowing down.
                  double at = 0.0;
                  double gap = 0.05;
                  while (at < 2.5) {
                      buffer.Tone(at, 0.03, 2200.0, 0.35, 0.006);
                      buffer.Noise(at, 0.02, 3000.0, 0.2, 0.004, true);
                      at += gap;
                      // Each gap is 4.5 % longer than the last, from 0.05 s to about 0.16 s. That
                      // makes 27 ticks, the last near 2.38 s, and the limit of 2.5 s leaves room
                      // for a tick to end inside the clip.
                      gap *= 1.045;
                  }
              }}},
            {"getSpin",
             {1.1, false,
              [](Buffer& buffer) {
                  Run(buffer, 0.0, 0.08, 0.45, {C6, D6, E6, G6}, 0.5);
                  for (const int tone : {E5, G5, C6}) buffer.Tone(0.32, 0.75, Note(tone), 0.2, 0.3, Wave::Triangle);
                  Sparkles(buffer, 0.35, 5, 0.2);
              }}},
            {"redeemSuccess",
             {1.6, false,
              [](Buffer& buffer) {
                  Run(buffer, 0.0, 0.12, 0.3, {G5, G5, C6}, 0.45);
                  for (const int tone : {C5, E5, G5, C6, E6}) {
                      // Begins at 3 * 0.12 = 0.36 s, the next step after the three-note run,
                      // together with the low thump below.
                      buffer.Tone(0.36, 1.2, Note(tone), 0.16, 0.6, Wave::Triangle);
                  }
                  buffer.Glide(0.36, 0.3, 150.0, 45.0, 0.5, 0.07);
                  Sparkles(buffer, 0.4, 10, 0.2);
              }}},
        };
        // These bounds follow the helpers: six pitches in Remove, and the names remove1 to remove6
        // and combe1 to combe3 that result.
        for (int chain = 1; chain <= 6; ++chain) all.emplace("remove" + std::to_string(chain), Remove(chain));
        for (int step = 1; step <= 3; ++step) all.emplace("combe" + std::to_string(step), Combo(step));
        return all;
    }();
    return clips;
}

}  // namespace

// In the map's order, sorted by character code, so "Ready" comes before the lower-case names.
// MakeClip accepts each of them.
std::vector<std::string> ClipNames() {
    std::vector<std::string> names;
    for (const auto& [name, clip] : Clips()) names.push_back(name);
    return names;
}

// Draws the clip anew on every call and returns it by value; only the recipe is kept. An unknown
// name throws engine::Fault.
Buffer MakeClip(const std::string& name) {
    const auto found = Clips().find(name);
    if (found == Clips().end()) throw engine::Fault("no clip named " + name);
    // The loop flag goes in before the drawing, since it decides what becomes of sound that runs
    // past the end.
    Buffer buffer(found->second.seconds, found->second.looping);
    found->second.draw(buffer);
    // Last, once all layers are in, so the peak applies to the whole mix and not to a single
    // sound.
    buffer.Finish(found->second.peak);
    return buffer;
}

}  // namespace sound

/*
 * Turns a sound's layers into the bytes of an MP3. `mix` lets `play` add every layer into one
 * shared buffer, echoes the whole, folds or fades the tail and scales the result to a fixed peak;
 * `encodeMp3` then hands it to LAME. A layer's caption is its score: `readNotes` turns it into
 * timed notes, and `play` runs a fresh `Oscillator` for each of them.
 */
#include "StandIn/Assets/Audio/Synthesizer.h"

#include "StandIn/Assets/Drawing/Dice.h"

#include <algorithm>
#include <array>
#include <lame/lame.h>
#include <mutex>
#include <sstream>

namespace pack {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int KILOBITS_PER_SECOND = 80;

/// Every sound is scaled to a fixed peak, well below full scale; music stays behind the effects.
constexpr float EFFECT_PEAK = 0.3F;
constexpr float MUSIC_PEAK = 0.2F;

using Samples = std::vector<float>;

struct Partial
{
    // Frequency as a multiple of the note's own; 2 is an octave above it.
    double ratio;
    double strength;
};

struct Instrument
{
    std::string_view name;
    double attack; ///< seconds
    double decay;  ///< seconds in which it falls to a third; 0 holds for as long as the note is written
    /// None: noise, filtered around the note's pitch.
    std::array<Partial, 4> partials;
};

// Partials left out are zero and add nothing. `Oscillator` takes a first partial of strength 0 as
// the mark of a noise instrument.
constexpr Instrument INSTRUMENTS[] = {
    {"harp", 0.004, 0.4, {{{1, 1}, {2, 0.45}, {3, 0.2}, {4, 0.1}}}},
    {"bell", 0.002, 0.35, {{{1, 1}, {2, 0.3}, {4.2, 0.15}}}},
    {"metal", 0.001, 0.12, {{{1, 1}, {1.51, 0.7}, {2.76, 0.6}, {4.07, 0.4}}}},
    {"drum", 0.002, 0.07, {{{1, 1}, {1.6, 0.3}}}},
    {"flute", 0.05, 0, {{{1, 1}, {2, 0.18}, {3, 0.07}}}},
    {"horn", 0.03, 0, {{{1, 1}, {2, 0.6}, {3, 0.35}, {4, 0.18}}}},
    {"strings", 0.3, 0, {{{1, 1}, {1.004, 0.6}, {2.003, 0.35}, {3, 0.15}}}},
    {"noise", 0.002, 0.06, {}},
};

struct Note
{
    double start;
    double length;
    double frequency;
};

double frequencyOf(const std::string& note, const Layer& layer)
{
    // A letter's position is its distance from C in semitones: C is 0, E 4, F 5 and B 11, with the
    // spaces standing in for the black keys.
    constexpr std::string_view SEMITONES = "C D EF G A B";
    const std::string accidental = note.size() > 2 ? note.substr(1, note.size() - 2) : "";
    if (note.size() < 2 || SEMITONES.find(note[0]) == std::string::npos || !std::isdigit(note.back()) ||
        (!accidental.empty() && accidental != "#" && accidental != "b"))
        throw SourceError(layer.origin, "'" + note + "' is not a note");
    // "Bb3" gives 36 + 11 - 1 = 46, eleven semitones below A4, and so about 233 Hz.
    const int key = 12 * (note.back() - '0') + static_cast<int>(SEMITONES.find(note[0])) + (accidental == "#") -
                    (accidental == "b");
    constexpr int A4 = 57;
    return 440 * std::exp2((key - A4) / 12.0);
}

/// A word takes one step: a note, a chord "C4+E4", a rest ".", or "-", which holds the one before.
std::vector<Note> readNotes(const Layer& layer)
{
    const double step = layer.number("step", 0.1);
    double time = layer.number("start", 0);
    std::vector<Note> notes;
    size_t chordStart = 0;
    // `time` runs on from pass to pass, so the repeats follow one another. With a step of 0.1,
    // "C4+E4 - . G4" gives C4 and E4 at 0 lasting 0.2, and G4 at 0.3.
    for (int pass = 0; pass < layer.number("times", 1); ++pass) {
        std::istringstream words(layer.caption);
        for (std::string word; words >> word; time += step) {
            if (word == "-") {
                for (size_t i = chordStart; i < notes.size(); ++i)
                    notes[i].length += step;
                continue;
            }
            // Moved even for a rest, so that a "-" after it finds no notes to lengthen and
            // prolongs the silence.
            chordStart = notes.size();
            if (word == ".")
                continue;
            for (const std::string& name : split(word, '+'))
                notes.push_back({time, step, frequencyOf(name, layer)});
        }
    }
    return notes;
}

/// Makes one note's wave, sample by sample.
class Oscillator
{
public:
    explicit Oscillator(const Instrument& instrument) : m_instrument(instrument) {}

    double next(double frequency)
    {
        const double advance = TURN * frequency / SAMPLE_RATE;
        if (m_instrument.partials[0].strength == 0) {
            // A resonant filter fed with random values, which keeps the noise near the note's
            // pitch. The coefficient is capped because the filter becomes unstable when it grows
            // too large; dividing by its root evens out the loudness of low and high notes.
            const double cutoff = std::min(advance, 1.0);
            m_low += cutoff * m_band;
            m_band += cutoff * (m_dice.roll(-1, 1) - m_low - 0.7 * m_band);
            return m_band / std::sqrt(cutoff);
        }
        // The phase is accumulated rather than computed from the time, so a sliding pitch causes
        // no jumps in the wave.
        m_phase += advance;
        double value = 0;
        for (const auto& [ratio, strength] : m_instrument.partials)
            value += strength * std::sin(m_phase * ratio);
        return value;
    }

private:
    const Instrument& m_instrument;
    Dice m_dice{1};
    double m_phase = 0;
    double m_low = 0;
    double m_band = 0;
};

void play(Samples& samples, const Layer& layer)
{
    // `loop` is read by `mix`, but has to be listed here or the layer would be refused.
    layer.allowOnly("step start times gain attack decay slide loop");
    const auto* instrument = std::ranges::find(INSTRUMENTS, layer.painter, &Instrument::name);
    if (instrument == std::end(INSTRUMENTS))
        throw SourceError(layer.origin, "there is no instrument '" + layer.painter + "'");
    const double gain = layer.number("gain", 1);
    const double attack = layer.number("attack", instrument->attack);
    const double decay = layer.number("decay", instrument->decay);
    const double slide = layer.number("slide", 0);

    for (const Note& note : readNotes(layer)) {
        // A decaying instrument rings for its own time whatever the note's length: a harp lasts
        // 0.004 + 6 * 0.4 = 2.404 seconds. A sustained one follows the score: a flute note of 0.5
        // seconds holds for 0.45 and falls with 0.055. After six such falls the level is about
        // 0.0025 of the full one, low enough to stop.
        const double held = decay > 0 ? attack : note.length * 0.9;
        const double fall = decay > 0 ? decay : 0.03 + attack / 2;
        const double duration = held + 6 * fall;
        const auto first = static_cast<size_t>(note.start * SAMPLE_RATE);
        Oscillator oscillator(*instrument);
        for (size_t i = 0; i < duration * SAMPLE_RATE && first + i < samples.size(); ++i) {
            const double time = static_cast<double>(i) / SAMPLE_RATE;
            const double level = std::min(1.0, time / attack) * std::exp(-std::max(0.0, time - held) / fall);
            // `slide` is in semitones and is reached halfway through the note; 12 ends an octave
            // higher.
            const double bend = std::exp2(slide / 12 * std::min(1.0, 2 * time / duration));
            samples[first + i] += gain * level * oscillator.next(note.frequency * bend);
        }
    }
}

void addEchoes(Samples& samples)
{
    for (const double seconds : {0.043, 0.071, 0.113}) {
        const auto delay = static_cast<size_t>(seconds * SAMPLE_RATE);
        // Works in place, so a sample read here may already hold an echo. Each echo thus repeats
        // ever more softly, and the later delays echo the earlier ones.
        for (size_t i = delay; i < samples.size(); ++i)
            samples[i] += 0.16F * samples[i - delay];
    }
}

Samples mix(const Asset& sound)
{
    const auto length = static_cast<size_t>(sound.seconds * SAMPLE_RATE) + 1;
    // The second half gives notes room to ring past the end; `play` cuts off whatever goes beyond
    // it.
    Samples samples(2 * length);
    for (const Layer& layer : sound.layers)
        play(samples, layer);
    addEchoes(samples);

    // What rings on past the end comes round to the start of a loop; any other sound fades out.
    const bool isLoop = std::ranges::any_of(sound.layers, [](const Layer& layer) { return layer.flag("loop"); });
    // Starts just above zero so that a silent sound does not lead to a division by zero.
    float peak = 1e-6F;
    for (size_t i = 0; i < length; ++i) {
        // The fade leaves the first five sixths untouched and then falls in a straight line
        // towards zero.
        samples[i] =
            isLoop ? samples[i] + samples[length + i] : samples[i] * std::min(1.0, 6.0 * (length - i) / length);
        peak = std::max(peak, std::abs(samples[i]));
    }
    samples.resize(length);
    for (float& sample : samples)
        sample *= (isLoop ? MUSIC_PEAK : EFFECT_PEAK) / peak;
    return samples;
}

std::string encodeMp3(const Samples& samples)
{
    // LAME fills shared tables when an encoder starts.
    static std::mutex startMutex;
    // Held only while the encoder is set up; the encoding itself uses this call's own encoder and
    // can run beside others.
    std::unique_lock lock(startMutex);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_out_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_brate(lame.get(), KILOBITS_PER_SECOND);
    lame_init_params(lame.get());
    lock.unlock();

    const int count = static_cast<int>(samples.size());
    // LAME's worst case is 1.25 bytes a sample plus 7200, and the flush wants another 7200.
    const int capacity = count * 5 / 4 + 14400;
    std::vector<unsigned char> bytes(capacity);
    // This variant expects samples between -1 and 1, the range in which `mix` leaves them.
    int size = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), count, bytes.data(), capacity);
    if (size < 0)
        throw std::runtime_error("cannot encode a sound");
    // Writes out the frames that LAME still holds. It must come before the tag, which describes
    // the complete stream.
    size += lame_encode_flush(lame.get(), bytes.data() + size, capacity - size);
    // The tag in the first frame tells a player what the encoder added, so that a loop has no gap.
    lame_get_lametag_frame(lame.get(), bytes.data(), size);
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace

std::string synthesizeMp3(const Asset& sound)
{
    return encodeMp3(mix(sound));
}

} // namespace pack

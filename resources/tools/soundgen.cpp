// Synthesises the games' sound effects as 16-bit mono 22050 Hz WAV files.
//
//   soundgen dealora|gridora <output folder>
//
// Every effect is made from a few plain ingredients (sine partials with
// envelopes, filtered noise, pitch sweeps) so the build needs no sound files.
// The noise source is a fixed linear congruential generator: two builds write
// byte-identical files.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Wave = std::vector<float>;

int samples(double seconds) { return static_cast<int>(std::lround(seconds * Rate)); }

Wave silence(double seconds) { return Wave(static_cast<size_t>(samples(seconds)), 0.0f); }

// Mixes `part` into `into` starting at `at` seconds, growing `into` if needed.
void mix(Wave& into, const Wave& part, double at, double gain = 1.0)
{
    const size_t start = static_cast<size_t>(samples(at));
    if (into.size() < start + part.size())
        into.resize(start + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i)
        into[start + i] += static_cast<float>(part[i] * gain);
}

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    double next()   // uniform in -1..1
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (static_cast<double>(state_ >> 8) / 8388608.0) - 1.0;
    }
private:
    uint32_t state_;
};

// Second-order filter after the well-known audio cookbook formulas.
class Biquad {
public:
    static Biquad lowPass(double freq, double q) { return make(freq, q, 0); }
    static Biquad highPass(double freq, double q) { return make(freq, q, 1); }
    static Biquad bandPass(double freq, double q) { return make(freq, q, 2); }

    // Takes another filter's coefficients but keeps this one's memory, so a
    // sweeping band has no jumps.
    void retune(const Biquad& other)
    {
        b0_ = other.b0_; b1_ = other.b1_; b2_ = other.b2_; a1_ = other.a1_; a2_ = other.a2_;
    }

    double run(double x)
    {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_; x1_ = x;
        y2_ = y1_; y1_ = y;
        return y;
    }

private:
    static Biquad make(double freq, double q, int kind)
    {
        const double w = 2.0 * Pi * freq / Rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        Biquad f;
        double b0, b1, b2;
        if (kind == 0) { b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; }
        else if (kind == 1) { b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; }
        else { b0 = alpha; b1 = 0; b2 = -alpha; }
        const double a0 = 1 + alpha;
        f.b0_ = b0 / a0; f.b1_ = b1 / a0; f.b2_ = b2 / a0;
        f.a1_ = -2 * c / a0; f.a2_ = (1 - alpha) / a0;
        return f;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A struck or plucked tone: a few partials (frequency ratio, level, decay
// time) with a short attack and exponential decays.
struct Partial {
    double ratio;
    double level;
    double decay;   // seconds to fall to 1/e
};

Wave struck(double freq, double seconds, const std::vector<Partial>& partials,
            double attack = 0.004)
{
    Wave w = silence(seconds);
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double rise = t < attack ? t / attack : 1.0;
        double v = 0;
        for (const Partial& p : partials)
            v += p.level * std::exp(-t / p.decay) * std::sin(2 * Pi * freq * p.ratio * t);
        w[i] = static_cast<float>(v * rise);
    }
    return w;
}

// A bell: inharmonic partials, the high ones dying first.
Wave bell(double freq, double seconds, double decay = 0.6)
{
    return struck(freq, seconds,
                  {{1.0, 1.0, decay}, {2.0, 0.55, decay * 0.6}, {2.76, 0.35, decay * 0.4},
                   {5.40, 0.18, decay * 0.22}, {8.93, 0.08, decay * 0.12}});
}

// A soft chime: nearly harmonic, bright but short.
Wave chime(double freq, double seconds)
{
    return struck(freq, seconds, {{1.0, 1.0, 0.30}, {2.0, 0.35, 0.16}, {3.0, 0.12, 0.08}}, 0.003);
}

// A sustained tone with a linear attack and release and an optional vibrato;
// `shape` picks the timbre: 0 sine, 1 soft saw (brass-like), 2 soft square.
Wave held(double freq, double seconds, int shape, double attack = 0.02, double release = 0.08,
          double vibrato = 0.0)
{
    Wave w = silence(seconds);
    double phase = 0;
    const int harmonics = shape == 0 ? 1 : 12;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double f = freq * (1.0 + vibrato * std::sin(2 * Pi * 5.5 * t));
        phase += 2 * Pi * f / Rate;
        double v = 0;
        for (int h = 1; h <= harmonics; ++h) {
            if (shape == 2 && h % 2 == 0)
                continue;
            if (f * h > Rate / 2.2)
                break;
            v += std::sin(phase * h) / h;
        }
        double env = 1.0;
        if (t < attack) env = t / attack;
        if (t > seconds - release) env = std::max(0.0, (seconds - t) / release);
        w[i] = static_cast<float>(v * env);
    }
    return w;
}

// Noise shaped by a band-pass filter and an attack/decay envelope.
Wave noiseBurst(double seconds, double centre, double q, double attack, double decay,
                uint32_t seed, double centreEnd = -1)
{
    Wave w = silence(seconds);
    Noise n(seed);
    Biquad f = Biquad::bandPass(centre, q);
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        if (centreEnd > 0 && i % 32 == 0)
            f.retune(Biquad::bandPass(centre + (centreEnd - centre) * (t / seconds), q));
        const double env = (t < attack ? t / attack : 1.0) * std::exp(-std::max(0.0, t - attack) / decay);
        w[i] = static_cast<float>(f.run(n.next()) * env);
    }
    return w;
}

// A tone whose pitch glides exponentially from f0 to f1.
Wave sweep(double f0, double f1, double seconds, double decay, int shape = 0)
{
    Wave w = silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double f = f0 * std::pow(f1 / f0, t / seconds);
        phase += 2 * Pi * f / Rate;
        double v = std::sin(phase);
        if (shape == 2) v = std::tanh(3.0 * v);
        const double env = std::min(1.0, t / 0.003) * std::exp(-t / decay);
        w[i] = static_cast<float>(v * env);
    }
    return w;
}

void lowPass(Wave& w, double freq, double q = 0.707)
{
    Biquad f = Biquad::lowPass(freq, q);
    for (float& s : w) s = static_cast<float>(f.run(s));
}

void highPass(Wave& w, double freq, double q = 0.707)
{
    Biquad f = Biquad::highPass(freq, q);
    for (float& s : w) s = static_cast<float>(f.run(s));
}

// Scales to the given peak, keeping dense sounds (buzzes, square tones) from
// sounding much louder than the chimes, and fades the last few milliseconds
// so no effect ends with a click.
void finish(Wave& w, double peak = 0.7, double fadeOut = 0.008)
{
    constexpr double LoudestRms = 0.16;
    float top = 0;
    double power = 0;
    for (float s : w) {
        top = std::max(top, std::fabs(s));
        power += static_cast<double>(s) * s;
    }
    if (top > 0) {
        double gain = peak / top;
        const double rms = std::sqrt(power / static_cast<double>(w.size())) * gain;
        if (rms > LoudestRms)
            gain *= LoudestRms / rms;
        for (float& s : w) s = static_cast<float>(s * gain);
    }
    const size_t fade = std::min(w.size(), static_cast<size_t>(samples(fadeOut)));
    for (size_t i = 0; i < fade; ++i)
        w[w.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    if (!w.empty()) w.front() = 0.0f;
}

double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// ---------------------------------------------------------------- effects

Wave click()
{
    Wave w = struck(2400, 0.1, {{1.0, 1.0, 0.012}, {1.5, 0.4, 0.006}}, 0.0008);
    mix(w, noiseBurst(0.02, 4000, 1.2, 0.0005, 0.003, 11), 0, 0.6);
    finish(w, 0.55);
    return w;
}

Wave menuTick()
{
    Wave w = struck(1560, 0.1, {{1.0, 1.0, 0.02}, {2.0, 0.3, 0.01}}, 0.001);
    finish(w, 0.5);
    return w;
}

// A card flicked onto the cloth: a short rasp of band-passed noise whose
// band falls as the card settles, with a soft low tap at the end.
Wave cardFlick(uint32_t seed = 21)
{
    Wave w = noiseBurst(0.13, 3200, 0.9, 0.004, 0.03, seed, 1400);
    Wave tap = struck(190, 0.06, {{1.0, 1.0, 0.015}}, 0.001);
    mix(w, tap, 0.045, 0.35);
    highPass(w, 250);
    finish(w, 0.6);
    return w;
}

// Dealing: a quick riffle of five flicks.
Wave dealRiffle()
{
    Wave w = silence(0.05);
    for (int i = 0; i < 5; ++i)
        mix(w, cardFlick(100 + i), 0.065 * i, 1.0 - 0.08 * i);
    finish(w, 0.6);
    return w;
}

Wave selectPluck()
{
    Wave w = struck(note(81), 0.18, {{1.0, 1.0, 0.06}, {2.0, 0.45, 0.03}, {3.0, 0.2, 0.015}}, 0.002);
    finish(w, 0.5);
    return w;
}

// A betting chip set on another: two short clinks.
Wave chipClink()
{
    Wave w = struck(3100, 0.09, {{1.0, 1.0, 0.025}, {1.43, 0.6, 0.018}, {2.31, 0.3, 0.01}}, 0.0005);
    mix(w, struck(2650, 0.12, {{1.0, 1.0, 0.03}, {1.52, 0.5, 0.02}, {2.4, 0.25, 0.012}}, 0.0005), 0.06, 0.7);
    finish(w, 0.5);
    return w;
}

Wave yes()
{
    Wave w = chime(note(84), 0.25);
    mix(w, chime(note(91), 0.35), 0.09);
    finish(w, 0.55, 0.03);
    return w;
}

Wave no()
{
    Wave w = held(note(52), 0.16, 2, 0.005, 0.04);
    mix(w, held(note(47), 0.26, 2, 0.005, 0.12), 0.17);
    lowPass(w, 1400);
    finish(w, 0.45, 0.03);
    return w;
}

// Back to the start: a gentle falling arpeggio.
Wave home()
{
    Wave w = chime(note(79), 0.3);
    mix(w, chime(note(76), 0.3), 0.1);
    mix(w, chime(note(72), 0.45), 0.2);
    finish(w, 0.5, 0.05);
    return w;
}

// One coin counted into the credit: a small bright ding, played in runs.
Wave payTick()
{
    Wave w = struck(note(96), 0.11, {{1.0, 1.0, 0.03}, {2.4, 0.3, 0.012}}, 0.001);
    finish(w, 0.45, 0.02);
    return w;
}

// The win bell.
Wave zvon()
{
    Wave w = bell(note(84), 1.4, 0.45);
    mix(w, bell(note(88), 1.2, 0.40), 0.12, 0.7);
    mix(w, bell(note(91), 1.0, 0.40), 0.24, 0.6);
    finish(w, 0.65, 0.2);
    return w;
}

// The jackpot bell: a fast alarm-bell trill that rings out.
Wave zvjak()
{
    Wave w = silence(0.1);
    for (int i = 0; i < 12; ++i)
        mix(w, bell(note(i % 2 ? 88 : 91), 0.35, 0.1), 0.065 * i, 0.8);
    mix(w, bell(note(96), 0.7, 0.3), 0.78, 0.9);
    finish(w, 0.65, 0.15);
    return w;
}

// A little fanfare on a rising major arpeggio.
Wave bonus()
{
    const int melody[] = {72, 76, 79, 84};
    Wave w = silence(0.1);
    for (int i = 0; i < 4; ++i) {
        Wave n = held(note(melody[i]), i == 3 ? 0.75 : 0.16, 1, 0.01, i == 3 ? 0.35 : 0.04, 0.004);
        mix(w, n, 0.14 * i, 0.8);
    }
    Wave chord = held(note(60), 0.75, 1, 0.02, 0.35);
    mix(chord, held(note(64), 0.75, 1, 0.02, 0.35), 0);
    mix(w, chord, 0.42, 0.35);
    lowPass(w, 3500);
    mix(w, bell(note(96), 0.6, 0.25), 0.42, 0.25);
    finish(w, 0.65, 0.1);
    return w;
}

// A sparkling glissando upwards.
Wave bonusSparkle()
{
    Wave w = silence(0.1);
    const int steps[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 11; ++i)
        mix(w, chime(note(steps[i]), 0.3), 0.045 * i, 0.7);
    finish(w, 0.55, 0.1);
    return w;
}

// Stop: a firm low knock with a short buzz.
Wave halt()
{
    Wave w = sweep(180, 90, 0.22, 0.07, 2);
    mix(w, noiseBurst(0.05, 900, 1.0, 0.001, 0.01, 31), 0, 0.5);
    lowPass(w, 1800);
    finish(w, 0.6, 0.03);
    return w;
}

// Heartbeat "lub-dub" at 75 beats a minute. The file is exactly one beat long
// and both thumps have died away before its end, so it loops without a seam.
Wave heartbeat()
{
    Wave w = silence(0.8);
    const auto thump = [](double f0, double decay) {
        Wave t = sweep(f0, f0 * 0.55, 0.2, decay, 2);   // a little overdrive: small speakers hear it
        lowPass(t, 420);
        return t;
    };
    mix(w, thump(95, 0.045), 0.0, 1.0);
    mix(w, thump(80, 0.04), 0.2, 0.75);
    w.resize(static_cast<size_t>(samples(0.8)));
    finish(w, 0.8, 0.05);
    return w;
}

// A gunshot: a sharp crack of broad noise over a deep boom, with a short
// room tail.
Wave gunshot()
{
    Wave crack = noiseBurst(0.6, 1800, 0.35, 0.0005, 0.05, 41);
    Wave tail = noiseBurst(0.6, 500, 0.5, 0.002, 0.16, 43);
    Wave boom = sweep(110, 40, 0.45, 0.1);
    Wave w = crack;
    mix(w, tail, 0, 0.9);
    mix(w, boom, 0, 1.6);
    lowPass(w, 5000);
    finish(w, 0.85, 0.1);
    return w;
}

// The hammer falls on an empty chamber: a dry metallic click.
Wave emptyClick()
{
    Wave w = noiseBurst(0.12, 2600, 3.0, 0.0003, 0.008, 51);
    mix(w, struck(1850, 0.1, {{1.0, 1.0, 0.012}, {2.7, 0.6, 0.007}}, 0.0003), 0.0, 0.6);
    mix(w, noiseBurst(0.06, 3400, 3.0, 0.0003, 0.005, 53), 0.035, 0.5);
    finish(w, 0.6, 0.02);
    return w;
}

// Saved: a brass fanfare "ta-ta-taa" ending on a full chord.
Wave fanfare()
{
    Wave w = silence(0.1);
    const auto brass = [](int midi, double len) {
        Wave b = held(note(midi), len, 1, 0.025, std::min(0.3, len * 0.4), 0.006);
        return b;
    };
    mix(w, brass(67, 0.13), 0.00, 0.8);
    mix(w, brass(67, 0.13), 0.15, 0.8);
    mix(w, brass(67, 0.13), 0.30, 0.8);
    mix(w, brass(72, 0.85), 0.45, 0.9);
    mix(w, brass(64, 0.85), 0.45, 0.5);
    mix(w, brass(60, 0.85), 0.45, 0.5);
    lowPass(w, 3000);
    mix(w, bell(note(84), 0.8, 0.3), 0.45, 0.2);
    finish(w, 0.7, 0.2);
    return w;
}

// A coin dropped into the slot: a click and two bright pings.
Wave coinIn()
{
    Wave w = noiseBurst(0.03, 3000, 2.0, 0.0005, 0.006, 61);
    mix(w, struck(note(95), 0.25, {{1.0, 1.0, 0.07}, {2.76, 0.3, 0.03}}, 0.001), 0.02, 0.8);
    mix(w, struck(note(100), 0.3, {{1.0, 1.0, 0.09}, {2.76, 0.25, 0.03}}, 0.001), 0.1, 0.7);
    finish(w, 0.55, 0.05);
    return w;
}

// No combination: a soft falling "bwomp".
Wave noCombination()
{
    Wave w = sweep(330, 150, 0.4, 0.18, 2);
    lowPass(w, 900);
    finish(w, 0.45, 0.06);
    return w;
}

// The coin was in this hand: a bright rising arpeggio.
Wave handYes()
{
    Wave w = silence(0.1);
    const int steps[] = {76, 79, 84, 88};
    for (int i = 0; i < 4; ++i)
        mix(w, chime(note(steps[i]), i == 3 ? 0.45 : 0.25), 0.08 * i, 0.8);
    finish(w, 0.55, 0.08);
    return w;
}

// Not enough credit: two short low buzzes.
Wave buzzer()
{
    Wave w = held(110, 0.15, 2, 0.005, 0.02);
    mix(w, held(110, 0.15, 2, 0.005, 0.02), 0.2);
    lowPass(w, 1200);
    finish(w, 0.45, 0.02);
    return w;
}

// "Uh-oh": two vowel-like notes, the second a minor third lower.
Wave uhOh()
{
    const auto vowel = [](double f, double len) {
        Wave v = held(f, len, 1, 0.02, 0.08, 0.01);
        Wave out(v.size(), 0.0f);
        Biquad f1 = Biquad::bandPass(700, 4), f2 = Biquad::bandPass(1150, 5);
        for (size_t i = 0; i < v.size(); ++i)
            out[i] = static_cast<float>(f1.run(v[i]) + 0.6 * f2.run(v[i]) + 0.1 * v[i]);
        return out;
    };
    Wave w = vowel(note(62), 0.18);
    mix(w, vowel(note(57), 0.3), 0.2);
    finish(w, 0.55, 0.05);
    return w;
}

// The cash register: a mechanical clunk of the drawer and a high bell.
Wave cashRegister()
{
    Wave w = noiseBurst(0.25, 700, 0.8, 0.002, 0.04, 71);
    mix(w, noiseBurst(0.2, 1600, 1.5, 0.001, 0.02, 73), 0.05, 0.6);
    mix(w, struck(120, 0.15, {{1.0, 1.0, 0.04}}, 0.002), 0.0, 0.8);
    mix(w, bell(note(100), 0.85, 0.28), 0.12, 0.9);
    mix(w, noiseBurst(0.3, 400, 0.7, 0.02, 0.06, 77), 0.35, 0.5);   // drawer slides out
    finish(w, 0.65, 0.1);
    return w;
}

// ---------------------------------------------------------------- writing

void put16(std::FILE* f, uint16_t v) { std::fputc(v & 0xff, f); std::fputc(v >> 8, f); }
void put32(std::FILE* f, uint32_t v) { put16(f, v & 0xffff); put16(f, v >> 16); }

bool writeWav(const std::string& path, const Wave& w)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const uint32_t bytes = static_cast<uint32_t>(w.size() * 2);
    std::fwrite("RIFF", 1, 4, f); put32(f, 36 + bytes);
    std::fwrite("WAVE", 1, 4, f);
    std::fwrite("fmt ", 1, 4, f); put32(f, 16);
    put16(f, 1); put16(f, 1);             // PCM, mono
    put32(f, Rate); put32(f, Rate * 2);   // sample rate, byte rate
    put16(f, 2); put16(f, 16);            // block align, bits
    std::fwrite("data", 1, 4, f); put32(f, bytes);
    for (float s : w) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(f, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen dealora|gridora <folder>\n");
        return 2;
    }
    const std::string game = argv[1];
    const std::string folder = argv[2];

    using Maker = std::function<Wave()>;
    std::map<std::string, Maker> effects;
    if (game == "dealora") {
        effects = {{"click", click}, {"card", [] { return cardFlick(); }}, {"rasd", dealRiffle},
                   {"select", selectPluck}, {"bet", chipClink}, {"yes", yes}, {"no", no},
                   {"home", home}, {"pay", payTick}, {"zvon", zvon}, {"zvjak", zvjak},
                   {"bonus", bonus}, {"bonus1", bonusSparkle}, {"halt", halt},
                   {"serdze", heartbeat}, {"gun", gunshot}, {"gunno", emptyClick},
                   {"gunyes", fanfare}};
    } else if (game == "gridora") {
        effects = {{"credit", coinIn}, {"card", [] { return cardFlick(); }}, {"razd", dealRiffle},
                   {"select", selectPluck}, {"menu", menuTick}, {"es", yes}, {"no", no},
                   {"home", home}, {"nocomb", noCombination}, {"zvon", zvon}, {"zvjak", zvjak},
                   {"bonus", bonus}, {"bonus1", bonusSparkle}, {"halt", halt},
                   {"eshand", handYes}, {"nomany", buzzer}, {"oo", uhOh}, {"kassa", cashRegister}};
    } else {
        std::fprintf(stderr, "soundgen: unknown game '%s'\n", game.c_str());
        return 2;
    }
    for (const auto& [name, make] : effects) {
        const std::string path = folder + "/" + name + ".wav";
        if (!writeWav(path, make())) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

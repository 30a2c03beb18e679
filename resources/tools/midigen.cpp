// Writes the victory tune played at top prizes, "temp.mid", as a Standard
// MIDI File (format 1): a tempo track, a trumpet melody, brass chord stabs, a
// bass line and a light drum groove. About 23 seconds at 144 beats a minute.
//
//   midigen <output file>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Ticks per quarter note; the header's division field below uses the same value.
constexpr int Ticks = 480;            // per quarter note
constexpr int Eighth = Ticks / 2;
// Eight eighths of 240 ticks give 1920 ticks, one 4/4 bar.
constexpr int Bar = 8 * Eighth;
constexpr int Tempo = 144;            // beats a minute
// A melody step with this pitch advances time without sounding a note.
constexpr int Rest = -1;

struct Event {
    int tick;
    // Sorting note-offs first means a note ending exactly where the same pitch starts again cannot
    // cut off the new note.
    int order;   // at one tick: note-offs (0) before other events (1)
    std::vector<uint8_t> bytes;
};

// Collects events in any order; chunk() then sorts them and writes the MTrk chunk with delta
// times, so all events must be added before chunk() is called.
class Track {
public:
    void meta(int tick, uint8_t type, std::vector<uint8_t> data)
    {
        // The length is written as a single byte, which equals its variable-length form only below
        // 128. The meta data here is at most 7 bytes.
        std::vector<uint8_t> b{0xFF, type, static_cast<uint8_t>(data.size())};
        b.insert(b.end(), data.begin(), data.end());
        events_.push_back({tick, 1, b});
    }
    void program(int channel, int instrument)
    {
        // Program and controller events go at tick 0, ahead of any note, because they are sorted
        // by tick.
        events_.push_back({0, 1, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(instrument)}});
    }
    void control(int channel, int number, int value)
    {
        events_.push_back({0, 1, {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(number),
                                  static_cast<uint8_t>(value)}});
    }
    void note(int channel, int tick, int length, int pitch, int velocity)
    {
        events_.push_back({tick, 1, {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(pitch),
                                     static_cast<uint8_t>(velocity)}});
        // The note-off has velocity 0 and order 0, so at a shared tick it comes before other
        // events.
        events_.push_back({tick + length, 0, {static_cast<uint8_t>(0x80 | channel),
                                              static_cast<uint8_t>(pitch), 0}});
    }

    std::vector<uint8_t> chunk()
    {
        // A stable sort keeps insertion order among events that share both tick and order.
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<uint8_t> body;
        int last = 0;
        int end = 0;
        for (const Event& e : events_) {
            putVarLen(body, e.tick - last);
            last = e.tick;
            end = std::max(end, e.tick);
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        }
        // Once sorted, the last event carries the largest tick, so the end-of-track delta is 0.
        putVarLen(body, end - last);
        body.insert(body.end(), {0xFF, 0x2F, 0x00});   // end of track
        std::vector<uint8_t> out{'M', 'T', 'r', 'k'};
        put32(out, static_cast<uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }

    // Big-endian, as the chunk lengths require.
    static void put32(std::vector<uint8_t>& out, uint32_t v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(v >> shift));
    }

private:
    // Writes seven bits per byte, most significant group first, with the high bit set on every
    // byte but the last. For 480 (0x1E0) the groups are 3 and 0x60, so it writes 0x83 0x60.
    static void putVarLen(std::vector<uint8_t>& out, int value)
    {
        uint32_t v = static_cast<uint32_t>(value);
        uint8_t bytes[5];
        int n = 0;
        bytes[n++] = v & 0x7F;
        while (v >>= 7)
            bytes[n++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
        while (n)
            out.push_back(bytes[--n]);
    }

    std::vector<Event> events_;
};

// Note numbers.
enum : int {
    // MIDI note numbers, with C4 = 60 and A4 = 69.
    B3 = 59, C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88
};

struct Step {
    int pitch;
    int eighths;
};

// The tune, bar by bar (eight eighths to a bar).
const std::vector<Step> Melody = {
    {G4, 1}, {C5, 1}, {E5, 1}, {G5, 3}, {E5, 1}, {G5, 1},        // C
    {A5, 2}, {F5, 2}, {A5, 1}, {C6, 3},                          // F
    {B5, 2}, {G5, 1}, {D5, 1}, {G5, 2}, {B5, 2},                 // G
    {C6, 4}, {G5, 2}, {E5, 2},                                   // C
    {A5, 1}, {B5, 1}, {C6, 2}, {A5, 2}, {E5, 2},                 // Am
    {F5, 1}, {G5, 1}, {A5, 2}, {C6, 2}, {A5, 2},                 // F
    {G5, 2}, {D6, 2}, {B5, 2}, {G5, 2},                          // G
    {C6, 6}, {Rest, 2},                                          // C
    {F5, 1}, {A5, 1}, {C6, 2}, {F5, 1}, {A5, 1}, {C6, 2},        // F
    {G5, 1}, {B5, 1}, {D6, 2}, {G5, 1}, {B5, 1}, {D6, 2},        // G
    {E6, 2}, {D6, 1}, {C6, 1}, {A5, 2}, {C6, 2},                 // Em Am
    {D6, 2}, {C6, 1}, {B5, 1}, {A5, 2}, {B5, 2},                 // Dm G
    {C6, 1}, {G5, 1}, {C6, 1}, {E6, 5},                          // C
    {C6, 8},                                                     // C, held
};

// One chord per half bar: root for the bass and the three voices.
struct Chord {
    // The bass note number, an octave or more below the voices.
    int root;
    int voices[3];
};
constexpr Chord CMaj{36, {C4, E4, G4}}, FMaj{41, {C4, F4, A4}}, GMaj{43, {B3, D4, G4}},
                AMin{45, {C4, E4, A4}}, EMin{40, {B3, E4, G4}}, DMin{38, {D4, F4, A4}};
// Twenty-eight half bars make 14 bars. Each melody bar above also sums to eight eighths, so both
// parts end together.
const std::vector<Chord> Harmony = {
    CMaj, CMaj, FMaj, FMaj, GMaj, GMaj, CMaj, CMaj, AMin, AMin, FMaj, FMaj, GMaj, GMaj,
    CMaj, CMaj, FMaj, FMaj, GMaj, GMaj, EMin, AMin, DMin, GMaj, CMaj, CMaj, CMaj, CMaj,
};

constexpr int MelodyChannel = 0, ChordChannel = 1, BassChannel = 2, DrumChannel = 9;
constexpr int Trumpet = 56, BrassSection = 61, FingerBass = 33;
constexpr int Kick = 36, Snare = 38, HiHat = 42, Crash = 49;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: midigen <file.mid>\n");
        return 2;
    }
    // bars = 14 and finalBar = 13. At 144 beats a minute, 56 beats last about 23.3 seconds.
    const int bars = static_cast<int>(Harmony.size()) / 2;
    const int finalBar = bars - 1;

    Track conductor;
    // 60000000 / 144 = 416666 microseconds per quarter, truncated, written as three big-endian
    // bytes.
    const uint32_t usPerQuarter = 60000000u / Tempo;
    conductor.meta(0, 0x03, {'V', 'i', 'c', 't', 'o', 'r', 'y'});
    conductor.meta(0, 0x51, {static_cast<uint8_t>(usPerQuarter >> 16), static_cast<uint8_t>(usPerQuarter >> 8),
                             static_cast<uint8_t>(usPerQuarter)});
    // Time signature 4/4: a numerator of 4, a denominator of 2 to the power 2, 24 clocks per click
    // and eight 32nds per quarter.
    conductor.meta(0, 0x58, {4, 2, 24, 8});
    // A text event at tick 26880 makes the tempo track end where the music ends.
    conductor.meta(bars * Bar, 0x01, {'F', 'i', 'n', 'e'});

    Track melody;
    melody.program(MelodyChannel, Trumpet);
    // Controller 7 sets channel volume and controller 91 sets reverb depth.
    melody.control(MelodyChannel, 7, 110);
    melody.control(MelodyChannel, 91, 50);   // a little reverb
    int tick = 0;
    for (const Step& s : Melody) {
        const int length = s.eighths * Eighth;
        if (s.pitch != Rest) {
            // Slightly detached, accents on the beat.
            const int velocity = tick % Ticks == 0 ? 108 : 92;
            // Shortened by 40 ticks, so an eighth sounds for 200 of its 240 ticks.
            melody.note(MelodyChannel, tick, length - Eighth / 6, s.pitch, velocity);
        }
        tick += length;
    }

    Track chords;
    chords.program(ChordChannel, BrassSection);
    chords.control(ChordChannel, 7, 80);
    chords.control(ChordChannel, 91, 60);
    Track bass;
    bass.program(BassChannel, FingerBass);
    bass.control(BassChannel, 7, 105);
    for (int half = 0; half < static_cast<int>(Harmony.size()); ++half) {
        const Chord& c = Harmony[static_cast<size_t>(half)];
        const int start = half * (Bar / 2);
        // True for half bars 26 and 27. Only the even one writes notes: one chord and one bass
        // note of 1800 ticks that fill the last bar.
        const bool held = half / 2 >= finalBar;
        if (held) {
            if (half % 2 == 0)
                for (int v : c.voices)
                    chords.note(ChordChannel, start, Bar - Eighth / 2, v, 84);
            if (half % 2 == 0)
                bass.note(BassChannel, start, Bar - Eighth / 2, c.root, 100);
            continue;
        }
        // Off-beat stabs: on the "and" of each beat.
        for (int beat = 0; beat < 2; ++beat)
            for (int v : c.voices)
                chords.note(ChordChannel, start + beat * Ticks + Eighth, Eighth - 30, v, 72);
        // Bass: root, then the fifth.
        bass.note(BassChannel, start, Ticks - 40, c.root, 100);
        // Seven semitones above the root.
        bass.note(BassChannel, start + Ticks, Ticks - 40, c.root + 7, 88);
    }

    Track drums;
    drums.control(DrumChannel, 7, 90);
    for (int bar = 0; bar < bars; ++bar) {
        const int start = bar * Bar;
        // A crash and kick open the tune and mark the final bar; the final bar gets nothing else,
        // hence the break.
        if (bar == 0 || bar == finalBar) {
            drums.note(DrumChannel, start, Ticks, Crash, 100);
            drums.note(DrumChannel, start, Ticks, Kick, 110);
            if (bar == finalBar)
                break;
        }
        for (int beat = 0; beat < 4; ++beat) {
            const int t = start + beat * Ticks;
            // Kick on beats one and three, snare on two and four, and a hi-hat on every eighth,
            // softer off the beat.
            drums.note(DrumChannel, t, Eighth, beat % 2 == 0 ? Kick : Snare, beat % 2 == 0 ? 100 : 86);
            drums.note(DrumChannel, t, Eighth / 2, HiHat, 70);
            drums.note(DrumChannel, t + Eighth, Eighth / 2, HiHat, 52);
        }
    }

    // Header: length 6, format 1, five tracks, division 480 (0x01 0xE0). The track count must
    // match the list in the loop below.
    std::vector<uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 5,
                              static_cast<uint8_t>(Ticks >> 8), static_cast<uint8_t>(Ticks & 0xFF)};
    // The conductor track goes first, as format 1 expects tempo and time signature there.
    for (Track* t : {&conductor, &melody, &chords, &bass, &drums}) {
        const std::vector<uint8_t> c = t->chunk();
        file.insert(file.end(), c.begin(), c.end());
    }

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(file.data(), 1, file.size(), f) != file.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "midigen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

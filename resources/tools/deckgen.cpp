// deckgen FOLDER: writes our own four-colour card deck as an SVG deck in the
// layout the desktop's card games use (FOLDER/index.desktop naming
// FOLDER/fourcolour.svg, one element a card: "1_club" .. "king_heart",
// "red_joker", "black_joker", "back"), so the games offer it beside the
// decks the desktop installed and the format is tested with a file of ours.
//
// Four colours: hearts red, diamonds blue, spades black, clubs green. Each
// card is 250 x 350 units: corner indexes, pips in the usual places for the
// numbers, a framed letter for the court cards. Plain C++, no Qt.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int W = 250, H = 350;

struct Suit {
    const char* name;    // the element names' suit
    const char* colour;
};
const Suit Suits[] = {{"heart", "#c8141e"}, {"diamond", "#1761c9"}, {"spade", "#151515"}, {"club", "#117a35"}};

// Pips drawn in a box of -50..50 around their centre.
const char* const SuitPaths[] = {
    "M0,38 C-42,8 -52,-14 -38,-31 C-25,-46 -6,-40 0,-22 C6,-40 25,-46 38,-31 C52,-14 42,8 0,38 Z",
    "M0,-46 L34,0 L0,46 L-34,0 Z",
    "M0,-44 C-38,-12 -50,8 -36,24 C-24,36 -8,30 -3,20 L-12,44 L12,44 L3,20 C8,30 24,36 36,24 C50,8 38,-12 0,-44 Z",
    "M-4,4 L-12,44 L12,44 L4,4 Z M0,-39 A17,17 0 1 1 0,-5 A17,17 0 1 1 0,-39 Z "
    "M-21,-6 A17,17 0 1 1 -21,28 A17,17 0 1 1 -21,-6 Z M21,-6 A17,17 0 1 1 21,28 A17,17 0 1 1 21,-6 Z",
};

const char* const RankNames[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
const char* const RankIndex[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Pip centres of the number cards 2..10 (x, y in card units).
std::vector<std::pair<int, int>> pips(int rank)
{
    const int l = 78, c = 125, r = 172;
    switch (rank) {
    case 2: return {{c, 85}, {c, 265}};
    case 3: return {{c, 85}, {c, 175}, {c, 265}};
    case 4: return {{l, 85}, {r, 85}, {l, 265}, {r, 265}};
    case 5: return {{l, 85}, {r, 85}, {c, 175}, {l, 265}, {r, 265}};
    case 6: return {{l, 85}, {r, 85}, {l, 175}, {r, 175}, {l, 265}, {r, 265}};
    case 7: return {{l, 85}, {r, 85}, {c, 130}, {l, 175}, {r, 175}, {l, 265}, {r, 265}};
    case 8: return {{l, 85}, {r, 85}, {c, 130}, {l, 175}, {r, 175}, {c, 220}, {l, 265}, {r, 265}};
    case 9: return {{l, 85}, {r, 85}, {l, 145}, {r, 145}, {c, 175}, {l, 205}, {r, 205}, {l, 265}, {r, 265}};
    case 10:
        return {{l, 85}, {r, 85}, {c, 115}, {l, 145}, {r, 145}, {l, 205}, {r, 205}, {c, 235}, {l, 265}, {r, 265}};
    default: return {};
    }
}

std::string pip(int suit, double x, double y, double scale, bool upsideDown)
{
    std::ostringstream out;
    out << "<path d=\"" << SuitPaths[suit] << "\" fill=\"" << Suits[suit].colour << "\" transform=\"translate(" << x
        << ',' << y << ") scale(" << scale << ')' << (upsideDown ? " rotate(180)" : "") << "\"/>";
    return out.str();
}

std::string cardFrame(int ox, int oy, const char* fill = "#ffffff")
{
    std::ostringstream out;
    out << "<rect x=\"" << ox + 1 << "\" y=\"" << oy + 1 << "\" width=\"" << W - 2 << "\" height=\"" << H - 2
        << "\" rx=\"16\" ry=\"16\" fill=\"" << fill << "\" stroke=\"#6b6b6b\" stroke-width=\"2\"/>";
    return out.str();
}

// The rank and a small pip in the top left corner, and again turned round
// in the bottom right.
std::string corners(int suit, const char* index)
{
    std::ostringstream out;
    for (int turn = 0; turn < 2; ++turn) {
        out << "<g" << (turn ? " transform=\"rotate(180 125 175)\"" : "") << ">";
        // The ten's two digits take the room of one letter.
        out << "<text x=\"28\" y=\"52\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-weight=\"bold\" "
               "font-size=\""
            << (index[1] ? 30 : 40) << "\" fill=\""
            << Suits[suit].colour << "\">" << index << "</text>";
        out << pip(suit, 28, 76, 0.3, false) << "</g>";
    }
    return out.str();
}

std::string face(int suit, int rank)   // rank 1..13
{
    std::ostringstream out;
    out << "<g id=\"" << RankNames[rank - 1] << '_' << Suits[suit].name << "\" transform=\"translate(" << (rank - 1) * W
        << ',' << suit * H << ")\">";
    out << cardFrame(0, 0) << corners(suit, RankIndex[rank - 1]);
    if (rank == 1) {
        out << pip(suit, 125, 175, 1.5, false);
    } else if (rank <= 10) {
        for (const auto& [x, y] : pips(rank))
            out << pip(suit, x, y, 0.46, y > 175);
    } else {
        // The court cards: a framed panel with the letter and the suit.
        out << "<rect x=\"58\" y=\"48\" width=\"134\" height=\"254\" rx=\"8\" fill=\"#f6f0dc\" stroke=\""
            << Suits[suit].colour << "\" stroke-width=\"4\"/>";
        out << "<text x=\"125\" y=\"168\" text-anchor=\"middle\" font-family=\"DejaVu Serif\" font-weight=\"bold\" "
               "font-size=\"110\" fill=\""
            << Suits[suit].colour << "\">" << RankIndex[rank - 1] << "</text>";
        out << pip(suit, 125, 238, 0.8, false);
    }
    out << "</g>\n";
    return out.str();
}

std::string joker(const char* id, const char* colour, int column)
{
    std::ostringstream out;
    out << "<g id=\"" << id << "\" transform=\"translate(" << column * W << ',' << 4 * H << ")\">" << cardFrame(0, 0);
    const char* letters = "JOKER";
    for (int i = 0; i < 5; ++i)
        out << "<text x=\"32\" y=\"" << 56 + i * 38
            << "\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"34\" fill=\""
            << colour << "\">" << letters[i] << "</text>";
    // A five-pointed star.
    out << "<path d=\"M140,80 L162,146 L232,146 L176,188 L198,256 L140,214 L82,256 L104,188 L48,146 L118,146 Z\" "
           "fill=\""
        << colour << "\" transform=\"translate(0,20)\"/></g>\n";
    return out.str();
}

std::string back(int column)
{
    std::ostringstream out;
    out << "<g id=\"back\" transform=\"translate(" << column * W << ',' << 4 * H << ")\">" << cardFrame(0, 0);
    out << "<rect x=\"16\" y=\"16\" width=\"218\" height=\"318\" rx=\"10\" fill=\"#1b3f8f\"/>";
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 8; ++col) {
            const int x = 30 + col * 27 + (row % 2) * 13, y = 32 + row * 26;
            if (x > 220)
                continue;
            out << "<path d=\"M" << x << ',' << y - 9 << " L" << x + 8 << ',' << y << " L" << x << ',' << y + 9 << " L"
                << x - 8 << ',' << y << " Z\" fill=\"#c9d6f2\"/>";
        }
    out << "<rect x=\"16\" y=\"16\" width=\"218\" height=\"318\" rx=\"10\" fill=\"none\" stroke=\"#f2f2f2\" "
           "stroke-width=\"5\"/></g>\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: deckgen FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::ofstream svg(folder + "/fourcolour.svg", std::ios::binary);
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << 13 * W << "\" height=\"" << 5 * H
        << "\" viewBox=\"0 0 " << 13 * W << ' ' << 5 * H << "\">\n";
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            svg << face(suit, rank);
    svg << joker("red_joker", "#c8141e", 0) << joker("black_joker", "#151515", 1) << back(2) << "</svg>\n";
    std::ofstream index(folder + "/index.desktop", std::ios::binary);
    index << "[KDE Backdeck]\nName=Four Colours\nSVG=fourcolour.svg\nBack=Four Colours\n";
    return svg && index ? 0 : 1;
}

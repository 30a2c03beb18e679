#pragma once
// The card decks the desktop's own card games install: SVG files with one
// element a card, found through the desktop's data folders and drawn at the
// size the table shows them.
//
// Two layouts are known, by their element names:
//   - KDE's (carddecks/svg-NAME/index.desktop names the file, the deck's
//     name and a preview): "1_club" .. "10_heart", "jack_spade",
//     "queen_diamond", "king_club", "back", "red_joker" / "black_joker" /
//     "joker";
//   - GNOME's (aisleriot/cards/NAME.svgz, named after the file): "club_1" ..
//     "heart_10", "spade_jack", "diamond_queen", "club_king", "back",
//     "joker_red" / "joker_black" / "joker".
// Our own sample deck is shipped in KDE's layout, so the format is tested
// with a file of ours.
//
// Decks are data: nothing in them is run. A deck is read only from a folder
// it was found in, its index may name a file of that folder only, and a
// file too large (on disk, or once inflated), not SVG or not drawable is no
// deck; nor is one whose cards use pieces Qt SVG cannot find (it would draw
// them with pips missing). A card the deck lacks is not drawn by it: the table shows our own
// picture of that card, as it does for card packs.
//
// A detailed deck drawn large (a full-screen table on a 4K screen) can take
// half a second a card. A card whose drawing the deck expects to take longer
// than a frame is drawn on a thread of the deck's own: until it is ready the
// table gets the card at a size drawn before, scaled, or else nothing (and
// shows its own picture of the card), then setRedrawn()'s call tells it to
// repaint. The deck learns how long it takes from the cards it has drawn;
// until it knows, it draws in the background.

#include "core/platform/picturesource.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QObject;
class QSvgRenderer;

namespace core {

struct DeckInfo {
    enum class Layout { RankSuit, SuitRank };   // KDE's "1_club", GNOME's "club_1"

    QString id;        // stable between runs: "kde/svg-dondorf", "gnome/anglo"
    QString name;      // as the deck names itself
    QString file;      // absolute path of the SVG or SVGZ file
    QString preview;   // absolute path of a preview picture; empty for none
    Layout layout = Layout::RankSuit;
};

class SvgDeck final : public PictureSource {
public:
    static constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;   // on disk
    static constexpr qint64 MaxSvgBytes = 64 * 1024 * 1024;    // inflated
    static constexpr qint64 MaxIndexBytes = 64 * 1024;
    static constexpr int MaxSide = 4096;   // the largest card drawn, a side
    static constexpr int CacheCards = 256;
    // A card expected to take longer than this is drawn in the background.
    static constexpr double FrameMs = 25;

    // The desktop's data folders, the user's first: $XDG_DATA_HOME (else
    // ~/.local/share), then $XDG_DATA_DIRS (else /usr/local/share:/usr/share).
    // Relative entries are ignored, as the desktop's rules say.
    static QStringList dataFolders();
    // Every deck in those folders, in the order found; a deck found twice
    // (the same id) counts where it was found first. Nothing is loaded.
    static QList<DeckInfo> find(const QStringList& folders = searchFolders());
    // The deck of this id among those found; an empty info when it is gone.
    static DeckInfo findById(const QString& id, const QStringList& folders = searchFolders());
    // Where the games look for decks: the data folders, unless set (the
    // tests keep the machine's decks out of the games' lists this way).
    static QStringList searchFolders();
    static void setSearchFolders(const QStringList& folders);
    // The deck, read and parsed; nothing when the file is missing, too
    // large, not SVG, has none of the cards' elements or links to pieces it
    // lacks. GUI thread only.
    static std::unique_ptr<SvgDeck> load(const DeckInfo& info);

    ~SvgDeck() override;
    SvgDeck(const SvgDeck&) = delete;
    SvgDeck& operator=(const SvgDeck&) = delete;

    const DeckInfo& info() const { return info_; }

    // Picture names as the tables use them: a face is its rank and suit
    // letters ("AH", "1B", "QV", "KK") and a set character; the joker "PP".
    // The wild deuces ("2H4" ..) keep our own look, and backs are the
    // table's own: a deck draws neither.
    QPixmap picture(const QString& name, QSize size) const override;
    bool has(const QString& name) const override;
    // The deck's own back.
    QPixmap back(QSize size) const;
    // The element of the deck that draws this picture name; empty when none.
    QString elementOf(const QString& pictureName) const;
    // The element name of a face in a layout; rank value 2..14, suit value
    // 1..4 (hearts, diamonds, spades, clubs).
    static QString faceElement(int rankValue, int suitValue, DeckInfo::Layout layout);

    // How long the deck expects a card to take, in ms per million pixels;
    // negative before its first card. Setting it fixes it (a preview draws
    // all at once with 0; tests send every card to the background with a
    // large value); a negative value lets the deck learn again.
    double msPerMegapixel() const { return msPerMegapixel_; }
    void setMsPerMegapixel(double ms)
    {
        msPerMegapixel_ = ms < 0 ? -1 : ms;
        learning_ = ms < 0;
    }
    // Cards being drawn in the background now.
    int drawing() const;

private:
    class Painter;

    SvgDeck(DeckInfo info, QByteArray svg, std::unique_ptr<QSvgRenderer> renderer);
    QPixmap draw(const QString& element, QSize size) const;
    QPixmap drawNow(const QString& element, QSize size) const;
    QPixmap standIn(const QString& element, QSize size) const;
    void keep(const QString& key, const QPixmap& pixmap) const;
    void learn(double ms, QSize size) const;
    void drawn(const QString& key, const QImage& image, double ms, QSize size);
    QElapsedTimer lastRepaint_;

    DeckInfo info_;
    QByteArray svg_;   // the deck's bytes, for the background's own renderer
    std::unique_ptr<QSvgRenderer> renderer_;
    QString joker_;   // the deck's joker element, empty for none
    mutable QHash<QString, QPixmap> cache_;   // element + size
    mutable double msPerMegapixel_ = -1;
    bool learning_ = true;
    std::unique_ptr<QObject> receiver_;   // the GUI thread's end of the background
    mutable std::unique_ptr<Painter> painter_;
};

// The bytes of an SVG or SVGZ file, inflated; empty when the file is
// missing, larger than SvgDeck::MaxFileBytes, inflates beyond
// SvgDeck::MaxSvgBytes, or is damaged.
QByteArray readSvgFile(const QString& path);

}  // namespace core

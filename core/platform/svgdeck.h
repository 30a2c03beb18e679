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

#include "core/platform/picturesource.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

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

    // The desktop's data folders, the user's first: $XDG_DATA_HOME (else
    // ~/.local/share), then $XDG_DATA_DIRS (else /usr/local/share:/usr/share).
    // Relative entries are ignored, as the desktop's rules say.
    static QStringList dataFolders();
    // Every deck in those folders, in the order found; a deck found twice
    // (the same id) counts where it was found first. Nothing is loaded.
    static QList<DeckInfo> find(const QStringList& folders = dataFolders());
    // The deck of this id among those found; an empty info when it is gone.
    static DeckInfo findById(const QString& id, const QStringList& folders = dataFolders());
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

private:
    SvgDeck(DeckInfo info, std::unique_ptr<QSvgRenderer> renderer);
    QPixmap draw(const QString& element, QSize size) const;

    DeckInfo info_;
    std::unique_ptr<QSvgRenderer> renderer_;
    QString joker_;   // the deck's joker element, empty for none
    mutable QHash<QString, QPixmap> cache_;   // element + size
};

// The bytes of an SVG or SVGZ file, inflated; empty when the file is
// missing, larger than SvgDeck::MaxFileBytes, inflates beyond
// SvgDeck::MaxSvgBytes, or is damaged.
QByteArray readSvgFile(const QString& path);

}  // namespace core

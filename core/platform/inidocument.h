#pragma once
// The text of the settings file, line by line, as it was read.
//
// Every line keeps its bytes: comments, blank lines and lines the parser
// does not understand (garbage, a broken section header and whatever follows
// it up to the next good header) are written back exactly as they came.
// Only the lines of values that are set or removed change, so rewriting the
// file never loses what another program or a hand edit put there.
//
// Format: "[section]" headers and "ident=value" lines. Section names and
// idents are percent-encoded outside letters, digits, '_', '.' and '-'.
// A value is its trimmed text, or a double-quoted text with backslash
// escapes (\\ \" \n \r \t \0). An unquoted value starting with '@' is a typed
// value of another writer ("@Variant(...)", "@String(12)"): it is kept, but it
// has no text to read; "@@" stands for a literal '@'.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace core {

class IniDocument {
public:
    static IniDocument parse(const QByteArray& bytes);
    QByteArray toBytes() const;

    // The text of the value, or nothing when the ident is missing or its
    // value cannot be read (a typed value, an unterminated quote).
    std::optional<QString> value(const QString& section, const QString& ident) const;
    // True when the ident has a line in the section, readable or not.
    bool contains(const QString& section, const QString& ident) const;
    void setValue(const QString& section, const QString& ident, const QString& value);
    void remove(const QString& section, const QString& ident);

    // Hands the file's bytes to `sink` piece by piece, in order; stops and
    // returns false as soon as the sink does. A large file is written without
    // a second copy of it in memory.
    bool write(const std::function<bool(QByteArrayView)>& sink) const;

private:
    // The document is the file's bytes, kept once as read, and per section a
    // list of items, eight bytes each, that say how to write those bytes
    // back: a run of lines that are not values (comments, blanks, headers,
    // garbage) is one item; a value line is one item with the hash of its
    // ident; a line set or removed since the reading is an item that points
    // into `owned_`. So a file of many values costs little beyond its size.
    struct Owned {
        QByteArray bytes;
        qint64 skip = -1;  // length of the line of the file it replaces, -1 for none
        bool removed = false;
    };
    struct Section {
        QString name;
        bool readable = true;   // false for the lines after a broken header
        bool hasHeader = false; // the header, when there is one, is the first line
        qint64 textEnd = 0;     // where the section's bytes end in text_ (+1 for the last line end)
        std::deque<quint64> items;  // no copy of the whole list as it grows
    };
    struct Found {
        Section* section = nullptr;
        std::size_t item = 0;
        qint64 offset = 0;  // where the item's line starts in text_
    };

    Found find(const QString& section, const QString& ident) const;
    QByteArrayView textOf(quint64 item, qint64 offset) const;
    qint64 advance(quint64 item) const;
    bool outputsNothing(quint64 item) const;
    bool lastLineBlank(const Section& s) const;
    void insertAtEnd(Section& s, quint64 item);
    quint64 own(Owned line, bool entry, quint32 hash);

    QByteArray text_;
    std::vector<Owned> owned_;
    std::deque<Section> sections_;  // [0] holds the lines before any header; a deque: growing never copies one
};

}  // namespace core

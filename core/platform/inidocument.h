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
#include <QString>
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

private:
    struct Line {
        QByteArray raw;
        bool isEntry = false;
        QString ident;
    };
    struct Section {
        QString name;
        bool readable = true;  // false for the lines after a broken header
        std::vector<Line> lines;  // the header, when there is one, is lines[0]
        bool hasHeader = false;
    };

    const Line* find(const QString& section, const QString& ident) const;
    Line* find(const QString& section, const QString& ident);

    std::vector<Section> sections_;  // sections_[0] holds the lines before any header
};

}  // namespace core

#include "inidocument.h"

#include <QList>
#include <iterator>

namespace core {

namespace {
const QByteArray Bom("\xEF\xBB\xBF");

// The meaningful part of a raw line: no line-end CR, no byte order mark.
QByteArray content(const QByteArray& raw, bool first)
{
    QByteArray text = raw;
    if (text.endsWith('\r'))
        text.chop(1);
    if (first && text.startsWith(Bom))
        text.remove(0, Bom.size());
    return text;
}

bool isPlainNameByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'
           || c == '-';
}

QByteArray encodeName(const QString& name)
{
    QByteArray out;
    for (const char c : name.toUtf8()) {
        if (isPlainNameByte(c))
            out += c;
        else
            out += '%' + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0').toUpper();
    }
    return out;
}

QString decodeName(const QByteArray& text) { return QString::fromUtf8(QByteArray::fromPercentEncoding(text.trimmed())); }

// "[name]" gives the name; anything else that starts with '[' is broken.
enum class HeaderKind { NotHeader, Good, Broken };
HeaderKind headerKind(const QByteArray& text, QString& name)
{
    const QByteArray t = text.trimmed();
    if (!t.startsWith('['))
        return HeaderKind::NotHeader;
    if (t.size() < 2 || !t.endsWith(']'))
        return HeaderKind::Broken;
    name = decodeName(t.mid(1, t.size() - 2));
    return HeaderKind::Good;
}

// "ident=value" gives the ident; comments, blanks and other lines give none.
bool entryIdent(const QByteArray& text, QString& ident)
{
    const QByteArray t = text.trimmed();
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#'))
        return false;
    const qsizetype eq = t.indexOf('=');
    if (eq <= 0)
        return false;
    const QByteArray key = t.left(eq).trimmed();
    if (key.isEmpty())
        return false;
    ident = decodeName(key);
    return true;
}

std::optional<QString> decodeValue(const QByteArray& text)
{
    const QByteArray t = text.mid(text.indexOf('=') + 1).trimmed();
    if (t.startsWith("@@"))
        return QString::fromUtf8(t.mid(1));
    if (t.startsWith('@'))
        return std::nullopt;
    if (!t.startsWith('"'))
        return QString::fromUtf8(t);
    QByteArray out;
    for (qsizetype i = 1; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"')
            return QString::fromUtf8(out);
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == t.size())
            break;
        switch (t[i]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '0': out += '\0'; break;
        default: out += t[i]; break;
        }
    }
    return std::nullopt;  // no closing quote
}

QByteArray encodeValue(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    bool plain = !utf8.startsWith('"') && !utf8.startsWith('@') && utf8 == utf8.trimmed();
    for (const char c : utf8)
        plain = plain && static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
    if (plain)
        return utf8;
    QByteArray out("\"");
    for (const char c : utf8) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\0': out += "\\0"; break;
        default: out += c; break;
        }
    }
    return out + '"';
}

QByteArray entryLine(const QString& ident, const QString& value) { return encodeName(ident) + '=' + encodeValue(value); }

bool isBlank(const QByteArray& raw) { return raw.trimmed().isEmpty(); }
}  // namespace

IniDocument IniDocument::parse(const QByteArray& bytes)
{
    IniDocument doc;
    doc.sections_.push_back(Section{});
    if (bytes.isEmpty())
        return doc;
    QList<QByteArray> rawLines = bytes.split('\n');
    if (bytes.endsWith('\n'))
        rawLines.removeLast();  // the split leaves an empty piece after the last line end
    bool first = true;
    for (const QByteArray& raw : rawLines) {
        const QByteArray text = content(raw, first);
        first = false;
        QString name;
        switch (headerKind(text, name)) {
        case HeaderKind::Good: {
            Section s;
            s.name = name;
            s.hasHeader = true;
            s.lines.push_back(Line{raw, false, {}});
            doc.sections_.push_back(std::move(s));
            continue;
        }
        case HeaderKind::Broken: {
            Section s;
            s.readable = false;
            s.lines.push_back(Line{raw, false, {}});
            doc.sections_.push_back(std::move(s));
            continue;
        }
        case HeaderKind::NotHeader: break;
        }
        Section& current = doc.sections_.back();
        Line line{raw, false, {}};
        if (current.readable)
            line.isEntry = entryIdent(text, line.ident);
        current.lines.push_back(std::move(line));
    }
    return doc;
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    for (const Section& s : sections_)
        for (const Line& l : s.lines)
            out += l.raw + '\n';
    return out;
}

const IniDocument::Line* IniDocument::find(const QString& section, const QString& ident) const
{
    // A name given twice counts by its last line, as a later line overrides.
    for (auto s = sections_.rbegin(); s != sections_.rend(); ++s) {
        if (!s->readable || s->name != section)
            continue;
        for (auto l = s->lines.rbegin(); l != s->lines.rend(); ++l)
            if (l->isEntry && l->ident == ident)
                return &*l;
    }
    return nullptr;
}

IniDocument::Line* IniDocument::find(const QString& section, const QString& ident)
{
    return const_cast<Line*>(static_cast<const IniDocument*>(this)->find(section, ident));
}

std::optional<QString> IniDocument::value(const QString& section, const QString& ident) const
{
    const Line* line = find(section, ident);
    if (!line)
        return std::nullopt;
    return decodeValue(content(line->raw, false));
}

bool IniDocument::contains(const QString& section, const QString& ident) const { return find(section, ident) != nullptr; }

void IniDocument::setValue(const QString& section, const QString& ident, const QString& value)
{
    if (Line* line = find(section, ident)) {
        line->raw = entryLine(ident, value);
        return;
    }
    Section* target = nullptr;
    for (auto s = sections_.rbegin(); s != sections_.rend() && !target; ++s)
        if (s->readable && s->name == section && (s->hasHeader || section.isEmpty()))
            target = &*s;
    if (!target) {
        const Section& last = sections_.back();
        if (!last.lines.empty() && !isBlank(last.lines.back().raw))
            sections_.back().lines.push_back(Line{});
        Section s;
        s.name = section;
        s.hasHeader = true;
        s.lines.push_back(Line{'[' + encodeName(section) + ']', false, {}});
        sections_.push_back(std::move(s));
        target = &sections_.back();
    }
    // After the section's last line that is not blank, so separators stay.
    auto at = target->lines.end();
    while (at != target->lines.begin() && isBlank(std::prev(at)->raw) && std::prev(at) != target->lines.begin())
        --at;
    target->lines.insert(at, Line{entryLine(ident, value), true, ident});
}

void IniDocument::remove(const QString& section, const QString& ident)
{
    for (Section& s : sections_) {
        if (!s.readable || s.name != section)
            continue;
        std::erase_if(s.lines, [&](const Line& l) { return l.isEntry && l.ident == ident; });
    }
}

}  // namespace core

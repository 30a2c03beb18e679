/*
 * Reads and edits an INI-style text while keeping every line it does not change byte for byte.
 * parse() splits the bytes into sections, each a list of packed 64-bit items: a run of lines
 * holding no value, a value line, or a line in owned_ that replaces or adds text. Items store only
 * lengths, so each method finds a line's offset by walking back from the section's textEnd and
 * subtracting each item's advance(). setValue() and remove() never shift the original text; they
 * swap items for owned lines that keep the replaced length, and write() emits the items in order.
 */
#include "inidocument.h"

#include <QHashFunctions>

#include <cstring>

namespace core {

namespace {
// The UTF-8 byte order mark, looked for only at the very start of the text so it never becomes
// part of a first ident.
const QByteArray Bom("\xEF\xBB\xBF");

// The meaningful part of a raw line: no line-end CR, no byte order mark on
// the file's first line.
QByteArrayView content(QByteArrayView raw, bool first)
{
    // The CR is dropped for reading only; write() emits raw bytes, so original lines keep their CR
    // while lines the document writes end in '\n' alone.
    if (raw.endsWith('\r'))
        raw.chop(1);
    if (first && raw.startsWith(QByteArrayView(Bom)))
        raw = raw.sliced(Bom.size());
    return raw;
}

// Returns -1 when nothing is found or when `from` is at or past the end, which also keeps the
// memchr length from going negative.
qsizetype indexOf(QByteArrayView text, char c, qsizetype from = 0)
{
    if (from >= text.size())
        return -1;
    const void* at = std::memchr(text.data() + from, c, static_cast<size_t>(text.size() - from));
    return at ? static_cast<const char*>(at) - text.data() : -1;
}

// Scans from before - 1 down, so lastIndexOf(t, '\n', t.size()) finds the last line break; a
// result of -1 makes the callers' +1 land on 0.
qsizetype lastIndexOf(QByteArrayView text, char c, qsizetype before)
{
    for (qsizetype i = before - 1; i >= 0; --i)
        if (text[i] == c)
            return i;
    return -1;
}

bool isBlank(QByteArrayView raw) { return raw.trimmed().isEmpty(); }

// Bytes encodeName leaves as they are; everything else, including '%', '=', brackets and
// whitespace, becomes %XX, so a written name survives trimming and is never split at '='.
bool isPlainNameByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'
           || c == '-';
}

// Two upper-case hex digits per UTF-8 byte: "a b" becomes "a%20b", "é" (C3 A9) becomes "%C3%A9".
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

// Hand-written names work too: plain bytes pass through, %XX sequences are decoded, and the result
// is read as UTF-8.
QString decodeName(const QByteArray& text) { return QString::fromUtf8(QByteArray::fromPercentEncoding(text.trimmed())); }

// "[name]" gives the name; anything else that starts with '[' is broken.
enum class HeaderKind { NotHeader, Good, Broken };
HeaderKind headerKind(QByteArrayView text, QString& name)
{
    const QByteArrayView t = text.trimmed();
    if (!t.startsWith('['))
        return HeaderKind::NotHeader;
    // "[" alone or "[a" is broken; "[]" is good with an empty name. A broken header opens an
    // unreadable section, so no line under it is taken as a value.
    if (t.size() < 2 || !t.endsWith(']'))
        return HeaderKind::Broken;
    name = decodeName(t.sliced(1, t.size() - 2).toByteArray());
    return HeaderKind::Good;
}

// The raw ident of an "ident=value" line; comments, blanks and other lines
// have none.
std::optional<QByteArrayView> rawIdent(QByteArrayView text)
{
    const QByteArrayView t = text.trimmed();
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#'))
        return std::nullopt;
    // eq <= 0 covers both a line without '=' and one that starts with it.
    const qsizetype eq = indexOf(t, '=');
    if (eq <= 0)
        return std::nullopt;
    const QByteArrayView key = t.first(eq).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

quint32 hashOfBytes(QByteArrayView bytes)
{
    // Seed 0 gives an ident the same hash on every call; with a 64-bit size_t the high half is
    // folded in by XOR, with a 32-bit one the shift gives 0 and h stays.
    const size_t h = qHash(bytes, 0);
    return static_cast<quint32>(h ^ (static_cast<quint64>(h) >> 32));
}

quint32 hashOfIdent(const QString& ident) { return hashOfBytes(ident.toUtf8()); }

// The same hash as hashOfIdent(decodeName(key)), without decoding the plain
// idents that nearly every line has.
quint32 hashOfRawIdent(QByteArrayView key)
{
    // '%' needs decoding and a byte of 0x80 or more may not survive the UTF-8 round trip; any
    // other byte hashes the same raw as decoded.
    for (const char c : key)
        if (c == '%' || static_cast<unsigned char>(c) >= 0x80)
            return hashOfIdent(decodeName(key.toByteArray()));
    return hashOfBytes(key);
}

std::optional<QString> decodeValue(QByteArrayView text)
{
    // The value is everything after the first '=', trimmed. "@@x" reads as "@x"; any other leading
    // '@' makes it unreadable; text without a leading quote is literal; a quoted value ends at the
    // first unescaped quote and whatever follows is ignored.
    const QByteArrayView t = text.sliced(indexOf(text, '=') + 1).trimmed();
    if (t.startsWith("@@"))
        return QString::fromUtf8(t.sliced(1));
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
        // A backslash at the very end leaves the quote unclosed, so the value is unreadable.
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
    // Bare only when decodeValue reads it back unchanged: no leading quote or '@', no surrounding
    // whitespace, no control byte. "x y" stays bare; " x" becomes "\" x\""; "@a" becomes "\"@a\"",
    // so the @@ form is never written. An empty value gives "k=", read back as "".
    bool plain = !utf8.startsWith('"') && !utf8.startsWith('@') && utf8 == utf8.trimmed();
    for (const char c : utf8)
        plain = plain && static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
    if (plain)
        return utf8;
    // Escapes exactly what decodeValue unescapes; other control bytes such as 0x7f go inside the
    // quotes unchanged and are read back as they are.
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


// An item is one quint64: its kind in the top three bits, then for a run the
// length of its bytes; for a value line its length (29 bits) and the hash of
// its ident (low 32 bits); for an owned line the index into owned_ and, for
// a value, the hash.
enum ItemKind : quint64 { Run = 0, Entry = 1, OwnedLine = 2, OwnedEntry = 3 };
constexpr int KindShift = 61;
constexpr quint64 RunLengthMask = (quint64(1) << KindShift) - 1;
// A value line longer than this (536870911 bytes) cannot be packed; parse() keeps it as an owned
// copy.
constexpr quint64 FieldMask = (quint64(1) << 29) - 1;

ItemKind kindOf(quint64 item) { return static_cast<ItemKind>(item >> KindShift); }
quint64 field(quint64 item) { return (item >> 32) & FieldMask; }
quint32 hashOf(quint64 item) { return static_cast<quint32>(item); }
bool isEntry(quint64 item) { return kindOf(item) == Entry || kindOf(item) == OwnedEntry; }
bool isOwned(quint64 item) { return kindOf(item) == OwnedLine || kindOf(item) == OwnedEntry; }
// Run is kind 0, so the masked length is the whole item.
quint64 runItem(qint64 length) { return static_cast<quint64>(length) & RunLengthMask; }
quint64 packed(ItemKind kind, quint64 value, quint32 hash) { return (quint64(kind) << KindShift) | ((value & FieldMask) << 32) | hash; }
qint64 lengthOf(quint64 item) { return kindOf(item) == Run ? qint64(item & RunLengthMask) : qint64(field(item)); }
}  // namespace

quint64 IniDocument::own(Owned line, bool entry, quint32 hash)
{
    // The item holds the index owned_.size() - 1; nothing here erases from owned_, so indices stay
    // valid after remove().
    owned_.push_back(std::move(line));
    return packed(entry ? OwnedEntry : OwnedLine, owned_.size() - 1, hash);
}

qint64 IniDocument::advance(quint64 item) const
{
    // Bytes of text_ the item stands for, plus its line end: a 5-byte run gives 6. An owned line
    // that replaced original text gives skip + 1, so later offsets do not move; an added line has
    // a negative skip and gives 0.
    if (!isOwned(item))
        return lengthOf(item) + 1;
    const Owned& o = owned_[field(item)];
    return o.skip >= 0 ? o.skip + 1 : 0;
}

QByteArrayView IniDocument::textOf(quint64 item, qint64 offset) const
{
    // `offset` must be the item's start in text_, found by the caller's walk; owned items ignore
    // it.
    if (isOwned(item))
        return owned_[field(item)].bytes;
    return QByteArrayView(text_).sliced(offset, lengthOf(item));
}

// Removed lines still advance over their original bytes but print nothing.
bool IniDocument::outputsNothing(quint64 item) const { return isOwned(item) && owned_[field(item)].removed; }

IniDocument IniDocument::parse(const QByteArray& bytes)
{
    IniDocument doc;
    doc.text_ = bytes;  // shared with the caller's copy, not copied
    doc.sections_.push_back(Section{});
    const QByteArrayView all(doc.text_);
    qint64 runStart = -1;  // where the current run of lines that are not values starts
    // Example "; hi\n\nk=v\n": "; hi" and "" form a run from 0; at "k=v" (pos 6) endRun adds
    // runItem(6 - 1 - 0), the 5 bytes "; hi\n" without the last line end; the entry has length 3;
    // textEnd becomes 10, equal to the advances 6 + 4.
    auto endRun = [&](qint64 nextLine) {
        if (runStart >= 0)
            doc.sections_.back().items.push_back(runItem(nextLine - 1 - runStart));
        runStart = -1;
    };
    qint64 pos = 0;
    while (pos < all.size()) {
        qint64 end = indexOf(all, '\n', pos);
        if (end < 0)
            end = all.size();
        const QByteArrayView raw = all.sliced(pos, end - pos);
        const QByteArrayView text = content(raw, pos == 0);
        QString name;
        const HeaderKind header = headerKind(text, name);
        // A header line, good or broken, opens a new section and is the first line of its first
        // run; the previous section's text ends where it starts.
        if (header != HeaderKind::NotHeader) {
            endRun(pos);
            doc.sections_.back().textEnd = pos;
            Section s;
            s.name = name;
            s.hasHeader = header == HeaderKind::Good;
            s.readable = header == HeaderKind::Good;
            doc.sections_.push_back(std::move(s));
            runStart = pos;
        } else if (const auto key = doc.sections_.back().readable ? rawIdent(text) : std::nullopt) {
            endRun(pos);
            const quint32 hash = hashOfRawIdent(*key);
            const qint64 length = end - pos;
            if (quint64(length) <= FieldMask)
                doc.sections_.back().items.push_back(packed(Entry, quint64(length), hash));
            else
                doc.sections_.back().items.push_back(doc.own(Owned{raw.toByteArray(), length, false}, true, hash));
        } else if (runStart < 0) {
            runStart = pos;
        }
        // Past the '\n'; after a last line without one, pos ends at size + 1.
        pos = end + 1;
    }
    // With a trailing '\n' pos is size and the last run leaves out that line end; without one it
    // is size + 1 and the run takes the whole last line. Either way the advances sum to textEnd.
    // Empty input leaves one top section with no items.
    endRun(pos);
    doc.sections_.back().textEnd = pos;
    return doc;
}

bool IniDocument::write(const std::function<bool(QByteArrayView)>& sink) const
{
    static const char LineEnd = '\n';
    for (const Section& s : sections_) {
        // Start of the section's original text: textEnd minus all its advances.
        qint64 offset = s.textEnd;
        for (const quint64 item : s.items)
            offset -= advance(item);
        for (const quint64 item : s.items) {
            const QByteArrayView bytes = textOf(item, offset);
            offset += advance(item);
            if (outputsNothing(item))
                continue;
            // Every line gets '\n', so the output always ends with one; a sink returning false
            // stops at once.
            if (!sink(bytes) || !sink(QByteArrayView(&LineEnd, 1)))
                return false;
        }
    }
    return true;
}

QByteArray IniDocument::toBytes() const
{
    // Counts every original byte with a line end plus each owned line with its own; replaced lines
    // count twice and removed ones are not written, so this never falls short.
    qsizetype size = text_.size() + 1;
    for (const Owned& o : owned_)
        size += o.bytes.size() + 1;
    QByteArray out;
    out.reserve(size);
    write([&](QByteArrayView piece) {
        out.append(piece);
        return true;
    });
    return out;
}

IniDocument::Found IniDocument::find(const QString& section, const QString& ident) const
{
    // A name given twice counts by its last line, as a later line overrides.
    const quint32 hash = hashOfIdent(ident);
    for (auto s = sections_.rbegin(); s != sections_.rend(); ++s) {
        if (!s->readable || s->name != section)
            continue;
        qint64 offset = s->textEnd;
        for (std::size_t i = s->items.size(); i-- > 0;) {
            const quint64 item = s->items[i];
            offset -= advance(item);
            // The hash rejects most lines cheaply; the ident is still decoded and compared, as
            // different idents can share a hash.
            if (!isEntry(item) || hashOf(item) != hash)
                continue;
            // The byte order mark is stripped only for a text-backed line at offset 0.
            const auto key = rawIdent(content(textOf(item, offset), !isOwned(item) && offset == 0));
            if (key && decodeName(key->toByteArray()) == ident)
                return Found{const_cast<Section*>(&*s), i, offset};
        }
    }
    return Found{};
}

std::optional<QString> IniDocument::value(const QString& section, const QString& ident) const
{
    const Found found = find(section, ident);
    if (!found.section)
        return std::nullopt;
    // Passing false skips the byte order mark check; only the part after '=' is decoded. Null both
    // for a missing ident and an unreadable value.
    return decodeValue(content(textOf(found.section->items[found.item], found.offset), false));
}

bool IniDocument::contains(const QString& section, const QString& ident) const
{
    return find(section, ident).section != nullptr;
}

void IniDocument::setValue(const QString& section, const QString& ident, const QString& value)
{
    const quint32 hash = hashOfIdent(ident);
    if (const Found found = find(section, ident); found.section) {
        quint64& item = found.section->items[found.item];
        // The line keeps its place. A text-backed one becomes an owned line whose skip is its
        // original length, so every later offset stays as it was.
        if (isOwned(item))
            owned_[field(item)].bytes = entryLine(ident, value);
        else
            item = own(Owned{entryLine(ident, value), lengthOf(item), false}, true, hash);
        return;
    }
    Section* target = nullptr;
    // The last readable section of that name; the headless top section serves only the empty name.
    for (auto s = sections_.rbegin(); s != sections_.rend() && !target; ++s)
        if (s->readable && s->name == section && (s->hasHeader || section.isEmpty()))
            target = &*s;
    // Adds a blank separator unless one is there, then a header with the name encoded: "my game"
    // gives "[my%20game]".
    if (!target) {
        Section& last = sections_.back();
        if (!lastLineBlank(last))
            last.items.push_back(own(Owned{}, false, 0));
        Section s;
        s.name = section;
        s.hasHeader = true;
        s.items.push_back(own(Owned{'[' + encodeName(section) + ']'}, false, 0));
        sections_.push_back(std::move(s));
        target = &sections_.back();
    }
    insertAtEnd(*target, own(Owned{entryLine(ident, value)}, true, hash));
}

// True when the section's last line is blank, and when it has no line at
// all: then a new section needs no blank line before it.
bool IniDocument::lastLineBlank(const Section& s) const
{
    qint64 offset = s.textEnd;
    for (auto i = s.items.rbegin(); i != s.items.rend(); ++i) {
        offset -= advance(*i);
        if (outputsNothing(*i))
            continue;
        const QByteArrayView bytes = textOf(*i, offset);
        // Only the last line of a multi-line run counts.
        return isBlank(bytes.sliced(lastIndexOf(bytes, '\n', bytes.size()) + 1));
    }
    return true;
}

// Puts a new line after the section's last line that is not blank, so the
// blank lines that separate it from the next section stay where they are;
// never before the section's first line.
void IniDocument::insertAtEnd(Section& s, quint64 item)
{
    qint64 offset = s.textEnd;
    std::size_t at = s.items.size();
    for (; at > 0; --at) {
        const quint64 before = s.items[at - 1];
        offset -= advance(before);
        if (outputsNothing(before))
            continue;
        const bool firstLine = at - 1 == 0;
        if (kindOf(before) != Run) {
            // An owned blank line, such as the separator setValue adds, is stepped over; an entry
            // is never blank.
            if (firstLine || !isBlank(textOf(before, offset)))
                break;
            continue;
        }
        // A run: split it after its last line that is not blank (or after its
        // first line when it is the section's first item and all blank).
        const QByteArrayView run = textOf(before, offset);
        qint64 lineEnd = run.size();
        qint64 keep = -1;
        while (true) {
            const qint64 lineStart = lastIndexOf(run, '\n', lineEnd) + 1;
            if (!isBlank(run.sliced(lineStart, lineEnd - lineStart))) {
                keep = lineEnd;
                break;
            }
            if (lineStart == 0)
                break;
            lineEnd = lineStart - 1;
        }
        // Only the headless top section can start with an all-blank run, since a header line is
        // never blank; the new line goes after its first line.
        if (keep < 0 && firstLine) {
            const qint64 firstEnd = indexOf(run, '\n');
            keep = firstEnd < 0 ? run.size() : firstEnd;
        }
        // Every line blank and not the first item: the whole run is passed over.
        if (keep < 0)
            continue;
        if (keep < run.size()) {
            // Example: run ";c\n" (lines ";c" and "") gives keep 2; it becomes runItem(2) and
            // runItem(0), an empty line, with the new item between. Advances 3 + 1 become 3 + 1,
            // so offsets hold.
            s.items[at - 1] = runItem(keep);
            s.items.insert(s.items.begin() + qsizetype(at), runItem(run.size() - keep - 1));
        }
        break;
    }
    // at is 0 only when no item stops the walk: no items at all, or all removed.
    s.items.insert(s.items.begin() + qsizetype(at), item);
}

void IniDocument::remove(const QString& section, const QString& ident)
{
    const quint32 hash = hashOfIdent(ident);
    // Unlike find(), every matching line in every readable section of that name goes, duplicates
    // included.
    for (Section& s : sections_) {
        if (!s.readable || s.name != section)
            continue;
        qint64 offset = s.textEnd;
        for (std::size_t i = s.items.size(); i-- > 0;) {
            quint64& item = s.items[i];
            offset -= advance(item);
            if (!isEntry(item) || hashOf(item) != hash)
                continue;
            const auto key = rawIdent(content(textOf(item, offset), !isOwned(item) && offset == 0));
            if (!key || decodeName(key->toByteArray()) != ident)
                continue;
            if (isOwned(item)) {
                owned_[field(item)].removed = true;
                // As an OwnedLine it no longer matches find() or remove(); its skip still covers
                // the original bytes.
                item = packed(OwnedLine, field(item), 0);
            } else {
                // Keeps the line's length as skip, so the offsets of later items do not move.
                item = own(Owned{{}, lengthOf(item), true}, false, 0);
            }
        }
    }
}

}  // namespace core

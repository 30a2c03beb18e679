#include "svgdeck.h"

#include "core/rules/cards.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <zlib.h>

namespace core {

namespace {

const char* const Ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king", "1"};
const char* const Suits[] = {"heart", "diamond", "spade", "club"};

// A file named by a deck's index: a plain name in the deck's own folder.
bool plainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

// KDE's index.desktop: the keys of its "[KDE Backdeck]" group.
QHash<QString, QString> readIndex(const QString& path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (file.size() > SvgDeck::MaxIndexBytes || !file.open(QIODevice::ReadOnly))
        return keys;
    bool inGroup = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == QLatin1String("[KDE Backdeck]");
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inGroup || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (!keys.contains(key))   // the first of a key counts
            keys.insert(key, line.mid(eq + 1).trimmed());
    }
    return keys;
}

// "anglo_modern_4_color" -> "Anglo Modern 4 Color".
QString nameFromFile(const QString& base)
{
    QStringList words = QString(base).replace(u'-', u' ').replace(u'_', u' ').split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words)
        word[0] = word[0].toUpper();
    return words.join(u' ');
}

void findKdeDecks(const QString& folder, QList<DeckInfo>& decks)
{
    const QDir root(folder + QStringLiteral("/carddecks"));
    const QStringList entries = root.entryList({QStringLiteral("svg-*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        const QString deckFolder = root.filePath(entry);
        const QHash<QString, QString> index = readIndex(deckFolder + QStringLiteral("/index.desktop"));
        const QString svg = index.value(QStringLiteral("SVG"));
        if (!plainFileName(svg) || !QFileInfo(deckFolder + u'/' + svg).isFile())
            continue;
        DeckInfo info;
        info.id = QStringLiteral("kde/") + entry;
        info.name = index.value(QStringLiteral("Name"), entry);
        if (info.name.isEmpty())
            info.name = entry;
        info.file = deckFolder + u'/' + svg;
        const QString preview = index.value(QStringLiteral("Preview"));
        if (plainFileName(preview) && QFileInfo(deckFolder + u'/' + preview).isFile())
            info.preview = deckFolder + u'/' + preview;
        info.layout = DeckInfo::Layout::RankSuit;
        decks.append(info);
    }
}

void findGnomeDecks(const QString& folder, QList<DeckInfo>& decks)
{
    const QDir root(folder + QStringLiteral("/aisleriot/cards"));
    const QStringList files =
        root.entryList({QStringLiteral("*.svg"), QStringLiteral("*.svgz")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString base = QFileInfo(file).completeBaseName();
        DeckInfo info;
        info.id = QStringLiteral("gnome/") + base;
        info.name = nameFromFile(base);
        info.file = root.filePath(file);
        info.layout = DeckInfo::Layout::SuitRank;
        decks.append(info);
    }
}

QByteArray inflateGzip(const QByteArray& packed)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return {};
    QByteArray out;
    char chunk[64 * 1024];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
        if (out.size() > SvgDeck::MaxSvgBytes) {
            result = Z_MEM_ERROR;
            break;
        }
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            result = Z_DATA_ERROR;   // the file ends in the middle of its data
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// Qt SVG says while parsing when a card uses a piece the file does not
// define (or defines where Qt SVG cannot find it): such a deck would be
// drawn with pips or faces missing.
bool brokenLinks = false;
QtMessageHandler previousHandler = nullptr;

void watchParsing(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, "qt.svg") == 0 && message.contains(QLatin1String("is undefined"))) {
        brokenLinks = true;
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

}  // namespace

QByteArray readSvgFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > SvgDeck::MaxFileBytes)
        return {};
    const QByteArray bytes = file.read(SvgDeck::MaxFileBytes + 1);
    if (bytes.size() > SvgDeck::MaxFileBytes)
        return {};
    if (bytes.startsWith("\x1f\x8b"))
        return inflateGzip(bytes);
    return bytes.size() <= SvgDeck::MaxSvgBytes ? bytes : QByteArray();
}

namespace {
std::optional<QStringList> searchOverride;
}

QStringList SvgDeck::searchFolders() { return searchOverride ? *searchOverride : dataFolders(); }

void SvgDeck::setSearchFolders(const QStringList& folders) { searchOverride = folders; }

QStringList SvgDeck::dataFolders()
{
    QStringList folders;
    const auto add = [&folders](const QString& folder) {
        if (QDir::isAbsolutePath(folder) && !folders.contains(QDir::cleanPath(folder)))
            folders.append(QDir::cleanPath(folder));
    };
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    add(QDir::isAbsolutePath(home) ? home : QDir::homePath() + QStringLiteral("/.local/share"));
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& folder : dirs.split(u':', Qt::SkipEmptyParts))
        add(folder);
    return folders;
}

QList<DeckInfo> SvgDeck::find(const QStringList& folders)
{
    QList<DeckInfo> found;
    for (const QString& folder : folders) {
        findKdeDecks(folder, found);
        findGnomeDecks(folder, found);
    }
    QList<DeckInfo> decks;
    QSet<QString> ids;
    for (const DeckInfo& deck : found)
        if (!ids.contains(deck.id)) {
            ids.insert(deck.id);
            decks.append(deck);
        }
    return decks;
}

DeckInfo SvgDeck::findById(const QString& id, const QStringList& folders)
{
    for (const DeckInfo& deck : find(folders))
        if (deck.id == id)
            return deck;
    return {};
}

QString SvgDeck::faceElement(int rankValue, int suitValue, DeckInfo::Layout layout)
{
    if (rankValue < 2 || rankValue > 14 || suitValue < 1 || suitValue > 4)
        return {};
    const QString rank = QLatin1String(Ranks[rankValue - 2]);
    const QString suit = QLatin1String(Suits[suitValue - 1]);
    return layout == DeckInfo::Layout::RankSuit ? rank + u'_' + suit : suit + u'_' + rank;
}

std::unique_ptr<SvgDeck> SvgDeck::load(const DeckInfo& info)
{
    if (info.file.isEmpty())
        return nullptr;
    const QByteArray svg = readSvgFile(info.file);
    if (svg.isEmpty())
        return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>();
    brokenLinks = false;
    previousHandler = qInstallMessageHandler(watchParsing);
    const bool loaded = renderer->load(svg) && renderer->isValid();
    qInstallMessageHandler(previousHandler);
    if (!loaded || brokenLinks)
        return nullptr;
    // A deck draws at least one card of its own; one without is no deck.
    bool anyFace = false;
    for (int suit = 1; suit <= 4 && !anyFace; ++suit)
        for (int rank = 2; rank <= 14 && !anyFace; ++rank)
            anyFace = renderer->elementExists(faceElement(rank, suit, info.layout));
    if (!anyFace)
        return nullptr;
    return std::unique_ptr<SvgDeck>(new SvgDeck(info, svg, std::move(renderer)));
}

namespace {
double countedMegapixels(QSize size)
{
    return std::max(0.1, static_cast<double>(size.width()) * size.height() / 1e6);
}
}  // namespace

// ------------------------------------------------------------------ Painter
// The deck's background: one thread with a renderer of its own (a renderer
// is not shared between threads), made at the first card it draws, taking
// cards in the order asked. What it draws goes back to the GUI thread
// through the deck's receiver; a deck that goes away first takes what was
// still on the way with it.

class SvgDeck::Painter {
public:
    struct Job {
        QString key;
        QString element;
        QSize size;
    };

    Painter(QByteArray svg, QObject* receiver, SvgDeck* deck)
        : svg_(std::move(svg)), receiver_(receiver), deck_(deck), thread_([this] { run(); })
    {
    }

    ~Painter()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            jobs_.clear();
        }
        wake_.notify_one();
        thread_.join();
    }

    // False when the card is already asked for.
    bool ask(Job job)
    {
        {
            std::lock_guard lock(mutex_);
            if (asked_.contains(job.key))
                return false;
            asked_.insert(job.key);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
        return true;
    }

    void done(const QString& key)
    {
        std::lock_guard lock(mutex_);
        asked_.remove(key);
    }

    int drawing() const
    {
        std::lock_guard lock(mutex_);
        return static_cast<int>(asked_.size());
    }

private:
    void run()
    {
        std::unique_ptr<QSvgRenderer> renderer;
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                if (stop_)
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            if (!renderer) {
                renderer = std::make_unique<QSvgRenderer>();
                renderer->load(svg_);
            }
            QElapsedTimer clock;
            clock.start();
            QImage image(job.size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                renderer->render(&painter, job.element, QRectF(QPointF(0, 0), QSizeF(job.size)));
            }
            const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            SvgDeck* deck = deck_;
            QMetaObject::invokeMethod(
                receiver_, [deck, job, image, ms] { deck->drawn(job.key, image, ms, job.size); },
                Qt::QueuedConnection);
        }
    }

    const QByteArray svg_;
    QObject* const receiver_;
    SvgDeck* const deck_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    QSet<QString> asked_;
    bool stop_ = false;
    std::thread thread_;
};

// ------------------------------------------------------------------ SvgDeck

SvgDeck::SvgDeck(DeckInfo info, QByteArray svg, std::unique_ptr<QSvgRenderer> renderer)
    : info_(std::move(info)), svg_(std::move(svg)), renderer_(std::move(renderer)), receiver_(std::make_unique<QObject>())
{
    const bool kde = info_.layout == DeckInfo::Layout::RankSuit;
    const QStringList jokers = kde ? QStringList{"red_joker", "black_joker", "joker"}
                                   : QStringList{"joker_red", "joker_black", "joker"};
    for (const QString& joker : jokers)
        if (renderer_->elementExists(joker)) {
            joker_ = joker;
            break;
        }
}

SvgDeck::~SvgDeck()
{
    // The background stops before the receiver goes: nothing it drew after
    // this reaches the deck.
    painter_.reset();
}

int SvgDeck::drawing() const { return painter_ ? painter_->drawing() : 0; }

QString SvgDeck::elementOf(const QString& pictureName) const
{
    if (pictureName.size() < 2)
        return {};
    // The wild deuces are shown in our own look, whatever the deck.
    if (pictureName.size() >= 3 && pictureName[2] == u'4')
        return {};
    const std::string letters = pictureName.left(2).toStdString();
    if (letters == "PP")
        return joker_;
    const CardValue value = cardValueOfName(letters);
    if (value.rank < 2 || value.rank > 14 || value.suit < 1 || value.suit > 4)
        return {};
    const QString element = faceElement(value.rank, value.suit, info_.layout);
    return renderer_->elementExists(element) ? element : QString();
}

bool SvgDeck::has(const QString& name) const { return !elementOf(name).isEmpty(); }

QPixmap SvgDeck::picture(const QString& name, QSize size) const
{
    const QString element = elementOf(name);
    return element.isEmpty() ? QPixmap() : draw(element, size);
}

QPixmap SvgDeck::back(QSize size) const
{
    return renderer_->elementExists(QStringLiteral("back")) ? draw(QStringLiteral("back"), size) : QPixmap();
}

QPixmap SvgDeck::draw(const QString& element, QSize size) const
{
    if (size.isEmpty() || size.width() > MaxSide || size.height() > MaxSide)
        return {};
    const QString key = element + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height());
    if (auto it = cache_.constFind(key); it != cache_.constEnd())
        return *it;
    // A deck known to be quick enough draws the card at once. One not yet
    // known learns its pace from the background's first cards.
    if (msPerMegapixel_ >= 0 && msPerMegapixel_ * countedMegapixels(size) <= FrameMs) {
        QPixmap pixmap = drawNow(element, size);
        keep(key, pixmap);
        return pixmap;
    }
    if (!painter_)
        painter_ = std::make_unique<Painter>(svg_, receiver_.get(), const_cast<SvgDeck*>(this));
    painter_->ask({key, element, size});
    return standIn(element, size);
}

// The card as it can be shown at once: the largest picture of it already
// drawn, scaled to the size asked; none when there is none yet (the table
// shows its own picture of the card meanwhile).
QPixmap SvgDeck::standIn(const QString& element, QSize size) const
{
    const QString prefix = element + u'@';
    QPixmap best;
    for (auto it = cache_.constBegin(); it != cache_.constEnd(); ++it)
        if (it.key().startsWith(prefix) && it.value().height() > best.height())
            best = it.value();
    if (best.isNull() || best.size() == size)
        return best;
    return best.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap SvgDeck::drawNow(const QString& element, QSize size) const
{
    QElapsedTimer clock;
    clock.start();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The card fills the table's card: the decks' cards are a little
        // narrower or wider than ours, never so much that it shows.
        renderer_->render(&painter, element, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    learn(static_cast<double>(clock.nsecsElapsed()) / 1e6, size);
    return QPixmap::fromImage(std::move(image));
}

void SvgDeck::keep(const QString& key, const QPixmap& pixmap) const
{
    if (cache_.size() >= CacheCards)
        cache_.clear();
    cache_.insert(key, pixmap);
}

// The cost of the latest card, per million pixels. Small cards count as a
// tenth of a million pixels at least (in the forecast too): their fixed
// cost would otherwise predict far too much for a large one.
void SvgDeck::learn(double ms, QSize size) const
{
    if (learning_)
        msPerMegapixel_ = ms / countedMegapixels(size);
}

void SvgDeck::drawn(const QString& key, const QImage& image, double ms, QSize size)
{
    if (painter_)
        painter_->done(key);
    learn(ms, size);
    keep(key, QPixmap::fromImage(image));
    // One repaint for a hand drawn quickly, one every tenth of a second
    // while a slow deck is at work.
    if (drawing() == 0 || !lastRepaint_.isValid() || lastRepaint_.elapsed() >= 100) {
        lastRepaint_.start();
        redrawn();
    }
}

}  // namespace core

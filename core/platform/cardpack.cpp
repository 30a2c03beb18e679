#include "core/platform/cardpack.h"

#include "core/platform/cardart.h"
#include "core/platform/svgdeck.h"
#include "core/rules/cardpacks.h"
#include "core/rules/cards.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLibrary>

#include <cstring>

#if defined(__ELF__)
#include <elf.h>
#endif

namespace core {

namespace {

using NameFunction = const char* (*)();

// The full path of pack `number` in `folder`, or nothing when it cannot be
// one: only an absolute folder is searched, so a bare or relative name never
// reaches the system's library search.
QString packPath(int number, const QString& folder)
{
    if (number < FirstPackNumber || number > LastPackNumber || folder.isEmpty() || QDir::isRelativePath(folder))
        return {};
    return QDir::cleanPath(QDir(folder).absoluteFilePath(QString::fromStdString(packFileName(number))));
}

}  // namespace

#if defined(__ELF__)
namespace {

#if defined(__x86_64__)
constexpr Elf64_Half OwnMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half OwnMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr Elf32_Half OwnMachine = EM_386;
#elif defined(__arm__)
constexpr Elf32_Half OwnMachine = EM_ARM;
#elif defined(__riscv)
constexpr Elf64_Half OwnMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr Elf64_Half OwnMachine = EM_PPC64;
#else
#error "the machine of this build is not known to the card-pack check"
#endif

#if UINTPTR_MAX > 0xffffffffu
using Ehdr = Elf64_Ehdr;
using Phdr = Elf64_Phdr;
using Shdr = Elf64_Shdr;
constexpr unsigned char OwnClass = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
using Phdr = Elf32_Phdr;
using Shdr = Elf32_Shdr;
constexpr unsigned char OwnClass = ELFCLASS32;
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char OwnByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char OwnByteOrder = ELFDATA2MSB;
#endif

// Whether [offset, offset + size) lies inside a file of `fileSize` bytes.
bool within(quint64 offset, quint64 size, quint64 fileSize)
{
    return offset <= fileSize && size <= fileSize - offset;
}

}  // namespace

// The system's loader maps the parts of a library straight from its file;
// a part that reaches past the end of the file kills the process with
// SIGBUS the first time it is touched. So the file is read first: a shared
// library of this machine's kind whose program headers, loaded segments and
// section headers all lie inside the file.
bool packFileIsWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const quint64 fileSize = static_cast<quint64>(file.size());
    Ehdr header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != static_cast<qint64>(sizeof header))
        return false;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != OwnClass ||
        header.e_ident[EI_DATA] != OwnByteOrder || header.e_ident[EI_VERSION] != EV_CURRENT ||
        header.e_type != ET_DYN || header.e_machine != OwnMachine || header.e_version != EV_CURRENT ||
        header.e_ehsize != sizeof(Ehdr))
        return false;
    if (header.e_phentsize != sizeof(Phdr) || header.e_phnum == 0 || header.e_phnum == PN_XNUM ||
        !within(header.e_phoff, quint64(header.e_phnum) * sizeof(Phdr), fileSize))
        return false;
    if (header.e_shnum != 0 &&
        (header.e_shentsize != sizeof(Shdr) || !within(header.e_shoff, quint64(header.e_shnum) * sizeof(Shdr), fileSize)))
        return false;
    if (!file.seek(static_cast<qint64>(header.e_phoff)))
        return false;
    const QByteArray table = file.read(static_cast<qint64>(header.e_phnum) * static_cast<qint64>(sizeof(Phdr)));
    if (table.size() != static_cast<qsizetype>(header.e_phnum * sizeof(Phdr)))
        return false;
    bool loads = false;
    bool dynamic = false;
    for (int i = 0; i < header.e_phnum; ++i) {
        Phdr segment{};
        std::memcpy(&segment, table.constData() + i * sizeof(Phdr), sizeof segment);
        if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC)
            continue;
        if (!within(segment.p_offset, segment.p_filesz, fileSize) || segment.p_filesz > segment.p_memsz)
            return false;
        loads = loads || segment.p_type == PT_LOAD;
        dynamic = dynamic || segment.p_type == PT_DYNAMIC;
    }
    return loads && dynamic;
}
#else
// Elsewhere the system's loader checks the file itself.
bool packFileIsWhole(const QString& path) { return QFileInfo(path).isFile(); }
#endif

// A loaded pack library. Qt shares one library among QLibrary objects of the
// same file but does not count a second load of it reliably (releasing one
// may unload it under the other), so every user of a pack file in this
// program shares one PackLibrary instead, and the file is unloaded once,
// when the last user lets go.
class PackLibrary {
public:
    QLibrary library;
    ~PackLibrary() { library.unload(); }
};

namespace {

// The pack libraries loaded now, by full path.
QHash<QString, std::weak_ptr<PackLibrary>>& loadedLibraries()
{
    static QHash<QString, std::weak_ptr<PackLibrary>> libraries;
    return libraries;
}

// The library at `path` (a regular file), shared with whoever holds it
// already; nothing when it does not load or its file is damaged.
std::shared_ptr<PackLibrary> openLibrary(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    auto& loaded = loadedLibraries();
    if (std::shared_ptr<PackLibrary> held = loaded.value(path).lock())
        return held;
    loaded.removeIf([](const auto& entry) { return entry.value().expired(); });
    if (!packFileIsWhole(path))
        return nullptr;
    auto opened = std::make_shared<PackLibrary>();
    opened->library.setFileName(path);
    if (!opened->library.load())
        return nullptr;
    loaded.insert(path, opened);
    return opened;
}

// The pack's name, at most MaxNameLength bytes of it; nothing when the
// export is missing or hands out no text.
std::optional<QString> readName(QLibrary& library)
{
    const auto namecard = reinterpret_cast<NameFunction>(library.resolve("namecard"));
    if (!namecard)
        return std::nullopt;
    const char* text = namecard();
    if (!text)
        return QString();
    const size_t length = strnlen(text, CardPack::MaxNameLength);
    return QString::fromLatin1(text, static_cast<qsizetype>(length));
}

}  // namespace

// ------------------------------------------------------------------ CardPack

CardPack::CardPack(int number) : number_(number) {}

CardPack::~CardPack() = default;

QString CardPack::filePath() const
{
    return library_->library.fileName();
}

std::unique_ptr<CardPack> CardPack::load(int number, const QString& folder)
{
    const QString path = packPath(number, folder);
    std::shared_ptr<PackLibrary> library = openLibrary(path);
    if (!library)
        return nullptr;
    std::unique_ptr<CardPack> pack(new CardPack(number));
    pack->library_ = std::move(library);
    if (const std::optional<QString> name = readName(pack->library_->library)) {
        pack->hasName_ = true;
        pack->displayName_ = *name;
    }
    pack->picture_ = reinterpret_cast<PictureFunction>(pack->library_->library.resolve("cardpicture"));
    return pack;
}

QImage CardPack::face(const QString& pictureName) const
{
    if (!picture_ || pictureName.isEmpty() || pictureName.size() > 8)
        return {};
    const QByteArray name = pictureName.toLatin1();
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    if (picture_(name.constData(), &data, &size) != 1)
        return {};
    return decodePackPicture(data, size);
}

QImage decodePackPicture(const unsigned char* data, unsigned long size)
{
    static constexpr unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!data || size < sizeof pngSignature || size > static_cast<unsigned long>(CardPack::MaxPictureBytes) ||
        std::memcmp(data, pngSignature, sizeof pngSignature) != 0)
        return {};
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    // The size from the header first: a picture too large is refused before
    // anything is decoded.
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty() || declared.width() > CardArt::MaxSide ||
        declared.height() > CardArt::MaxSide)
        return {};
    QImage image = reader.read();
    if (image.isNull() || image.size() != declared)
        return {};
    return image;
}

// ------------------------------------------------------------------ listing

QStringList listCardPacks(const QString& folder, const QString& shownText)
{
    QStringList names;
    for (int number = FirstPackNumber; number <= LastPackNumber; ++number) {
        const QString path = packPath(number, folder);
        // The pack in use is shared, not loaded again, and stays loaded.
        const std::shared_ptr<PackLibrary> library = openLibrary(path);
        if (!library)
            continue;
        const std::optional<QString> name = readName(library->library);
        if (!name || name->isEmpty() || *name == shownText || names.contains(*name))
            continue;
        names << *name;
    }
    return names;
}

std::unique_ptr<CardPack> openListedPack(const QString& listedName, const QString& folder)
{
    const std::optional<int> number = packNumberOf(listedName.toLatin1().toStdString());
    if (!number)
        return nullptr;
    std::unique_ptr<CardPack> pack = CardPack::load(*number, folder);
    if (!pack || pack->displayName() != listedName)
        return nullptr;
    return pack;
}

// -------------------------------------------------------------- PackPictures

PackPictures::PackPictures() : scaled_(32 * 1024) {}

PackPictures::~PackPictures() = default;

void PackPictures::setPack(std::unique_ptr<CardPack> pack)
{
    // The cached pictures go first: they belong to the pack being released.
    missing_.clear();
    scaled_.clear();
    deck_.reset();
    pack_ = std::move(pack);
}

void PackPictures::setDeck(std::unique_ptr<SvgDeck> deck)
{
    setPack(nullptr);
    deck_ = std::move(deck);
    if (deck_)
        deck_->setRedrawn([this] { redrawn(); });
}

bool PackPictures::isPackFace(const QString& name)
{
    if (name.size() != 3 || !(name.endsWith(QLatin1Char('0')) || name.endsWith(QLatin1Char('4'))))
        return false;
    return CardArt::knows(name);
}

QPixmap PackPictures::picture(const QString& name, QSize size) const
{
    if (deck_ && isPackFace(name)) {
        const QPixmap face = deck_->picture(name, size);
        return face.isNull() ? own_.picture(name, size) : face;
    }
    if (!pack_ || !isPackFace(name))
        return own_.picture(name, size);
    if (size.isEmpty() || size.width() > CardArt::MaxSide || size.height() > CardArt::MaxSide)
        return {};
    const QString key = QStringLiteral("%1|%2x%3").arg(name).arg(size.width()).arg(size.height());
    if (const QPixmap* cached = scaled_.object(key))
        return *cached;
    if (missing_.contains(name))
        return own_.picture(name, size);
    const QImage face = pack_->face(name);
    if (face.isNull()) {
        missing_.insert(name);
        return own_.picture(name, size);
    }
    const QImage fitted = face.size() == size ? face : face.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto* pixmap = new QPixmap(QPixmap::fromImage(fitted));
    const QPixmap result = *pixmap;
    scaled_.insert(key, pixmap, std::max<qsizetype>(1, fitted.sizeInBytes() / 1024));
    return result;
}

bool PackPictures::has(const QString& name) const
{
    return own_.has(name);
}

}  // namespace core

#include "platform/save/row_salvage.h"

#include <algorithm>
#include <bit>
#include <map>
#include <set>

#include "platform/save/page_bytes.h"
#include "platform/save/value_codec.h"

namespace platform {
namespace {

constexpr std::string_view kMagic("SQLite format 3\0", 16);
constexpr std::size_t kFileHeaderSize = 100;
constexpr std::uint32_t kUsualPageSize = 4096;

enum PageType : std::uint8_t { kIndexInterior = 0x02, kTableInterior = 0x05, kIndexLeaf = 0x0a, kTableLeaf = 0x0d };

/// The sizes a page may have.
constexpr std::uint32_t kLeastPageSize = 512;
constexpr std::uint32_t kMostPageSize = 65536;

/// The least of a page that is left for cells once the bytes kept for other uses are taken.
constexpr std::uint32_t kLeastUsableSize = 480;

/// How often one overflow page may be read. Each belongs to one row, but the cells of freed pages may still point at
/// pages that were given to other rows since, and a damaged file may point many cells at the same pages.
constexpr std::uint8_t kReadsOfAnOverflowPage = 8;

/// How many times over the bytes of one page may be added up into checksums, by its cells and then by the scan for
/// loose rows. A page's own rows take each byte once; a damaged or hostile one gives up what it holds past this.
constexpr std::uint32_t kChecksumsOfAPage = 4;

/// Reads forward through bytes, failing rather than running past their end.
class Reader {
public:
    Reader(std::string_view bytes, std::size_t at) : _bytes(bytes), _at(at) {}

    std::size_t At() const { return _at; }

    bool Skip(std::size_t count) {
        if (count > _bytes.size() - _at) return false;
        _at += count;
        return true;
    }

    /// Seven bits a byte, the first first, while the top bit is set; a ninth byte gives all eight.
    bool Varint(std::uint64_t& value) {
        value = 0;
        for (int index = 0; index < 8; ++index) {
            if (_at >= _bytes.size()) return false;
            const auto byte = static_cast<std::uint8_t>(_bytes[_at++]);
            value = value << 7 | (byte & 0x7f);
            if (!(byte & 0x80)) return true;
        }
        if (_at >= _bytes.size()) return false;
        value = value << 8 | static_cast<std::uint8_t>(_bytes[_at++]);
        return true;
    }

private:
    std::string_view _bytes;
    std::size_t _at;
};

/// The bytes of an integer of a record's serial type, or -1 for a type that is no integer.
int IntegerSize(std::uint64_t type) {
    constexpr int kSizes[] = {-1, 1, 2, 3, 4, 6, 8, -1, 0, 0};
    return type < std::size(kSizes) ? kSizes[type] : -1;
}

/// The bytes of a column of a record's serial type.
std::uint64_t ValueSize(std::uint64_t type) {
    if (type >= 12) return (type - 12) / 2;
    return type == 7 ? 8 : std::max(IntegerSize(type), 0);
}

std::int64_t ReadInteger(std::uint64_t type, std::string_view bytes) {
    if (type == 8 || type == 9) return static_cast<std::int64_t>(type - 8);
    std::uint64_t value = static_cast<std::uint8_t>(bytes[0]) & 0x80 ? ~std::uint64_t{0} : 0;
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<std::int64_t>(value);
}

/// Where the key, the value and the checksum of an entry lie in its record.
struct RowShape {
    std::uint64_t keyAt, keySize, valueSize, checksumType;
    int checksumSize;
};

/// Exactly three columns, of text that is not empty, a blob and an integer, that fill `payloadSize` exactly.
bool ReadRowShape(std::string_view local, std::uint64_t payloadSize, RowShape& shape) {
    Reader header(local, 0);
    std::uint64_t headerSize = 0, keyType = 0, valueType = 0;
    if (!header.Varint(headerSize) || !header.Varint(keyType) || !header.Varint(valueType) ||
        !header.Varint(shape.checksumType) || header.At() != headerSize) {
        return false;
    }
    shape.checksumSize = IntegerSize(shape.checksumType);
    if (keyType < 15 || keyType % 2 == 0 || valueType < 12 || valueType % 2 == 1 || shape.checksumSize < 0) {
        return false;
    }
    shape.keyAt = headerSize;
    shape.keySize = (keyType - 13) / 2;
    shape.valueSize = (valueType - 12) / 2;
    return shape.keySize <= payloadSize && shape.valueSize <= payloadSize &&
           headerSize + shape.keySize + shape.valueSize + shape.checksumSize == payloadSize;
}

class Salvager {
public:
    explicit Salvager(std::string_view file) : _file(file) {}

    Salvage Run() {
        const bool isHeaderSound = ReadLayout();
        _pageCount = static_cast<std::uint32_t>(
            std::min<std::uint64_t>((_file.size() + _pageSize - 1) / _pageSize, std::uint32_t{0xffffffff}));
        _isFree.assign(_pageCount + std::size_t{1}, false);
        _salvage.knowsStalePages = isHeaderSound && ReadFreelist();
        _isInTree.assign(_pageCount + std::size_t{1}, false);
        _isTreeWhole = ReadTree();
        _overflowReads.assign(_pageCount + std::size_t{1}, 0);
        _isSoundPage.assign(_pageCount + std::size_t{1}, false);
        _lastFollow.assign(_pageCount + std::size_t{1}, 0);
        _lastCell.assign(_pageSize, 0);

        for (const bool isStale : {false, true}) {
            // The first page holds the header and the list of tables, and never a row.
            for (std::uint32_t number = 2; number <= _pageCount; ++number) {
                if (IsStale(number) == isStale) ReadPage(number);
            }
        }
        for (std::uint32_t number = 2; number <= _pageCount; ++number) {
            if (!_isSoundPage[number]) ScanPage(number);
        }
        return std::move(_salvage);
    }

private:
    /// The page size, as the pages themselves show it, and the room left in each page. True when the header is sound,
    /// which it is not when it gives another size.
    bool ReadLayout() {
        const bool hasHeader = _file.size() >= kFileHeaderSize && _file.substr(0, kMagic.size()) == kMagic;
        const std::uint32_t field = hasHeader ? Big16(_file, 16) : 0;
        const std::uint32_t given = field == 1 ? kMostPageSize : field;
        const bool isGivenSize = std::has_single_bit(given) && given >= kLeastPageSize && given <= kMostPageSize;
        _pageSize = FindPageSize(isGivenSize ? given : 0);
        const std::uint32_t reserved = hasHeader ? static_cast<std::uint8_t>(_file[20]) : 0;
        _usableSize = _pageSize - (_pageSize - reserved >= kLeastUsableSize ? reserved : 0);
        if (_pageSize != given || _usableSize != _pageSize - reserved) return false;

        // The size in pages counts only when the header was written whole, as the two counters show.
        _databasePages = Big32(_file, 28);
        const std::uint32_t firstTrunk = Big32(_file, 32);
        const std::uint32_t freeCount = Big32(_file, 36);
        return Big32(_file, 24) == Big32(_file, 92) && _databasePages >= 1 && freeCount < _databasePages &&
               firstTrunk <= _databasePages && (firstTrunk == 0) == (freeCount == 0);
    }

    /// The size whose pages most often begin as a page of a tree begins, the first page apart, which is the same for
    /// all. A size twice the true one finds every other page of it, and a smaller one finds the pages' headers but
    /// their cells past its end. `given`, when it is not 0, goes before any other that finds as many, and else the
    /// smaller of two; with none found at all, it is the usual size.
    std::uint32_t FindPageSize(std::uint32_t given) const {
        std::uint32_t found = given ? given : kUsualPageSize;
        std::size_t most = given ? CountTreePages(given) : 0;
        for (std::uint32_t size = kLeastPageSize; size <= kMostPageSize; size *= 2) {
            if (const std::size_t count = size == given ? 0 : CountTreePages(size); count > most) {
                found = size;
                most = count;
            }
        }
        return found;
    }

    /// How many of the places where a page of `size` would begin, but the first, begin as a page of a tree does. Each
    /// reads no more than the page, so that all sizes together read the file a few times over at most.
    std::size_t CountTreePages(std::uint32_t size) const {
        std::size_t count = 0;
        for (std::size_t at = size; at < _file.size(); at += size) count += IsTreePage(_file.substr(at, size), size);
        return count;
    }

    /// A known type, a list of cells that ends before their content begins, which is within the page, every cell
    /// there, and the first free block after the list. `page` is less than `size` at the end of a cut file.
    static bool IsTreePage(std::string_view page, std::uint32_t size) {
        if (page.empty()) return false;
        const auto type = static_cast<std::uint8_t>(page[0]);
        const bool isInterior = type == kIndexInterior || type == kTableInterior;
        if (!isInterior && type != kIndexLeaf && type != kTableLeaf) return false;
        const std::size_t pointersAt = isInterior ? 12 : 8;
        if (page.size() < pointersAt || (isInterior && Big32(page, 8) == 0)) return false;
        const std::size_t cellCount = Big16(page, 3);
        const std::size_t contentAt = Big16(page, 5) ? Big16(page, 5) : 65536;
        const std::size_t pointersEnd = pointersAt + cellCount * 2;
        const std::size_t freeAt = Big16(page, 1);
        if (pointersEnd > contentAt || contentAt > size || pointersEnd > page.size() ||
            (freeAt != 0 && (freeAt < pointersEnd || freeAt + 4 > size))) {
            return false;
        }
        for (std::size_t index = 0; index < cellCount; ++index) {
            const std::size_t at = Big16(page, pointersAt + index * 2);
            if (at < contentAt || at >= size) return false;
        }
        return true;
    }

    /// Marks the free pages: trunk pages, each with the number of the next and a list of free leaf pages. False when
    /// the list is damaged, or partly gone with the end of the file.
    bool ReadFreelist() {
        const std::uint32_t freeCount = Big32(_file, 36);
        std::uint32_t found = 0;
        for (std::uint32_t trunk = Big32(_file, 32); trunk != 0;) {
            if (trunk > _databasePages || trunk > _pageCount || _isFree[trunk] || found == freeCount) return false;
            const std::string_view page = Usable(trunk);
            if (page.size() < 8) return false;
            _isFree[trunk] = true;
            ++found;
            const std::uint32_t leafCount = Big32(page, 4);
            if (leafCount > _usableSize / 4 - 2 || leafCount > freeCount - found || 8 + leafCount * 4 > page.size()) {
                return false;
            }
            for (std::uint32_t index = 0; index < leafCount; ++index) {
                const std::uint32_t leaf = Big32(page, 8 + index * 4);
                if (leaf == 0 || leaf > _databasePages) return false;
                if (leaf <= _pageCount) {
                    if (_isFree[leaf]) return false;
                    _isFree[leaf] = true;
                }
            }
            found += leafCount;
            trunk = Big32(page, 0);
        }
        return found == freeCount;
    }

    /// Marks the pages of the tree of entries, from its root as the list of tables gives it, or else where the game
    /// makes it. True when every page it reaches is sound, so that an index page it does not reach is out of use.
    bool ReadTree() {
        // The first table of a new file takes the page after the first, and a root page never moves.
        constexpr std::uint32_t kRootOfANewFile = 2;
        const std::uint32_t listed = RootOfEntries();
        const std::uint32_t root = listed ? listed : kRootOfANewFile;
        // Each page is marked as it is listed, so that one listed twice is found at once and none waits twice.
        if (root < 2 || root > _pageCount) return false;
        std::vector<std::uint32_t> next{root};
        _isInTree[root] = true;
        const auto list = [&](std::uint32_t child) {
            if (child < 2 || child > _pageCount || _isInTree[child]) return false;
            _isInTree[child] = true;
            next.push_back(child);
            return true;
        };
        while (!next.empty()) {
            const std::uint32_t number = next.back();
            next.pop_back();
            const std::string_view page = Usable(number);
            if (page.size() < 12 || (page[0] != kIndexInterior && page[0] != kIndexLeaf)) return false;
            if (page[0] == kIndexLeaf) continue;
            if (!list(Big32(page, 8))) return false;
            const std::size_t cellCount = Big16(page, 3);
            if (12 + cellCount * 2 > page.size()) return false;
            for (std::size_t index = 0; index < cellCount; ++index) {
                const std::uint32_t at = Big16(page, 12 + index * 2);
                if (at + 4 > page.size() || !list(Big32(page, at))) return false;
            }
        }
        return true;
    }

    /// Of the first page's table of tables, whose rows are of a type, a name, a table, a root page and a statement.
    std::uint32_t RootOfEntries() const {
        const std::string_view first = _file.substr(0, _usableSize);
        constexpr std::size_t kAt = kFileHeaderSize;
        if (first.size() < kAt + 8 || first[kAt] != kTableLeaf) return 0;
        const std::size_t cellCount = std::min<std::size_t>(Big16(first, kAt + 3), (first.size() - kAt - 8) / 2);
        for (std::size_t index = 0; index < cellCount; ++index) {
            Reader cell(first, Big16(first, kAt + 8 + index * 2));
            std::uint64_t payloadSize = 0, rowNumber = 0, headerSize = 0;
            if (!cell.Varint(payloadSize) || !cell.Varint(rowNumber)) continue;
            const std::size_t recordAt = cell.At();
            std::uint64_t types[4] = {};
            bool isRead = cell.Varint(headerSize) && headerSize <= first.size();
            for (std::uint64_t& type : types) isRead = isRead && cell.Varint(type) && ValueSize(type) <= first.size();
            if (!isRead || types[1] < 13 || types[1] % 2 == 0 || IntegerSize(types[3]) <= 0) continue;
            const std::uint64_t nameAt = recordAt + headerSize + ValueSize(types[0]);
            const std::uint64_t rootAt = nameAt + ValueSize(types[1]) + ValueSize(types[2]);
            if (rootAt + ValueSize(types[3]) > first.size()) continue;
            if (first.substr(nameAt, ValueSize(types[1])) == "entries") {
                return static_cast<std::uint32_t>(ReadInteger(types[3], first.substr(rootAt, ValueSize(types[3]))));
            }
        }
        return 0;
    }

    /// A page that the free list gives, that lies past the end of the database, or that is out of the tree of entries
    /// when all of that could be read: no row of the entries lies in any other page, whatever the page now seems to be,
    /// as a page of the free list keeps what it held before.
    bool IsStale(std::uint32_t number) const {
        return (_salvage.knowsStalePages && (number > _databasePages || _isFree[number])) ||
               (_isTreeWhole && !_isInTree[number]);
    }

    /// What the file holds of the page, which is less than a page at the end of a cut file, without the bytes that
    /// each page keeps for other uses.
    std::string_view Usable(std::uint32_t number) const {
        const std::uint64_t at = std::uint64_t{number - 1} * _pageSize;
        return at < _file.size() ? _file.substr(at, _usableSize) : std::string_view();
    }

    void ReadPage(std::uint32_t number) {
        const std::string_view page = Usable(number);
        if (page.size() < 8) return;
        const auto type = static_cast<std::uint8_t>(page[0]);
        if (type != kIndexInterior && type != kIndexLeaf && type != kTableLeaf) return;

        // The header, then an array of the offsets of the cells within the page.
        const std::size_t pointersAt = type == kIndexInterior ? 12 : 8;
        if (page.size() < pointersAt) return;
        const std::size_t listed = Big16(page, 3);
        const std::size_t cellCount = std::min<std::size_t>(listed, (page.size() - pointersAt) / 2);
        const std::size_t contentAt = Big16(page, 5) ? Big16(page, 5) : 65536;
        bool isSound = cellCount == listed && pointersAt + cellCount * 2 <= contentAt && contentAt <= page.size();
        std::uint64_t checksummed = 0;
        ++_pageVisit;
        for (std::size_t index = 0; index < cellCount && !IsFull(); ++index) {
            const std::uint32_t at = Big16(page, pointersAt + index * 2);
            if (at < pointersAt || at >= page.size() || _lastCell[at] == _pageVisit) {
                isSound = false;
                continue;
            }
            _lastCell[at] = _pageVisit;
            isSound = isSound && at >= contentAt;
            if (type == kTableLeaf) {
                ReadSealCell(page, at);
            } else if (checksummed <= std::uint64_t{kChecksumsOfAPage} * _usableSize) {
                isSound = ReadRowCell(number, page, at, type == kIndexInterior, checksummed) && isSound;
            }
        }
        // Its rows are all in its cells, and what lies between them are old copies.
        _isSoundPage[number] = isSound;
    }

    /// Of a record in an index, how much lies in its cell; the rest goes to a chain of overflow pages, all filled but
    /// perhaps the last.
    std::uint64_t LocalSize(std::uint64_t payloadSize) const {
        const std::uint64_t most = MostLocal();
        if (payloadSize <= most) return payloadSize;
        const std::uint64_t least = (_usableSize - 12) * 32 / 255 - 23;
        const std::uint64_t local = least + (payloadSize - least) % (_usableSize - 4);
        return local <= most ? local : least;
    }

    /// An entry: in an interior page, after the number of a child page, a record of key, value and checksum. False
    /// when the cell cannot be one, or lies over another's bytes.
    bool ReadRowCell(std::uint32_t number, std::string_view page, std::size_t at, bool isInterior,
                     std::uint64_t& checksummed) {
        Reader cell(page, at);
        std::uint64_t payloadSize = 0;
        if ((isInterior && !cell.Skip(4)) || !cell.Varint(payloadSize)) return false;
        const std::uint64_t localSize = LocalSize(payloadSize);
        const std::uint64_t overflowSize = payloadSize - localSize;
        const std::uint64_t overflowPages = overflowSize / (_usableSize - 4) + (overflowSize % (_usableSize - 4) != 0);
        if (overflowPages > _pageCount || localSize + (overflowSize ? 4 : 0) > page.size() - cell.At()) return false;

        const std::string_view local = page.substr(cell.At(), localSize);
        RowShape shape{};
        const std::size_t pageAt = PageStart(number);
        const std::size_t end = cell.At() + localSize + (overflowSize ? 4 : 0);
        if (!ReadRowShape(local, payloadSize, shape) || IsTaken(pageAt + at, pageAt + end)) return false;

        std::string joined;
        std::string_view record = local;
        std::vector<std::pair<std::size_t, std::size_t>> chain;
        if (overflowSize) {
            joined.append(local);
            if (!Follow(Big32(page, cell.At() + localSize), overflowSize, joined, chain)) return true;
            record = joined;
        }
        checksummed += localSize;
        if (!IsSound(record, shape)) return true;
        Take(pageAt + at, pageAt + end);
        for (const auto& [from, to] : chain) Take(from, to);
        Keep(record, shape, number, false);
        return true;
    }

    /// Records of rows that lie whole in a page whose header or list of cells is damaged, wherever they start, but in
    /// the bytes of rows already found.
    void ScanPage(std::uint32_t number) {
        const std::string_view page = Usable(number);
        const std::size_t pageAt = PageStart(number);
        const std::uint64_t most = MostLocal();
        std::uint64_t checksummed = 0;
        // A record's header is its own size, one or two bytes for each of the key and the value, and one for the
        // checksum.
        constexpr std::uint8_t kLeastHeader = 4;
        constexpr std::uint8_t kMostHeader = 6;
        auto taken = _taken.upper_bound(pageAt);
        if (taken != _taken.begin()) --taken;
        for (std::size_t at = 0; at + kLeastHeader < page.size() && !IsFull(); ++at) {
            while (taken != _taken.end() && taken->second <= pageAt + at) ++taken;
            if (taken != _taken.end() && taken->first <= pageAt + at) {
                at = taken->second - pageAt - 1;
                continue;
            }
            const auto headerSize = static_cast<std::uint8_t>(page[at]);
            if (headerSize < kLeastHeader || headerSize > kMostHeader) continue;
            Reader header(page, at + 1);
            std::uint64_t keyType = 0, valueType = 0, checksumType = 0;
            if (!header.Varint(keyType) || !header.Varint(valueType) || !header.Varint(checksumType) || keyType < 15 ||
                valueType < 12 || IntegerSize(checksumType) < 0) {
                continue;
            }
            const std::uint64_t payloadSize =
                headerSize + (keyType - 13) / 2 + (valueType - 12) / 2 + IntegerSize(checksumType);
            if (payloadSize > most || payloadSize > page.size() - at) continue;
            const std::string_view record = page.substr(at, payloadSize);
            RowShape shape{};
            if (!ReadRowShape(record, payloadSize, shape) || IsTaken(pageAt + at, pageAt + at + payloadSize)) continue;
            if ((checksummed += payloadSize) > std::uint64_t{kChecksumsOfAPage} * _usableSize) return;
            if (!IsSound(record, shape)) continue;
            taken = Take(pageAt + at, pageAt + at + payloadSize);
            Keep(record, shape, number, true);
        }
    }

    /// Whether the checksum of a record holds.
    static bool IsSound(std::string_view record, const RowShape& shape) {
        const std::string_view key = record.substr(shape.keyAt, shape.keySize);
        const std::string_view value = record.substr(shape.keyAt + shape.keySize, shape.valueSize);
        return Checksum(key, value) == Stored(record, shape);
    }

    static std::int64_t Stored(std::string_view record, const RowShape& shape) {
        return ReadInteger(shape.checksumType, record.substr(shape.keyAt + shape.keySize + shape.valueSize));
    }

    /// Once it holds more rows than any save, the file is read no further.
    bool IsFull() const { return _salvage.rows.size() >= kMostRows; }

    void Keep(std::string_view record, const RowShape& shape, std::uint32_t number, bool isLoose) {
        _salvage.rows.push_back({std::string(record.substr(shape.keyAt, shape.keySize)),
                                 std::string(record.substr(shape.keyAt + shape.keySize, shape.valueSize)),
                                 Stored(record, shape), number, IsStale(number), isLoose});
    }

    std::size_t PageStart(std::uint32_t number) const { return std::size_t{number - 1} * _pageSize; }

    /// Whether any of the bytes from `from` to `to` in the file belong to a row already found.
    bool IsTaken(std::size_t from, std::size_t to) const {
        auto after = _taken.lower_bound(to);
        return after != _taken.begin() && (--after)->second > from;
    }

    std::map<std::size_t, std::size_t>::iterator Take(std::size_t from, std::size_t to) {
        return _taken.emplace(from, to).first;
    }

    /// The most of a record that lies in its cell.
    std::uint64_t MostLocal() const { return (_usableSize - 12) * 64 / 255 - 23; }

    /// Appends `size` bytes from the chain of overflow pages that begins at `first`, and where they lie to `chain`:
    /// each gives the number of the next and then its share. A chain that loops, or runs into another row's bytes,
    /// fails.
    bool Follow(std::uint32_t first, std::uint64_t size, std::string& joined,
                std::vector<std::pair<std::size_t, std::size_t>>& chain) {
        ++_follow;
        for (std::uint32_t number = first; size > 0;) {
            if (number == 0 || number > _pageCount || _overflowReads[number] == kReadsOfAnOverflowPage ||
                _lastFollow[number] == _follow) {
                return false;
            }
            ++_overflowReads[number];
            _lastFollow[number] = _follow;
            const std::string_view page = Usable(number);
            const std::size_t share = std::min<std::uint64_t>(size, _usableSize - 4);
            const std::size_t at = PageStart(number);
            if (page.size() < 4 + share || IsTaken(at, at + 4 + share)) return false;
            if (!chain.empty() && chain.back().second == at) {
                chain.back().second = at + 4 + share;
            } else {
                chain.emplace_back(at, at + 4 + share);
            }
            joined.append(page.substr(4, share));
            size -= share;
            number = Big32(page, 0);
        }
        return true;
    }

    /// A row of a table: its size, its number, and a record. The seal's are one integer: the total of the checksums,
    /// and then the number of rows.
    void ReadSealCell(std::string_view page, std::size_t at) {
        Reader cell(page, at);
        std::uint64_t payloadSize = 0, rowNumber = 0;
        if (!cell.Varint(payloadSize) || !cell.Varint(rowNumber) || payloadSize < 2 || payloadSize > 10 ||
            payloadSize > page.size() - cell.At()) {
            return;
        }
        const std::string_view record = page.substr(cell.At(), payloadSize);
        const auto type = static_cast<std::uint8_t>(record[1]);
        if (record[0] != 2 || IntegerSize(type) != static_cast<int>(payloadSize) - 2) return;
        constexpr std::uint64_t kCountRow = 2;
        const bool isCount = rowNumber == kCountRow;
        std::vector<std::int64_t>& values = isCount ? _salvage.rowCounts : _salvage.sealTotals;
        const std::int64_t value = ReadInteger(type, record.substr(2));
        if (values.size() < kMostSeals && _sealsFound.emplace(isCount, value).second) values.push_back(value);
    }

    std::string_view _file;
    std::uint32_t _pageSize = kUsualPageSize;
    std::uint32_t _usableSize = kUsualPageSize;
    std::uint32_t _databasePages = 0;
    std::uint32_t _pageCount = 0;
    std::vector<bool> _isFree;
    std::vector<bool> _isInTree;
    bool _isTreeWhole = false;

    std::vector<std::uint8_t> _overflowReads;
    std::vector<std::uint32_t> _lastFollow;  ///< The last chain that read each page.
    std::uint32_t _follow = 0;
    std::vector<bool> _isSoundPage;        ///< Its header and list of cells are whole.
    std::vector<std::uint32_t> _lastCell;  ///< The last visit of a page that read a cell at each offset.
    std::uint32_t _pageVisit = 0;
    std::map<std::size_t, std::size_t> _taken;            ///< The bytes of rows found, from where to where in the file.
    std::set<std::pair<bool, std::int64_t>> _sealsFound;  ///< Whether a count, and the value.

    Salvage _salvage;
};

}  // namespace

Salvage SalvageRows(std::string_view fileBytes) { return Salvager(fileBytes).Run(); }

}  // namespace platform

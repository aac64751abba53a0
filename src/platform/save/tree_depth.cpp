#include "platform/save/tree_depth.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/save/page_bytes.h"
#include "platform/save/save_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The most pages on a path down a tree that SQLite reads: its cursors refuse a deeper one, and a tree of the game's
/// own is a few pages deep.
constexpr std::size_t kMostLevels = 20;

/// A file read by its bytes, as zeros past its end.
class RawFile {
public:
    explicit RawFile(const fs::path& path) : _path(path), _descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~RawFile() {
        if (_descriptor >= 0) close(_descriptor);
    }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    bool IsOpen() const { return _descriptor >= 0; }

    std::string Read(std::uint64_t at, std::size_t size) const {
        std::string bytes(size, '\0');
        for (std::size_t read = 0; read < size;) {
            const ssize_t got = pread(_descriptor, bytes.data() + read, size - read, static_cast<off_t>(at + read));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) throw std::runtime_error(fmt::format("{} cannot be read", _path.string()));
            if (got == 0) break;
            read += static_cast<std::size_t>(got);
        }
        return bytes;
    }

private:
    fs::path _path;
    int _descriptor;
};

}  // namespace

bool IsShallow(const fs::path& path, std::size_t pageSize, std::uint32_t pageCount,
               const std::vector<std::uint32_t>& roots) {
    const RawFile file(path);
    if (!file.IsOpen()) throw std::runtime_error(fmt::format("{} cannot be read to walk its trees", path.string()));
    // Each frame of the log: a header of 24 bytes that begins with the page's number, then the page. A log larger
    // than the game's own was set aside before the file was opened.
    const RawFile log(fs::path(path) += "-wal");
    std::unordered_multimap<std::uint32_t, std::uint64_t> inLog;
    std::size_t logPageSize = 0;
    if (std::error_code missing; log.IsOpen()) {
        const std::uint64_t logSize = fs::file_size(fs::path(path) += "-wal", missing);
        logPageSize = Big32(log.Read(0, 32), 8);
        if (!missing && logPageSize >= 512 && logPageSize <= 65536) {
            for (std::uint64_t at = 32; at + 24 + logPageSize <= logSize; at += 24 + logPageSize) {
                inLog.emplace(Big32(log.Read(at, 4), 0), at + 24);
            }
        }
    }
    /// The pages that a page may lead to, none if it is not an interior page.
    const auto childrenOf = [&](std::uint32_t number) {
        std::vector<std::uint32_t> children;
        const auto take = [&](std::string page) {
            page.resize(pageSize, '\0');
            const std::size_t header = number == 1 ? 100 : 0;
            if (page[header] != 0x02 && page[header] != 0x05) return;
            children.push_back(Big32(page, header + 8));
            const std::uint32_t cells = Big16(page, header + 3);
            for (std::size_t index = 0; index < cells && header + 12 + 2 * index + 2 <= pageSize; ++index) {
                if (const std::uint32_t cell = Big16(page, header + 12 + 2 * index); cell + 4 <= pageSize) {
                    children.push_back(Big32(page, cell));
                }
            }
        };
        take(file.Read(std::uint64_t{number - 1} * pageSize, pageSize));
        for (auto [copy, end] = inLog.equal_range(number); copy != end; ++copy) {
            take(log.Read(copy->second, std::min(pageSize, logPageSize)));
        }
        return children;
    };

    // Of each page reached, the most pages on a path down from it, or none while it is on the path being walked.
    constexpr std::uint8_t kOnPath = 0;
    std::unordered_map<std::uint32_t, std::uint8_t> levels;
    const std::size_t mostPages = kMostSaveBytes / pageSize;
    struct Step {
        std::uint32_t page;
        std::vector<std::uint32_t> children;
        std::size_t next = 0;
        std::uint8_t levels = 1;
    };
    std::vector<Step> walked;
    std::vector<std::uint32_t> all{1};
    all.insert(all.end(), roots.begin(), roots.end());
    for (const std::uint32_t root : all) {
        if (root == 0 || root > pageCount || levels.contains(root)) continue;
        levels[root] = kOnPath;
        walked.push_back({root, childrenOf(root)});
        while (!walked.empty()) {
            Step& step = walked.back();
            if (step.next == step.children.size()) {
                levels[step.page] = step.levels;
                const std::uint8_t below = step.levels;
                walked.pop_back();
                if (!walked.empty()) walked.back().levels = std::max<std::uint8_t>(walked.back().levels, below + 1);
                continue;
            }
            const std::uint32_t child = step.children[step.next++];
            if (child == 0 || child > pageCount) continue;
            if (const auto found = levels.find(child); found != levels.end()) {
                // A page that leads back to itself, or a path longer than SQLite reads.
                if (found->second == kOnPath || walked.size() + found->second > kMostLevels) return false;
                step.levels = std::max<std::uint8_t>(step.levels, found->second + 1);
                continue;
            }
            if (walked.size() == kMostLevels || levels.size() >= mostPages) return false;
            levels[child] = kOnPath;
            walked.push_back({child, childrenOf(child)});
        }
    }
    return true;
}

}  // namespace platform

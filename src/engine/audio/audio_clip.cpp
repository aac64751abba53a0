/*
 * Checks that the bytes are a complete Ogg stream, then opens them with vorbisfile just long
 * enough to learn title and length. The clip keeps the encoded bytes; no sound is decoded to
 * samples for it here.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

/// Every page carries a checksum, so damage is found without decoding anything.
bool HasWholePages(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, std::ssize(bytes)));
    ogg_sync_wrote(&sync, std::ssize(bytes));

    long checkedBytes = 0;
    bool hasEnded = false;
    ogg_page page;
    // ogg_sync_pageseek returns the size of a page that starts right here with a correct checksum,
    // and zero or less otherwise, so the first gap or damage ends the loop. `hasEnded` keeps the
    // flag of the last page seen.
    for (long size; (size = ogg_sync_pageseek(&sync, &page)) > 0; checkedBytes += size) hasEnded = ogg_page_eos(&page);
    ogg_sync_clear(&sync);
    // If 10000 bytes end in a page cut off after byte 9000, the count stops at 9000 and the stream
    // is refused. Empty input fails because no page has set `hasEnded`.
    return hasEnded && checkedBytes == std::ssize(bytes);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromOgg(std::string bytes, std::string name) {
    if (!HasWholePages(bytes)) throw std::runtime_error("not a whole Ogg stream");

    // The stream reads `bytes` in place, so they may be moved away only after the last read.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(fmemopen(bytes.data(), bytes.size(), "rb"),
                                                                 std::fclose);
    // There is no close function, so ov_clear leaves the stream open and the unique_ptr closes it.
    const ov_callbacks callbacks{
        .read_func = [](void* to, std::size_t size, std::size_t count,
                        void* from) { return std::fread(to, size, count, static_cast<std::FILE*>(from)); },
        .seek_func = [](void* from, ogg_int64_t offset,
                        int whence) { return std::fseek(static_cast<std::FILE*>(from), offset, whence); },
        .tell_func = [](void* from) { return std::ftell(static_cast<std::FILE*>(from)); }};
    OggVorbis_File file;
    if (!stream || ov_open_callbacks(stream.get(), &file, nullptr, 0, callbacks) != 0) {
        throw std::runtime_error("not Vorbis sound");
    }

    std::shared_ptr<AudioClip> clip(new AudioClip);
    const char* title = vorbis_comment_query(ov_comment(&file, -1), "TITLE", 0);
    // A given name wins over the title. The title belongs to `file`, so it must be copied before
    // ov_clear.
    clip->_name = name.empty() && title ? title : std::move(name);
    clip->_lengthSec = static_cast<float>(ov_time_total(&file, -1));
    ov_clear(&file);

    if (clip->_name.empty()) throw std::runtime_error("the sound has no title");
    // This also catches a failed ov_time_total, which returns a negative number.
    if (clip->_lengthSec <= 0) throw std::runtime_error("the sound is empty");
    clip->_bytes = std::move(bytes);
    return clip;
}

}  // namespace engine

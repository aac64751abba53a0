/*
 * Encodes sound as Ogg Vorbis in memory. Samples go in by chunks, the Vorbis encoder turns them
 * into packets, and the Ogg stream gathers packets into pages. Headers must come first and the end
 * mark last, so the constructor writes the former and `Finish`, called once, the latter.
 */
#include "audio/ogg.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace art::audio {
namespace {

constexpr float kQuality = 0.4f;
// Fixed rather than random, as it is written into every page and would change the bytes.
constexpr int kStreamSerial = 1;
constexpr std::size_t kChunkSamples = 4096;

class Encoder {
public:
    Encoder(std::size_t channelCount, const std::string& title) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, static_cast<long>(channelCount), kSampleRateHz, kQuality) != 0) {
            throw std::runtime_error("Vorbis cannot encode this kind of sound");
        }
        vorbis_analysis_init(&_analysis, &_info);
        vorbis_block_init(&_analysis, &_block);
        ogg_stream_init(&_stream, kStreamSerial);
        WriteHeaders(title);
    }

    // Clears in the reverse order of setting up, since the block refers to the analysis state and
    // that to the info.
    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_analysis);
        vorbis_info_clear(&_info);
    }

    // The library's structs hold pointers to one another and to memory they own, so a copy would
    // be cleared twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void Write(std::span<const Signal> channels, std::size_t start, std::size_t count) {
        // The library lends one array per channel, and they are filled in order.
        float** buffer = vorbis_analysis_buffer(&_analysis, static_cast<int>(count));
        for (const Signal& channel : channels) std::copy_n(channel.samples.begin() + start, count, *buffer++);
        Encode(count);
    }

    std::vector<std::uint8_t> Finish() {
        Encode(0);
        FlushPages();
        return std::move(_bytes);
    }

private:
    void WriteHeaders(const std::string& title) {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        // Ends the page here, as Vorbis wants its audio to start on a fresh one.
        FlushPages();
    }

    /// A count of 0 ends the stream.
    void Encode(std::size_t count) {
        vorbis_analysis_wrote(&_analysis, static_cast<int>(count));
        // A chunk may complete no block or several. Each packet points into the block's memory, so
        // it is handed over before the next block is taken.
        while (vorbis_analysis_blockout(&_analysis, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
        }
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _bytes.insert(_bytes.end(), page.header, page.header + page.header_len);
            _bytes.insert(_bytes.end(), page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _analysis;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace

std::vector<std::uint8_t> EncodeOgg(std::span<const Signal> channels, const std::string& title) {
    Encoder encoder(channels.size(), title);
    const std::size_t length = channels.front().Size();
    for (std::size_t start = 0; start < length; start += kChunkSamples) {
        // 10000 samples go as 4096, 4096 and 1808. The count is never 0 here, which would end the
        // stream early.
        encoder.Write(channels, start, std::min(kChunkSamples, length - start));
    }
    return encoder.Finish();
}

}  // namespace art::audio

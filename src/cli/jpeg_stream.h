#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>

#include "cli/files.h"
#include "zelvo/picture.h"

namespace zelvo::cli {

/// Writes a JPEG file on a thread of its own from bands of rows that another thread is still reading, so that coding
/// overlaps reading and only a few bands are held at any time. Written beside its name and renamed, as any picture.
class JpegStream {
public:
    JpegStream(Path path, std::vector<std::uint8_t> iccProfile, int quality);
    JpegStream(const JpegStream&) = delete;
    JpegStream& operator=(const JpegStream&) = delete;
    /// Without `finish`, the file is given up and what was there stays.
    ~JpegStream();

    /// The next band, top first. Waits while the writer is behind; throws its Error if it has failed.
    void add(PictureBand band);
    /// After the last band: waits until the file is in place. Throws Error if it could not be written.
    void finish();

private:
    void write(const Path& path, const std::vector<std::uint8_t>& iccProfile, int quality);
    /// The next band's rows, or nothing after the last one. Throws if the reading was given up.
    std::optional<PictureBand> next();
    void end(bool complete);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PictureBand> bands_;
    bool ended_ = false;
    bool complete_ = false;
    bool writerStopped_ = false;
    std::future<void> writing_;
};

}  // namespace zelvo::cli

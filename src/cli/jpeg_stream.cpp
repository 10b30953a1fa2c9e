/*
 * Passes bands of rows from the thread that reads a picture to a task that codes them, through a
 * short queue guarded by one mutex and one condition variable. `add` fills the queue and `next`,
 * called from `write` on the task, drains it. The stream ends once, by `finish` or by the
 * destructor, and whichever comes first decides whether the file is completed.
 */
#include "cli/jpeg_stream.h"

#include "cli/codecs.h"
#include "zelvo/error.h"

namespace zelvo::cli {
namespace {

/// Coding is slower than reading, so more would only stand in memory.
constexpr std::size_t maxBandsHeld = 2;

}  // namespace

JpegStream::JpegStream(Path path, std::vector<std::uint8_t> iccProfile, int quality) {
    // Started in the body, when the mutex, queue and flags already exist, since the task uses them
    // through `this` at once.
    writing_ = std::async(std::launch::async, [this, path = std::move(path), icc = std::move(iccProfile), quality] {
        try {
            write(path, icc, quality);
        } catch (...) {
            const std::scoped_lock lock(mutex_);
            writerStopped_ = true;
            changed_.notify_all();
            throw;
        }
    });
}

JpegStream::~JpegStream() {
    end(false);
    if (writing_.valid()) writing_.wait();
}

void JpegStream::add(PictureBand band) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return bands_.size() < maxBandsHeld || writerStopped_; });
    if (writerStopped_) {
        lock.unlock();
        writing_.get();
        throw Error("the picture's writer stopped early");
    }
    bands_.push_back(std::move(band));
    changed_.notify_all();
}

void JpegStream::finish() {
    end(true);
    writing_.get();
}

void JpegStream::end(bool complete) {
    const std::scoped_lock lock(mutex_);
    // The first call wins, so the destructor's `end(false)` changes nothing after `finish`.
    if (ended_) return;
    ended_ = true;
    complete_ = complete;
    changed_.notify_all();
}

std::optional<PictureBand> JpegStream::next() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !bands_.empty() || ended_; });
    // Tested before the queue, so a picture that was given up fails even with bands left, while a
    // complete one still hands them out.
    if (ended_ && !complete_) throw Error("the picture was not read to its end");
    if (bands_.empty()) return std::nullopt;
    PictureBand band = std::move(bands_.front());
    bands_.pop_front();
    changed_.notify_all();
    return band;
}

void JpegStream::write(const Path& path, const std::vector<std::uint8_t>& iccProfile, int quality) {
    writeFile(path, [&](std::FILE* output) {
        std::optional<PictureBand> band = next();
        if (!band) throw Error("there is no picture to write");
        JpegWriter writer(output, band->rows.width, band->pictureHeight, iccProfile, quality);
        for (; band; band = next()) writer.write(band->rows.rgba);
        writer.finish();
    });
}

}  // namespace zelvo::cli

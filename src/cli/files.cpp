/*
 * Reads files whole, and writes them through a callback that gets an open FILE. Normally the
 * callback fills a draft in the destination's folder, which is closed and then renamed over the
 * destination. The inner functions throw the bare reason, and readFile and writeFile add the
 * file's name to it.
 */
#include "cli/files.h"

#include <array>
#include <cerrno>
#include <memory>
#include <random>
#include <system_error>

#include "zelvo/error.h"

namespace zelvo::cli {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t maxFileBytes = std::size_t(1) << 30U;

struct Close {
    // Drops the result of fclose, which is why writeAndClose releases the file and closes it
    // itself.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Close>;

std::string lastError() {
    return std::generic_category().message(errno);
}

void writeAndClose(File file, const std::function<void(std::FILE*)>& write) {
    try {
        write(file.get());
    } catch (const Error&) {
        // The system's reason, such as a full disk, says more than an encoder's.
        if (std::ferror(file.get()) == 0) throw;
    }
    // Buffered data may reach the disk only at fclose, so a full disk can first show there. The
    // release keeps the file from being closed twice.
    if (std::ferror(file.get()) != 0 || std::fclose(file.release()) != 0) throw Error(lastError());
}

File create(const Path& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode));
    if (!file) throw Error(lastError());
    return file;
}

void replace(const Path& path, const std::function<void(std::FILE*)>& write) {
    std::error_code ignored;
    const fs::file_status old = fs::status(path, ignored);
    // Renaming over a device or a pipe would destroy it.
    if (fs::is_other(old)) return writeAndClose(create(path, "wb"), write);

    // Follows a symbolic link, so that its target is replaced and the link stays.
    const Path destination = fs::exists(old) ? fs::canonical(path) : path;
    // The draft shares the destination's folder because a rename cannot cross file systems.
    const Path draft = destination.parent_path() / (".zelvo-" + std::to_string(std::random_device()()));
    // The "x" makes this fail if the name is taken. It stands before the try, so the cleanup
    // cannot remove a file that was not created here.
    File file = create(draft, "wbx");
    try {
        // A replaced file passes its permissions on to the draft, and a failure to do so is
        // ignored.
        if (fs::is_regular_file(old)) fs::permissions(draft, old.permissions(), ignored);
        writeAndClose(std::move(file), write);
        fs::rename(draft, destination);
    } catch (...) {
        fs::remove(draft, ignored);
        throw;
    }
}

}  // namespace

std::vector<std::uint8_t> readFile(const Path& path) {
    const auto failure = [&](const std::string& reason) {
        return Error("cannot read " + path.string() + ": " + reason);
    };
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) throw failure(lastError());

    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 1U << 16U> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        // Exactly 1 GiB still passes, and one byte more is refused.
        if (bytes.size() + count > maxFileBytes) throw failure("it is larger than 1 GiB");
        bytes.insert(bytes.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
    }
    // A count of zero ends the loop at the end of the file and on an error alike, and this tells
    // them apart.
    if (std::ferror(file.get()) != 0) throw failure(lastError());
    return bytes;
}

std::string readTextFile(const Path& path) {
    const std::vector<std::uint8_t> bytes = readFile(path);
    return {bytes.begin(), bytes.end()};
}

void writeFile(const Path& path, const std::function<void(std::FILE*)>& write) {
    const auto failure = [&](const std::string& reason) {
        return Error("cannot write " + path.string() + ": " + reason + "; check the folder and its free space");
    };
    try {
        replace(path, write);
    } catch (const fs::filesystem_error& error) {
        throw failure(error.code().message());
    } catch (const Error& error) {
        throw failure(error.what());
    }
}

void writeTextFile(const Path& path, const std::string& text) {
    // A short write needs no check here, since writeAndClose looks at the stream's error flag.
    writeFile(path, [&](std::FILE* file) { std::fwrite(text.data(), 1, text.size(), file); });
}

}  // namespace zelvo::cli

/*
 * Replaces files through a synced temporary that is renamed over the target, and reads files whole
 * into a string. Both directions work on raw descriptors owned by Descriptor, so an exception from
 * fail still closes them. In write the order matters: write, sync, close, rename, then sync the
 * folder.
 */
#include "platform/base/AtomicFile.h"

#include "platform/base/Bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace platform::AtomicFile {

namespace {

[[noreturn]] void fail(const std::filesystem::path& file, std::string_view doing, int error) {
    throw FileError("Couldn't " + std::string(doing) + " " + file.string() + ": " + std::strerror(error));
}

// Sole owner of one descriptor; a negative number means there is nothing to close, which covers a
// failed open.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0)
            ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return _fd; }
    /// Closing can report a late write error, so the write path closes explicitly.
    int close() {
        const int result = ::close(_fd);
        // Forgotten even when closing failed, so that the destructor cannot close the same number
        // again after the system has given it to another file.
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

// Two writers of one process may race for the same target; each takes a temporary name of its own.
std::filesystem::path temporaryFor(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    auto name = file.filename().string();
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return file.parent_path() / name;
}

void writeAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop moves past what was taken and offers
        // the rest. EINTR means a signal came first, so the same bytes are tried again.
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(file, "write", errno);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

// The rename is durable only once the folder's entry is on the disk too.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder. Failures
    // here are not reported: by now the target has already been replaced.
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

} // namespace

void write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    const auto temporary = temporaryFor(file);
    // O_EXCL refuses a name that already exists, so a leftover temporary is never written into.
    // The temporary sits in the target's folder because a rename cannot cross file systems.
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0)
        fail(file, "create a temporary file for", errno);
    // Any failure up to and including the rename removes the temporary and passes the exception
    // on, with the target left as it was.
    try {
        writeAll(fd.get(), bytes, file);
        if (::fsync(fd.get()) != 0)
            fail(file, "sync", errno);
        if (fd.close() != 0)
            fail(file, "close", errno);
        if (::rename(temporary.c_str(), file.c_str()) != 0)
            fail(file, "replace", errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    syncFolder(file.parent_path());
}

void write(const std::filesystem::path& file, std::string_view text) {
    write(file, bytesOf(text));
}

std::string read(const std::filesystem::path& file) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        fail(file, "open", errno);
    struct stat info {};
    // Opening a folder for reading succeeds, so it is turned away here with a clear reason.
    if (::fstat(fd.get(), &info) == 0 && S_ISDIR(info.st_mode))
        fail(file, "read", EISDIR);
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const auto got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(file, "read", errno);
        }
        // Only a read of zero bytes ends the loop; the file's reported size is not relied on.
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace platform::AtomicFile

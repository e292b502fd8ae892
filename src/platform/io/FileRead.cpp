#include "platform/io/FileRead.hpp"

#include <fcntl.h>     // Required for: open, O_* flags
#include <sys/stat.h>  // Required for: fstat, S_ISREG
#include <unistd.h>    // Required for: read, close

#include <cerrno>

namespace platform {
namespace {

// Closes the descriptor on every way out of the read.
class OpenFile {
  public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;  // the open file, or negative
};

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& file, FileReadRules rules,
                                         std::string* why) {
    auto refuse = [why](std::string reason) -> std::optional<std::string> {
        if (why != nullptr)
            *why = std::move(reason);
        return std::nullopt;
    };
    // O_NONBLOCK: opening a fifo would otherwise wait for a writer that never comes.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    if (!rules.followLinks)
        flags |= O_NOFOLLOW;
    const OpenFile in(::open(file.c_str(), flags));
    if (in.fd() < 0) {
        if (errno == ENOENT)
            return refuse("is missing");
        return refuse(errno == ELOOP ? "is not a regular file" : "cannot be read");
    }
    struct stat info {};
    if (::fstat(in.fd(), &info) != 0)
        return refuse("cannot be read");
    if (!S_ISREG(info.st_mode))
        return refuse("is not a regular file");
    const auto size = static_cast<std::size_t>(info.st_size);
    if (info.st_size < 0 || size > rules.largest)
        return refuse("is larger than " + std::to_string(rules.largest) + " bytes");
    // One byte more than the size: a file that grew since fstat is caught as too large.
    std::string text(size + 1, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const auto got = ::read(in.fd(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refuse("cannot be read");
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > rules.largest)
        return refuse("is larger than " + std::to_string(rules.largest) + " bytes");
    text.resize(filled);
    return text;
}

}  // namespace platform

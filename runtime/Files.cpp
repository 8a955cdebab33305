// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool matchFrom(const char* p, const char* pEnd, const char* n, const char* nEnd)
{
    while (p != pEnd) {
        if (*p == '*') {
            for (const char* rest = n;; ++rest) {
                if (matchFrom(p + 1, pEnd, rest, nEnd))
                    return true;
                if (rest == nEnd)
                    return false;
            }
        }
        if (n == nEnd)
            return false;
        if (*p != '?' && asciiUpper(*p) != asciiUpper(*n))
            return false;
        ++p;
        ++n;
    }
    return n == nEnd;
}

} // namespace

bool wildcardMatch(const QByteArray& pattern, const QByteArray& name)
{
    return matchFrom(pattern.cbegin(), pattern.cend(), name.cbegin(), name.cend());
}

DirectorySearch::DirectorySearch(QByteArray pattern)
    : pattern_(std::move(pattern))
    , dir_(opendir("."))
{
}

DirectorySearch::~DirectorySearch()
{
    if (dir_)
        closedir(dir_);
}

std::optional<QByteArray> DirectorySearch::next()
{
    while (dir_) {
        const dirent* entry = readdir(dir_);
        if (!entry)
            return std::nullopt;
        const QByteArray name(entry->d_name);
        if (wildcardMatch(pattern_, name))
            return name;
    }
    return std::nullopt;
}

int openRegularFile(const QByteArray& name)
{
    // A folder, a pipe or a device named like a photo counts as a file that
    // cannot be opened: a pipe would hang the start, and neither can be shown.
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

namespace {
FileIdentity identity(const struct stat& info)
{
    return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
            static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
            static_cast<long long>(info.st_mtim.tv_nsec)};
}
} // namespace

std::optional<FileIdentity> identityOf(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return std::nullopt;
    return identity(info);
}

std::optional<FileIdentity> identityOf(const QByteArray& name)
{
    struct stat info {};
    if (stat(name.constData(), &info) != 0)
        return std::nullopt;
    return identity(info);
}

std::optional<QByteArray> readFirstLine(const QByteArray& name)
{
    const int fd = openRegularFile(name);
    if (fd < 0)
        return std::nullopt;
    QByteArray line;
    char buffer[4096];
    bool ended = false;
    bool failed = false;
    while (!ended) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0)
            break;
        for (ssize_t i = 0; i < got && !ended; ++i) {
            const char byte = buffer[i];
            if (byte == '\n' || byte == 26)
                ended = true;
            else if (byte != '\r')
                line.append(byte);
        }
    }
    if (close(fd) != 0 || failed)
        return std::nullopt;
    return line;
}

} // namespace runtime

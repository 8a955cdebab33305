// SPDX-License-Identifier: LicenseRef-Zahlomat
// The file services on a POSIX system: names are the directory's raw bytes.
#include "runtime/Files.h"

#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

// Lists the current folder and opens, reads and identifies its files through POSIX calls. A
// DirectorySearch owns one directory stream in its Listing, which nextEntry advances and the
// destructor closes; a RegularFile owns one descriptor, kept in handle_ until close() gives it
// back. The folder functions report failures as errno values.
struct DirectorySearch::Listing {
    DIR* dir = nullptr;
    ~Listing()
    {
        if (dir)
            closedir(dir);
    }
};

DirectorySearch::DirectorySearch(QByteArray pattern)
    : pattern_(std::move(pattern))
    , listing_(std::make_unique<Listing>())
{
    // A folder that cannot be opened leaves dir null, and the search then finds nothing.
    listing_->dir = opendir(".");
}

// Defined here, where Listing is complete, because unique_ptr needs the whole type to delete it.
DirectorySearch::~DirectorySearch() = default;

std::optional<QByteArray> DirectorySearch::nextEntry()
{
    const dirent* entry = listing_->dir ? readdir(listing_->dir) : nullptr;
    return entry ? std::optional<QByteArray>(entry->d_name) : std::nullopt;
}

RegularFile::RegularFile(const QByteArray& name)
{
    // A folder, a pipe or a device named like a photo counts as a file that
    // cannot be opened: a pipe would hang the start, and neither can be shown.
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    // The open descriptor is examined, not the name, so the file tested is the very one that will
    // be read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // handle_ still holds closed, so isOpen() is false and read() gives -1.
        return;
    }
    handle_ = fd;
}

RegularFile::~RegularFile()
{
    close();
}

qint64 RegularFile::read(char* buffer, qint64 size)
{
    return isOpen() ? ::read(int(handle_), buffer, std::size_t(size)) : -1;
}

std::optional<FileIdentity> RegularFile::identity() const
{
    struct stat info {};
    if (!isOpen() || fstat(int(handle_), &info) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
                        static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
                        static_cast<long long>(info.st_mtim.tv_nsec)};
}

bool RegularFile::close()
{
    if (!isOpen())
        return false;
    const int fd = int(handle_);
    // Marked closed before the descriptor is given back, even if that fails: the destructor calls
    // close() again and must not close a number the system may have reused.
    handle_ = closed;
    return ::close(fd) == 0;
}

QString fileNameText(const QByteArray& name)
{
    return QFile::decodeName(name);
}

QByteArray fileNameBytes(const QString& path)
{
    return QFile::encodeName(path);
}

FolderCheck checkFolder(const QString& folder)
{
    const QByteArray path = fileNameBytes(folder);
    struct stat info {};
    if (stat(path.constData(), &info) != 0)
        return {FolderCheck::Problem::CannotOpen, errno};
    if (!S_ISDIR(info.st_mode))
        return {FolderCheck::Problem::NotAFolder, ENOTDIR};
    // Entering needs only search permission, so a folder that can be entered but not listed
    // passes.
    if (access(path.constData(), X_OK) != 0)
        return {FolderCheck::Problem::CannotEnter, errno};
    return {};
}

int enterFolder(const QString& folder)
{
    return chdir(fileNameBytes(folder).constData()) == 0 ? 0 : errno;
}

} // namespace runtime

// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// File services of the run time. Names are the bytes the directory gave
// (on Windows its UTF-16 names in UTF-8), always relative to the current
// folder.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace runtime {

// A directory search of the current folder in listing order, nothing sorted;
// every kind of entry counts, folders included. '*' and '?' match as
// wildcards, letters without regard to ASCII case. An error ends the listing.
class DirectorySearch {
public:
    explicit DirectorySearch(QByteArray pattern);
    ~DirectorySearch();
    DirectorySearch(const DirectorySearch&) = delete;
    DirectorySearch& operator=(const DirectorySearch&) = delete;

    std::optional<QByteArray> next();

private:
    // The folder's next entry of any name, on each system its own way.
    std::optional<QByteArray> nextEntry();

    struct Listing;
    QByteArray pattern_;
    std::unique_ptr<Listing> listing_;
};

bool wildcardMatch(const QByteArray& pattern, const QByteArray& name);

// The letters a to z upper-cased, every other byte as it is: names compared
// without regard to ASCII case.
char asciiUpper(char c);
QByteArray asciiUpper(QByteArray name);

// Tells one file from another, and a file from itself after a change.
struct FileIdentity {
    unsigned long long device = 0, inode = 0;
    long long size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

// A file of the current folder open for reading, closed when the object
// goes. It opens without blocking and only if it is a regular file: a
// folder, a pipe or a device "cannot be opened".
class RegularFile {
public:
    explicit RegularFile(const QByteArray& name);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return handle_ != closed; }
    // Up to `size` bytes from where the last read ended: the count read,
    // 0 at the end of the file, -1 on an error.
    qint64 read(char* buffer, qint64 size);
    std::optional<FileIdentity> identity() const;
    // Closes the file at once: whether it was open and closed without error.
    bool close();

private:
    // The descriptor on POSIX, the HANDLE on Windows; -1 is neither.
    static constexpr std::intptr_t closed = -1;
    std::intptr_t handle_ = closed;
};

// The start of a file, read piece by piece until `enough(bytes, from)`
// holds or the file ends, so that a long file is not read whole; `from` is
// where the piece just read begins in `bytes`. Nothing when the file cannot
// be opened or read.
using EnoughRead = bool (*)(QByteArrayView bytes, qsizetype from);
std::optional<QByteArray> readFileStart(const QByteArray& name, EnoughRead enough);

// A file name as text for a message, and a path typed by the user as the
// bytes the file services take.
QString fileNameText(const QByteArray& name);
QByteArray fileNameBytes(const QString& path);

// Whether a folder given by the user can become the current folder; `error`
// is the errno value of what failed.
struct FolderCheck {
    enum class Problem { None, CannotOpen, NotAFolder, CannotEnter } problem = Problem::None;
    int error = 0;
};
FolderCheck checkFolder(const QString& folder);
// Makes the folder the current one: 0, or the errno value of the failure.
int enterFolder(const QString& folder);

} // namespace runtime

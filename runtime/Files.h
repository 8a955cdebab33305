// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// File services of the run time. Names are the raw bytes the directory gave,
// always relative to the current folder.
#include <QByteArray>
#include <dirent.h>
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
    QByteArray pattern_;
    DIR* dir_ = nullptr;
};

bool wildcardMatch(const QByteArray& pattern, const QByteArray& name);

// Opens a file for reading without blocking and only if it is a regular
// file: a folder, a pipe or a device "cannot be opened". Returns the
// descriptor or -1; the caller closes it.
int openRegularFile(const QByteArray& name);

// Tells one file from another, and a file from itself after a change.
struct FileIdentity {
    unsigned long long device = 0, inode = 0;
    long long size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> identityOf(int fd);
std::optional<FileIdentity> identityOf(const QByteArray& name);

// The first line of a text file: every byte up to the first line feed, a
// byte 26 or the end of the file; carriage returns are dropped wherever they
// stand. Nothing when the file cannot be opened or read.
std::optional<QByteArray> readFirstLine(const QByteArray& name);

} // namespace runtime

// SPDX-License-Identifier: LicenseRef-Zahlomat
// The file services on Windows. The folder's UTF-16 names travel as UTF-8;
// every file is opened by its exact long name under the "\\?\" prefix, so
// that "con.jpg", "x.jpg." and paths past 260 characters name the file in
// the folder, never a device or another file.
#include "runtime/Files.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <windows.h>

namespace runtime {

namespace {

std::wstring wide(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// The current folder's path with the name appended, in the prefixed form
// that Windows takes literally.
std::wstring literalPath(const QByteArray& name)
{
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(needed, L'\0');
    folder.resize(GetCurrentDirectoryW(needed, folder.data()));
    if (folder.rfind(L"\\\\?\\", 0) == 0)
        folder.erase(0, 4);
    std::wstring path = folder.rfind(L"\\\\", 0) == 0 ? L"\\\\?\\UNC\\" + folder.substr(2) : L"\\\\?\\" + folder;
    if (!path.empty() && path.back() != L'\\')
        path += L'\\';
    return path + QString::fromUtf8(name).toStdWString();
}

} // namespace

struct DirectorySearch::Listing {
    HANDLE find = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW entry{};
    bool pending = false; // the entry FindFirstFileExW returned is not taken yet
    ~Listing()
    {
        if (find != INVALID_HANDLE_VALUE)
            FindClose(find);
    }
};

// Every entry is listed and matched on its long name by the game's own
// matcher: Windows' own pattern search would also match the 8.3 short names.
DirectorySearch::DirectorySearch(QByteArray pattern)
    : pattern_(std::move(pattern))
    , listing_(std::make_unique<Listing>())
{
    const std::wstring all = literalPath("*");
    listing_->find = FindFirstFileExW(all.c_str(), FindExInfoBasic, &listing_->entry, FindExSearchNameMatch, nullptr, 0);
    listing_->pending = listing_->find != INVALID_HANDLE_VALUE;
}

DirectorySearch::~DirectorySearch() = default;

std::optional<QByteArray> DirectorySearch::nextEntry()
{
    if (listing_->find == INVALID_HANDLE_VALUE)
        return std::nullopt;
    if (!listing_->pending && !FindNextFileW(listing_->find, &listing_->entry))
        return std::nullopt;
    listing_->pending = false;
    return QString::fromWCharArray(listing_->entry.cFileName).toUtf8();
}

namespace {

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

RegularFile::RegularFile(const QByteArray& name)
{
    // Shared for reading, writing and deleting, so that the game never keeps
    // another program from changing a photo; a file another program holds
    // without sharing cannot be opened. A folder fails to open without
    // FILE_FLAG_BACKUP_SEMANTICS; anything but a disk file is refused.
    const HANDLE file = CreateFileW(literalPath(name).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

RegularFile::~RegularFile()
{
    close();
}

qint64 RegularFile::read(char* buffer, qint64 size)
{
    DWORD got = 0;
    const auto wanted = static_cast<DWORD>(std::min<qint64>(size, MAXDWORD));
    if (!isOpen() || !::ReadFile(handleOf(handle_), buffer, wanted, &got, nullptr))
        return -1;
    return got;
}

std::optional<FileIdentity> RegularFile::identity() const
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!isOpen() || !GetFileInformationByHandle(handleOf(handle_), &info))
        return std::nullopt;
    const auto join = [](DWORD high, DWORD low) { return (static_cast<unsigned long long>(high) << 32) | low; };
    // The last write time counts 100 ns steps.
    const unsigned long long written = join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
    return FileIdentity{info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow),
                        static_cast<long long>(join(info.nFileSizeHigh, info.nFileSizeLow)),
                        static_cast<long long>(written / 10000000), static_cast<long long>(written % 10000000 * 100)};
}

bool RegularFile::close()
{
    if (!isOpen())
        return false;
    const HANDLE file = handleOf(handle_);
    handle_ = closed;
    return CloseHandle(file) != 0;
}

QString fileNameText(const QByteArray& name)
{
    return QString::fromUtf8(name);
}

QByteArray fileNameBytes(const QString& path)
{
    return path.toUtf8();
}

FolderCheck checkFolder(const QString& folder)
{
    struct _stat64 info {};
    if (_wstat64(wide(folder).c_str(), &info) != 0)
        return {FolderCheck::Problem::CannotOpen, errno};
    if (!(info.st_mode & _S_IFDIR))
        return {FolderCheck::Problem::NotAFolder, ENOTDIR};
    return {};
}

int enterFolder(const QString& folder)
{
    return _wchdir(wide(folder).c_str()) == 0 ? 0 : errno;
}

} // namespace runtime

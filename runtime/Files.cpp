// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/Files.h"

namespace runtime {

// Matches names against wildcard patterns and reads the beginnings of files, on top of the
// directory listing and RegularFile that each system implements its own way. Case folding touches
// only the bytes a to z, so UTF-8 letters pass unchanged and no locale plays a part.
char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

QByteArray asciiUpper(QByteArray name)
{
    for (char& c : name)
        c = asciiUpper(c);
    return name;
}

namespace {

bool matchFrom(const char* p, const char* pEnd, const char* n, const char* nEnd)
{
    while (p != pEnd) {
        if (*p == '*') {
            // The star takes nothing at first, then one more byte on each try. The end itself is
            // tried too, before giving up, so that "*" also matches an empty remainder.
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
    // The pattern is used up, so the name must be as well: "a?" does not match "abc".
    return n == nEnd;
}

} // namespace

bool wildcardMatch(const QByteArray& pattern, const QByteArray& name)
{
    return matchFrom(pattern.cbegin(), pattern.cend(), name.cbegin(), name.cend());
}

std::optional<QByteArray> DirectorySearch::next()
{
    for (auto name = nextEntry(); name; name = nextEntry())
        if (wildcardMatch(pattern_, *name))
            return name;
    return std::nullopt;
}

std::optional<QByteArray> readFileStart(const QByteArray& name, EnoughRead enough)
{
    RegularFile file(name);
    if (!file.isOpen())
        return std::nullopt;
    QByteArray bytes;
    char buffer[4096];
    bool failed = false;
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0)
            failed = true;
        if (got <= 0)
            break;
        const qsizetype from = bytes.size();
        bytes.append(buffer, got);
        if (enough(bytes, from))
            break;
    }
    // The file is closed even after a failed read, and an error in either discards the bytes
    // already gathered.
    if (!file.close() || failed)
        return std::nullopt;
    return bytes;
}

} // namespace runtime

// SPDX-License-Identifier: LicenseRef-Zahlomat
// The memory readings of a Linux process: /proc, the control group of the
// unified hierarchy, and the address-space limit.
#include "runtime/MemoryRoom.h"

#include <QByteArray>
#include <QFile>
#include <sys/resource.h>

namespace runtime {

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "Name:   1234 kB" in a /proc table, in bytes.
std::optional<std::int64_t> kilobytes(const QByteArray& table, const QByteArray& name)
{
    for (const QByteArray& line : table.split('\n'))
        if (line.startsWith(name + ':')) {
            bool number = false;
            const std::int64_t kb = line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong(&number);
            if (number)
                return kb * 1024;
        }
    return std::nullopt;
}

std::optional<std::int64_t> bytesIn(const QString& path)
{
    bool number = false;
    const std::int64_t bytes = contents(path).trimmed().toLongLong(&number);
    return number ? std::optional<std::int64_t>(bytes) : std::nullopt;  // "max" is no limit
}

} // namespace

MemoryReadings readMemory()
{
    MemoryReadings readings;
    readings.available = kilobytes(contents(QStringLiteral("/proc/meminfo")), "MemAvailable");
    readings.addressUsed = kilobytes(contents(QStringLiteral("/proc/self/status")), "VmSize");
    // The unified hierarchy names the group as "0::/path".
    for (const QByteArray& line : contents(QStringLiteral("/proc/self/cgroup")).split('\n'))
        if (line.startsWith("0::")) {
            const QString group = QStringLiteral("/sys/fs/cgroup") + QString::fromUtf8(line.mid(3));
            readings.groupLimit = bytesIn(group + QStringLiteral("/memory.max"));
            readings.groupUsed = bytesIn(group + QStringLiteral("/memory.current"));
        }
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        readings.addressLimit = std::int64_t(limit.rlim_cur);
    return readings;
}

} // namespace runtime

// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/Exif.h"

#include <QTransform>
#include <libexif/exif-data.h>

namespace runtime {

// Reads a photo's orientation and turns it into geometry: which rectangle of the stored pixels
// shows, and how that rectangle is stood upright afterwards. The same orientation must go to
// storedPartShown and upright, since the corner picked by the one fits the turn made by the other.
int exifOrientation(const unsigned char* app1, std::size_t length)
{
    ExifData* data = exif_data_new_from_data(app1, static_cast<unsigned int>(length));
    if (!data)
        return 1;
    int orientation = 1;
    // Format and size are checked first because exif_get_short reads two bytes, in the byte order
    // the data declares.
    if (ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
        entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->size >= 2) {
        const int value = exif_get_short(entry->data, exif_data_get_byte_order(data));
        if (value >= 1 && value <= 8)
            orientation = value;
    }
    exif_data_unref(data);
    return orientation;
}

namespace {
bool turned(int orientation)
{
    // 5 to 8 are the orientations that swap width and height.
    return orientation >= 5;
}
} // namespace

QSize uprightSize(QSize stored, int orientation)
{
    return turned(orientation) ? stored.transposed() : stored;
}

QRect storedPartShown(QSize stored, int orientation, QSize shown)
{
    // A wish larger than the photo is cut down to it, so right and bottom below cannot go
    // negative.
    const QSize visible = shown.boundedTo(uprightSize(stored, orientation));
    // In the stored picture the part is `visible` turned, at the corner that becomes the top left.
    const QSize part = turned(orientation) ? visible.transposed() : visible;
    // A stored 4000 x 3000 photo with orientation 6, shown at 600 x 800: part is 800 x 600 and
    // bottom is 2400, so the part starts at (0, 2400), the corner a clockwise quarter turn brings
    // to the top left.
    const int right = stored.width() - part.width();
    const int bottom = stored.height() - part.height();
    switch (orientation) {
    case 2:
        return {QPoint(right, 0), part};
    case 3:
        return {QPoint(right, bottom), part};
    case 4:
        return {QPoint(0, bottom), part};
    case 5:
        return {QPoint(0, 0), part};
    case 6:
        return {QPoint(0, bottom), part};
    case 7:
        return {QPoint(right, bottom), part};
    case 8:
        return {QPoint(right, 0), part};
    default:
        return {QPoint(0, 0), part};
    }
}

QImage upright(const QImage& storedPart, int orientation)
{
    // Quarter turns of Qt's own transform move pixels exactly, as mirroring does.
    const auto turnedBy = [&storedPart](qreal degrees) { return storedPart.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
    case 2:
        return storedPart.mirrored(true, false);
    case 3:
        return storedPart.mirrored(true, true);
    case 4:
        return storedPart.mirrored(false, true);
    case 5:
        // The turn comes first, then the mirroring; together they swap rows and columns, and the
        // stored top left stays where it is.
        return turnedBy(90).mirrored(true, false);
    case 6:
        return turnedBy(90);
    case 7:
        return turnedBy(270).mirrored(true, false);
    case 8:
        return turnedBy(270);
    default:
        return storedPart;
    }
}

} // namespace runtime

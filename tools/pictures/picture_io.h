// Writing the generator's pictures and the review sheet.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include "named_picture.h"

namespace pictures {

// Saves `picture` under `root`, in the format its extension names: PNG, JPEG at
// a fixed quality, or 24-bit BMP. Returns an error text, empty on success.
QString SavePicture(const QDir& root, const NamedPicture& picture);

// One PNG showing every picture in `paths` (relative to `root`) with its name:
// tiny sprites enlarged, large pictures reduced. Returns an error text, empty
// on success.
QString WriteContactSheet(const QDir& root, const QStringList& paths, const QString& outPath);

}  // namespace pictures

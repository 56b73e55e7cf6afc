// A picture the generator writes: where it goes (relative to the repository
// root, e.g. "data/pimp.jpg") and what it shows. The file format follows the
// extension of the path.
#pragma once

#include <QImage>
#include <QString>

struct NamedPicture {
  QString path;
  QImage image;
};

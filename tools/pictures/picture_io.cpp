/*
 * Saves generated pictures under a repository root and builds a labelled PNG review sheet by
 * reading the saved files back, so every path given to WriteContactSheet must already exist on
 * disk. Both functions report failure as a text naming the path and return an empty string on
 * success.
 */
#include "picture_io.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

#include "draw_kit.h"

namespace pictures {

namespace {

constexpr int kJpegQuality = 90;

}  // namespace

QString SavePicture(const QDir& root, const NamedPicture& picture) {
  const QString path = root.filePath(picture.path);
  // mkpath also succeeds when the folder already exists, so only a real failure stops the save.
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return path + ": cannot make its folder";
  const QString suffix = QFileInfo(path).suffix().toLower();
  // Converted on a copy, so the caller's picture keeps its own format.
  QImage image = picture.image;
  QImageWriter writer(path);
  if (suffix == QLatin1String("png")) {
    writer.setFormat("png");
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                          : QImage::Format_RGB32);
  } else if (suffix == QLatin1String("jpg")) {
    writer.setFormat("jpeg");
    writer.setQuality(kJpegQuality);
    image = image.convertToFormat(QImage::Format_RGB32);
  } else if (suffix == QLatin1String("bmp")) {
    writer.setFormat("bmp");
    image = image.convertToFormat(QImage::Format_RGB888);
  } else {
    return path + ": unknown picture format";
  }
  if (!writer.write(image)) return path + ": " + writer.errorString();
  return {};
}

QString WriteContactSheet(const QDir& root, const QStringList& paths, const QString& outPath) {
  constexpr int kWidth = 1500, kGap = 14, kLabel = 16;
  struct Cell {
    QString name;
    QImage image;
  };
  std::vector<Cell> cells;
  for (const QString& path : paths) {
    QImage image(root.filePath(path));
    if (image.isNull()) return root.filePath(path) + ": cannot read it back";
    // Sprites narrower than 120 px are tripled with nearest-neighbour sampling so their pixels
    // stay sharp, e.g. 33 x 19 becomes 99 x 57; anything over 400 x 300 is fitted inside it.
    if (image.width() < 120) {
      image = image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else if (image.width() > 400 || image.height() > 300) {
      image = image.scaled(400, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QString name = path;
    name.remove(QStringLiteral("assets/pictures/"));
    cells.push_back({name, image});
  }
  // Flow the cells into rows, then paint them.
  std::vector<QPoint> at;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const Cell& cell : cells) {
    // Each slot is at least 130 px wide so labels have room beside narrow images; a cell wraps
    // when it would pass kWidth - kGap, e.g. after three 400-px cells x is 14 + 3 * 414 = 1256 and
    // a fourth would end at 1656.
    const int w = std::max(cell.image.width(), 130);
    if (x + w > kWidth - kGap) {
      x = kGap;
      y += rowHeight + kLabel + kGap;
      rowHeight = 0;
    }
    at.push_back({x, y});
    x += w + kGap;
    rowHeight = std::max(rowHeight, cell.image.height());
  }
  // The height comes from the last row; an empty list still gives a 1500 x 44 sheet.
  QImage sheet(kWidth, y + rowHeight + kLabel + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(96, 104, 112));
  QPainter p(&sheet);
  p.setFont(Font(10, false));
  p.setPen(QColor(246, 246, 240));
  for (size_t i = 0; i < cells.size(); ++i) {
    p.drawImage(at[i], cells[i].image);
    p.drawText(QRect(at[i].x(), at[i].y() + cells[i].image.height() + 1, 400, kLabel),
               Qt::AlignLeft | Qt::AlignVCenter, cells[i].name);
  }
  p.end();
  if (!QDir().mkpath(QFileInfo(outPath).absolutePath()))
    return outPath + ": cannot make its folder";
  if (!sheet.save(outPath, "png")) return outPath + ": cannot write it";
  return {};
}

}  // namespace pictures

#include "race/race2d_pictures_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "game/problem_report.h"
#include "game/random.h"
#include "platform/asset_catalog.h"
#include "platform/game_text_qt.h"
#include "platform/picture_file_qt.h"
#include "race/race2d_lane_numbers.h"
#include "ui/style_sheets_qt.h"

namespace pastura {

namespace {

constexpr QRgb kLaneNumberColour = 0xFF00FFFF;  // cyan
// The size of a cow sprite, built in or custom.
constexpr QSize kCowSpriteSize(33, 19);

// Stand-ins drawn when the built-in resources are not linked in (a build
// without the assets); the game still shows a recognisable race.
QImage DrawnCow(int lane) {
  QImage image(33, 19, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 245));
  p.drawRect(6, 5, 19, 8);  // body
  p.drawRect(25, 3, 6, 5);  // head
  p.drawRect(7, 13, 2, 5);  // legs
  p.drawRect(11, 13, 2, 5);
  p.drawRect(19, 13, 2, 5);
  p.drawRect(23, 13, 2, 5);
  p.setBrush(QColor(40, 30, 25));
  p.drawRect(9, 6, 5, 4);  // patches
  p.drawRect(17, 8, 4, 4);
  p.setBrush(QColor(240, 170, 170));
  p.drawRect(29, 6, 3, 2);  // muzzle
  p.setPen(QColor(0, 255, 255));
  p.drawText(QRect(9, 4, 14, 10), Qt::AlignCenter, QString::number(lane));
  return image;
}

QImage DrawnTrack() {
  QImage image(kRaceWidth, kRaceHeight, QImage::Format_RGB32);
  image.fill(QColor(40, 110, 40));
  QPainter p(&image);
  p.fillRect(0, 180, kRaceWidth, 215, QColor(150, 110, 70));
  p.setPen(QColor(235, 235, 235));
  for (int lane = 1; lane <= kLanes + 1; ++lane)
    p.drawLine(0, LaneY(lane) - 1, 639, LaneY(lane) - 1);
  p.fillRect(576, 180, 3, 215, Qt::white);  // the line a cow's nose crosses at 543
  return image;
}

QImage BuiltIn(std::string_view name) {
  QImage image(QString::fromStdString(ResourcePath(kRacePictureFolder, name, "png")));
  return image;
}

bool SafeFileStem(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

QPixmap KeyedPixmap(const QImage& image, QRgb key) {
  QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb rgb = key & 0x00FFFFFF;
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x) {
      if ((line[x] & 0x00FFFFFF) == rgb) line[x] = 0;
    }
  }
  return QPixmap::fromImage(keyed);
}

RacePictures BuiltInRacePictures() {
  RacePictures pictures;
  bool drawn = false;
  QImage track = BuiltIn("backg");
  if (track.isNull()) {
    track = DrawnTrack();
    drawn = true;
  }
  pictures.backg = QPixmap::fromImage(track);
  for (int lane = 1; lane <= kLanes; ++lane) {
    QImage cow = BuiltIn("cow" + std::to_string(lane));
    if (cow.isNull()) {
      cow = DrawnCow(lane);
      drawn = true;
    }
    pictures.cow(lane) = KeyedPixmap(cow, qRgb(0, 0, 0));
  }
  if (drawn) std::fprintf(stderr, "pastura: built-in race pictures missing; drawing stand-ins\n");
  return pictures;
}

void DressLane(QPixmap& cow, LanePalette palette, int lane) {
  if (palette == LanePalette::Standard) return;
  QImage image = cow.toImage().convertToFormat(QImage::Format_ARGB32);
  const LaneCloth cloth = LaneClothOf(palette, lane);
  const auto argb = [](Rgb c) { return qRgb(c.r, c.g, c.b); };
  for (int y = kClothTop; y < kClothTop + kClothSize; ++y) {
    for (int x = kClothLeft; x < kClothLeft + kClothSize; ++x) {
      const bool seam = x == kClothLeft || y == kClothTop || x == kClothLeft + kClothSize - 1 ||
                        y == kClothTop + kClothSize - 1;
      if (image.valid(x, y)) image.setPixel(x, y, argb(seam ? cloth.edge : cloth.face));
    }
  }
  for (const Pixel& p : LaneNumberPixels(lane)) {
    if (image.valid(p.x, p.y)) image.setPixel(p.x, p.y, argb(cloth.digit));
  }
  cow = QPixmap::fromImage(image);
}

void DressLanes(RacePictures& pictures, LanePalette palette) {
  for (int lane = 1; lane <= kLanes; ++lane) DressLane(pictures.cow(lane), palette, lane);
}

QPixmap TaggedSprite(const QPixmap& cow, qreal scale, LanePalette palette, int lane) {
  const QSize size(qRound(cow.width() * scale), qRound(cow.height() * scale));
  QPixmap tagged = size == cow.size()
                       ? cow.copy()
                       : cow.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (!Table<int, kLanes>::valid(lane) || tagged.isNull()) return tagged;
  // In the sprite's own pixels: the tag is centred on the cloth, larger than
  // it, its number 11 pixels of bold type.
  constexpr qreal kTagHeight = 12;
  constexpr qreal kTagTextPx = 11;
  const QPointF centre((kClothLeft + kClothSize / 2.0) * scale,
                       (kClothTop + kClothSize / 2.0) * scale);
  QFont font(kThemeFamily);
  font.setBold(true);
  font.setPixelSize(std::max(1, qRound(kTagTextPx * scale)));
  const QString number = QString::number(lane);
  const qreal w = QFontMetricsF(font).horizontalAdvance(number) + 3 * scale;
  const qreal h = kTagHeight * scale;
  const QRectF tag(centre.x() - w / 2, centre.y() - h / 2, w, h);
  const LaneCloth cloth = LaneClothOf(palette, lane);
  const auto colour = [](Rgb c) { return QColor(c.r, c.g, c.b); };
  QPainter p(&tagged);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QPen(colour(cloth.edge), std::max(1.0, scale / 2)));
  p.setBrush(colour(cloth.face));
  p.drawRoundedRect(tag, 2 * scale, 2 * scale);
  p.setFont(font);
  p.setPen(colour(cloth.digit));
  p.drawText(tag, Qt::AlignCenter, number);
  return tagged;
}

std::optional<QPixmap> LoadCustomCowPicture(const QString& dataDir, int lane, int look,
                                            const std::string& cowName) {
  const QDir dir(dataDir);
  QString path = dir.filePath(QString("cow%1.bmp").arg(look));
  if (!QFileInfo::exists(path)) return std::nullopt;
  // The cow's name comes from an editable registry: it names a file only when
  // it cannot reach outside the data directory.
  if (SafeFileStem(cowName)) {
    const QString named = dir.filePath(ShownName(cowName) + ".bmp");
    if (QFileInfo::exists(named)) path = named;
  }
  // Scaled to the sprite's size at load: a huge picture costs no more than
  // the built-in one once it is loaded.
  const LoadedPicture loaded = ReadPictureFile(path.toStdString());
  if (loaded.image.isNull()) {
    ReportProblem(loaded.error + "; the lane keeps its picture");
    return std::nullopt;
  }
  // The transparent colour is the picture's own pixel (1,1), taken before the
  // scaling (nearest pixel, so it stays exact).
  const QRgb key = loaded.image.valid(1, 1) ? loaded.image.pixel(1, 1) : qRgb(0, 0, 0);
  QImage image = loaded.image.scaled(kCowSpriteSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
  for (const Pixel& p : LaneNumberPixels(lane)) {
    if (image.valid(p.x, p.y)) image.setPixel(p.x, p.y, kLaneNumberColour);
  }
  return KeyedPixmap(image, key);
}

std::optional<QPixmap> LoadCustomTrack(const QString& dataDir, RandomSource& source) {
  const QDir dir(dataDir);
  if (!QFileInfo::exists(dir.filePath("track.bmp"))) return std::nullopt;
  const QStringList tracks = dir.entryList({"track*.bmp"}, QDir::Files, QDir::Name);
  if (tracks.isEmpty()) return std::nullopt;
  const QString path = dir.filePath(tracks[source.Uniform(0, static_cast<int>(tracks.size()) - 1)]);
  const LoadedPicture loaded = ReadPictureFile(path.toStdString(), QSize(kRaceWidth, kRaceHeight));
  if (loaded.image.isNull()) {
    ReportProblem(loaded.error + "; the track stays");
    return std::nullopt;
  }
  return QPixmap::fromImage(loaded.image);
}

}  // namespace pastura

// Every picture the game shows: the built-in ones of the three picture lists
// (Qt resources) and the run-time ones in data/. Each is present in the right
// format and size and shows something; the sprites keep their key colour out
// of the cow; the track and the page backgrounds suit what is drawn over them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "events/offer_table.h"
#include "platform/asset_catalog.h"

namespace {

const QString kData = QStringLiteral(PASTURA_SOURCE_DIR "/data/");

enum class Format { Png, Jpeg, Bmp24 };

QByteArray FileHead(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(32);
}

// The format a file really is, from its first bytes, whatever its name says.
bool HasFormat(const QByteArray& head, Format format) {
  switch (format) {
    case Format::Png:
      return head.startsWith("\x89PNG\r\n\x1a\n");
    case Format::Jpeg:
      return head.startsWith("\xff\xd8\xff");
    case Format::Bmp24:
      return head.size() >= 30 && head.startsWith("BM") && uint8_t(head[28]) == 24 && head[29] == 0;
  }
  return false;
}

bool IsOneFlatColour(const QImage& image) {
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != first) return false;
    }
  }
  return true;
}

bool SameColour(QRgb a, QRgb b) {
  return (a & 0xffffff) == (b & 0xffffff);
}

int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += SameColour(image.pixel(x, y), colour);
  }
  return n;
}

// Key-coloured pixels that the background cannot reach: holes that would let
// the track show through the middle of a cow.
int EnclosedKeyPixels(const QImage& image, QRgb key) {
  const int w = image.width(), h = image.height();
  std::vector<char> seen(size_t(w) * h, 0);
  std::vector<QPoint> todo;
  for (int x = 0; x < w; ++x) todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, h - 1)});
  for (int y = 0; y < h; ++y) todo.insert(todo.end(), {QPoint(0, y), QPoint(w - 1, y)});
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) continue;
    char& s = seen[size_t(p.y()) * w + p.x()];
    if (s || !SameColour(image.pixel(p), key)) continue;
    s = 1;
    todo.insert(todo.end(),
                {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
  }
  int enclosed = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      enclosed += SameColour(image.pixel(x, y), key) && !seen[size_t(y) * w + x];
  }
  return enclosed;
}

// How different two sprites of one size look: pixels that differ clearly.
int DifferingPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q)) >
           60;
    }
  }
  return n;
}

double RelativeLuminance(QRgb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

QImage Resource(std::string_view folder, std::string_view name) {
  return QImage(QString::fromStdString(pastura::ResourcePath(folder, name, "png")));
}

TEST(BuiltInPictures, EveryListedPictureIsAResourceOfItsSizeAndShowsSomething) {
  ASSERT_TRUE(QFile::exists(QStringLiteral(":/pictures/race2d/cow1.png")));
  const struct {
    std::string_view folder;
    std::span<const pastura::PictureEntry> list;
  } lists[] = {{pastura::kRacePictureFolder, pastura::RacePictureList()},
               {pastura::kScenePictureFolder, pastura::ScenePictureList()},
               {pastura::kShellPictureFolder, pastura::ShellPictureList()}};
  for (const auto& [folder, list] : lists) {
    for (const pastura::PictureEntry& entry : list) {
      const QString path = QString::fromStdString(pastura::ResourcePath(folder, entry.name, "png"));
      SCOPED_TRACE(path.toStdString());
      ASSERT_TRUE(HasFormat(FileHead(path), Format::Png));
      const QImage image(path);
      ASSERT_FALSE(image.isNull());
      EXPECT_EQ(image.size(), QSize(entry.width, entry.height));
      EXPECT_FALSE(IsOneFlatColour(image));
      if (entry.transparent) {
        // Drawn on pure black, which the windows show as transparent: the
        // corners are background and something that is not background shows.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (QPoint corner : {QPoint(0, 0), QPoint(entry.width - 1, 0), QPoint(0, entry.height - 1),
                              QPoint(entry.width - 1, entry.height - 1)}) {
          EXPECT_TRUE(SameColour(rgb.pixel(corner), qRgb(0, 0, 0)));
        }
        EXPECT_LT(CountColour(rgb, qRgb(0, 0, 0)), entry.width * entry.height * 95 / 100);
      } else {
        EXPECT_TRUE(
            !image.hasAlphaChannel() ||
            image.convertToFormat(QImage::Format_ARGB32) ==
                image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32));
      }
    }
  }
}

TEST(RaceSprites, EachLaneCowIsSolidAndTellableFromEveryOther) {
  std::vector<QImage> cows;
  for (int lane = 1; lane <= 10; ++lane) {
    SCOPED_TRACE(lane);
    QImage cow = Resource(pastura::kRacePictureFolder, "cow" + std::to_string(lane))
                     .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(cow.size(), QSize(33, 19));
    const int area = 33 * 19;
    EXPECT_GT(area - CountColour(cow, qRgb(0, 0, 0)), area / 3);  // a cow, not a speck
    EXPECT_LE(EnclosedKeyPixels(cow, qRgb(0, 0, 0)), 3);          // no black inside the cow
    cows.push_back(cow);
  }
  for (size_t a = 0; a < cows.size(); ++a) {
    for (size_t b = a + 1; b < cows.size(); ++b) {
      EXPECT_GE(DifferingPixels(cows[a], cows[b]), 40) << "lanes " << a + 1 << " and " << b + 1;
    }
  }
}

// A pixel of a painted line on the grass: light in every channel.
bool IsLinePaint(QRgb c) {
  return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

TEST(RaceTrack, StartAndFinishLinesMeetTheNosesOfCowsInEveryLane) {
  const QImage track = Resource(pastura::kRacePictureFolder, "backg");
  ASSERT_EQ(track.size(), QSize(640, 480));
  // A cow sprite is 33 wide: at the start (x 4) its nose is at 36, standing at
  // the finish (x 543) its head covers x 555..575.
  for (int lane = 1; lane <= 10; ++lane) {
    SCOPED_TRACE(lane);
    const int y = 190 + 20 * (lane - 1) + 9;
    auto painted = [&](int from, int to) {
      for (int x = from; x <= to; ++x) {
        if (IsLinePaint(track.pixel(x, y))) return true;
      }
      return false;
    };
    EXPECT_TRUE(painted(36, 40));
    EXPECT_TRUE(painted(555, 575));
    EXPECT_FALSE(painted(60, 540)) << "a line before the finish";
  }
}

struct DataPicture {
  std::string name;
  int width, height;
  Format format;
};

std::vector<DataPicture> DataInventory() {
  std::vector<DataPicture> all = {
      {"back01.jpg", 800, 600, Format::Jpeg},
      {"back02.jpg", 800, 600, Format::Jpeg},
      {"grass.bmp", 256, 256, Format::Bmp24},
      {"brick.bmp", 256, 256, Format::Bmp24},
  };
  for (int look = 1; look <= 9; ++look) {
    all.push_back({"cow" + std::to_string(look) + ".bmp", 33, 19, Format::Bmp24});
  }
  // Each offer's picture, as its row names it; then the news items' pictures
  // and "weird", an offer scene the picture tool draws that no offer shows.
  for (const pastura::OfferRow& offer : pastura::OfferTable())
    all.push_back({std::string(offer.picture) + ".jpg", 366, 234, Format::Jpeg});
  static const char* const kOthers[] = {
      "weird",  "robbed",  "lotto", "bingo",   "missing", "training", "month", "talkshow",
      "cowtip", "zelvina", "date",  "catwalk", "drug",    "radaviru", "milk",  "rapstar",
      "krobny", "sex",     "tubby", "taxtime", "oldppl",  "welfare",  "virus",
  };
  for (const char* other : kOthers)
    all.push_back({std::string(other) + ".jpg", 366, 234, Format::Jpeg});
  return all;
}

TEST(DataPictures, InventoryIsCompleteInItsFormatsAndSizes) {
  const std::vector<DataPicture> inventory = DataInventory();
  for (const DataPicture& picture : inventory) {
    const QString path = kData + QString::fromStdString(picture.name);
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(HasFormat(FileHead(path), picture.format));
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
    EXPECT_FALSE(IsOneFlatColour(image));
  }
  // A track picture in data/ would replace the built-in track in every race.
  EXPECT_FALSE(QFileInfo::exists(kData + "track.bmp"));
}

TEST(DataPictures, CowLooksShowTheirCowOnTheBackgroundOfPixelOneOne) {
  std::vector<QImage> looks;
  for (int look = 1; look <= 9; ++look) {
    SCOPED_TRACE(look);
    const QImage cow =
        QImage(kData + QStringLiteral("cow%1.bmp").arg(look)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(cow.size(), QSize(33, 19));
    const QRgb key = cow.pixel(1, 1);
    EXPECT_TRUE(SameColour(cow.pixel(0, 0), key) && SameColour(cow.pixel(32, 18), key));
    EXPECT_GT(33 * 19 - CountColour(cow, key), 33 * 19 / 3);
    EXPECT_LE(EnclosedKeyPixels(cow, key), 3);
    looks.push_back(cow);
  }
  for (size_t a = 0; a < looks.size(); ++a) {
    for (size_t b = a + 1; b < looks.size(); ++b) {
      EXPECT_GE(DifferingPixels(looks[a], looks[b]), 40) << "looks " << a + 1 << " and " << b + 1;
    }
  }
}

TEST(DataPictures, TexturesArePowerOfTwoSquares) {
  for (const char* name : {"grass.bmp", "brick.bmp"}) {
    SCOPED_TRACE(name);
    const QImage texture(kData + name);
    ASSERT_FALSE(texture.isNull());
    for (int side : {texture.width(), texture.height()}) {
      EXPECT_GE(side, 64);
      EXPECT_EQ(side & (side - 1), 0);
    }
  }
}

// Lime text (the pages' captions and the event window's labels) keeps a
// contrast of at least 3:1 against all but the brightest twentieth of each
// background it is drawn on.
TEST(Backgrounds, LimeTextStaysReadableOnThem) {
  const double lime = RelativeLuminance(qRgb(0, 255, 0));
  const QImage backgrounds[] = {QImage(kData + "back01.jpg"), QImage(kData + "back02.jpg"),
                                Resource(pastura::kShellPictureFolder, "eventback")};
  for (const QImage& background : backgrounds) {
    ASSERT_FALSE(background.isNull());
    std::vector<double> levels;
    for (int y = 0; y < background.height(); y += 2) {
      for (int x = 0; x < background.width(); x += 2) {
        levels.push_back(RelativeLuminance(background.pixel(x, y)));
      }
    }
    std::nth_element(levels.begin(), levels.begin() + levels.size() * 95 / 100, levels.end());
    const double bright = levels[levels.size() * 95 / 100];
    EXPECT_GE((lime + 0.05) / (bright + 0.05), 3.0) << background.size().width();
  }
}

}  // namespace

// The 3D race's ground and grandstand textures, 256 x 256 and seamless when
// tiled: everything that crosses an edge is drawn again on the other side.
#include <QPainter>
#include <QPainterPath>

#include "draw_kit.h"
#include "pictures.h"

namespace pictures {

namespace {

// Paints two tiling 256-pixel textures, grass and brick, and returns them paired with their output
// paths. Each texture uses its own Rng seeded with a constant. Every mark goes through Wrapped,
// which repeats it at the eight neighbouring tile offsets, so anything spilling past an edge
// reappears on the opposite side. Random values are drawn before the Wrapped call, so all nine
// copies match.
constexpr int kTile = 256;

// Calls `draw` once at each of the nine offsets that cover the wrap-around.
template <class Draw>
void Wrapped(QPainter& p, Draw draw) {
  // Nine copies are needed because a mark near a corner can cross two edges at once. The
  // save/restore pair keeps the translations from piling up.
  for (int dy : {-kTile, 0, kTile}) {
    for (int dx : {-kTile, 0, kTile}) {
      p.save();
      p.translate(dx, dy);
      draw();
      p.restore();
    }
  }
}

QImage Grass() {
  QImage grass(kTile, kTile, QImage::Format_RGB32);
  grass.fill(QColor(74, 138, 56));
  QPainter p(&grass);
  Smooth(p);
  Rng rng(101);
  // Soft clumps of lighter and darker ground first, then blades.
  for (int i = 0; i < 60; ++i) {
    const QPointF c(rng.Real(0, kTile), rng.Real(0, kTile));
    const qreal r = rng.Real(10, 30);
    const QColor tone = rng.Int(0, 1) ? QColor(86, 152, 62, 90) : QColor(60, 118, 46, 90);
    Wrapped(p, [&] {
      p.setPen(Qt::NoPen);
      p.setBrush(tone);
      p.drawEllipse(c, r, r * 0.8);
    });
  }
  for (int i = 0; i < 2600; ++i) {
    const QPointF a(rng.Real(0, kTile), rng.Real(0, kTile));
    // The blade tip sits 4 to 9 pixels above its root and leans up to 3 pixels either way.
    const QPointF b = a + QPointF(rng.Real(-3, 3), -rng.Real(4, 9));
    const QColor blade = QColor::fromHsv(rng.Int(88, 112), rng.Int(140, 190), rng.Int(110, 190));
    Wrapped(p, [&] {
      p.setPen(QPen(blade, 1.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, b);
    });
  }
  p.end();
  return grass;
}

QImage Brick() {
  constexpr int kRow = 32, kBrick = 64, kMortar = 3;
  QImage brick(kTile, kTile, QImage::Format_RGB32);
  brick.fill(QColor(184, 176, 160));
  QPainter p(&brick);
  Smooth(p);
  Rng rng(202);
  for (int row = 0; row < kTile / kRow; ++row) {
    // Odd rows shift by half a brick (32 pixels), so their last brick runs past the right edge and
    // Wrapped brings the rest in at the left.
    const int shift = (row % 2) * kBrick / 2;
    for (int col = 0; col < kTile / kBrick; ++col) {
      // Half the mortar width is inset on each side, which leaves a 3-pixel gap between
      // neighbouring faces.
      const QRectF face(col * kBrick + shift + kMortar / 2.0, row * kRow + kMortar / 2.0,
                        kBrick - kMortar, kRow - kMortar);
      const QColor clay = QColor::fromHsv(rng.Int(6, 16), rng.Int(150, 190), rng.Int(140, 180));
      std::vector<QPointF> specks;
      // Specks stay at least 3 pixels inside the face.
      for (int i = 0; i < 14; ++i) {
        specks.emplace_back(face.left() + rng.Real(3, face.width() - 3),
                            face.top() + rng.Real(3, face.height() - 3));
      }
      Wrapped(p, [&] {
        QPainterPath shape;
        shape.addRoundedRect(face, 2, 2);
        Shaded(p, shape, clay, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(Darker(clay, 25));
        for (QPointF s : specks) p.drawEllipse(s, 1.0, 1.0);
      });
    }
  }
  p.end();
  return brick;
}

}  // namespace

std::vector<NamedPicture> DrawTextures() {
  return {
      {QStringLiteral("data/grass.bmp"), Grass()},
      {QStringLiteral("data/brick.bmp"), Brick()},
  };
}

}  // namespace pictures

/*
 * Turns the offer scenes, then the news scenes, into pictures: each is painted antialiased on a
 * white RGB32 image of kScene's size, rimmed in ink and named data/<name>.jpg.
 */
#include "event_pictures.h"

#include <QPainter>

#include "cartoon_kit.h"
#include "event_scenes.h"

namespace {

QImage Render(const cartoon::EventScene& scene) {
  QImage image(static_cast<int>(cartoon::kScene.width()),
               static_cast<int>(cartoon::kScene.height()), QImage::Format_RGB32);
  image.fill(cartoon::kWhite);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  scene.draw(p);
  // A dark rim finishes every picture the same way.
  p.setPen(QPen(cartoon::kInk, 3));
  p.setBrush(Qt::NoBrush);
  // The rect is inset by half the 3-px pen so the stroke stays inside: on the 366-wide image it
  // spans x 0..3 and 363..366.
  p.drawRect(cartoon::kScene.adjusted(1.5, 1.5, -1.5, -1.5));
  return image;
}

}  // namespace

std::vector<NamedPicture> DrawEventPictures() {
  std::vector<NamedPicture> pictures;
  for (auto list : {cartoon::OfferScenes(), cartoon::NewsScenes()})
    for (const cartoon::EventScene& scene : list)
      pictures.push_back(
          {QStringLiteral("data/%1.jpg").arg(QLatin1String(scene.name)), Render(scene)});
  return pictures;
}

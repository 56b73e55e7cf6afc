// The scenes behind the event and news pictures: each draws one whole
// 366 x 234 picture with the cartoon kit.
#pragma once

#include <QPainter>
#include <QRectF>
#include <span>

namespace cartoon {

inline const QRectF kScene(0, 0, 366, 234);

struct EventScene {
  const char* name;  // the picture is data/<name>.jpg
  void (*draw)(QPainter&);
};

// The offers made before a player bets (pimp .. weird).
std::span<const EventScene> OfferScenes();
// The news between heats (robbed .. virus).
std::span<const EventScene> NewsScenes();

}  // namespace cartoon

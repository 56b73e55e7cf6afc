// A QImage of 32-bit pixels (RGB32, ARGB32, ARGB32_Premultiplied) as the
// pixel views the scaler takes.
#pragma once

#include <QImage>
#include <cstdint>

#include "platform/picture_scale.h"

namespace pastura {

inline PixelsView PixelsOf(const QImage& image) {
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
          image.bytesPerLine() / 4};
}

inline PixelsSpan SpanOf(QImage& image) {
  return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
          image.bytesPerLine() / 4};
}

}  // namespace pastura

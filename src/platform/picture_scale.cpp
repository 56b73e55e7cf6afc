#include "platform/picture_scale.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PASTURA_AVX2_ROWS 1
#endif

namespace pastura {

namespace {

// Where a target pixel samples the source along one axis: between source
// pixels `near` and `far`, `weight` 256ths of the way to `far`.
struct Tap {
  int near = 0, far = 0;
  std::uint32_t weight = 0;
};

// Target pixels `first` to `first + count - 1` of `to`.
std::vector<Tap> Taps(int from, int to, int first, int count) {
  std::vector<Tap> taps(static_cast<std::size_t>(count));
  for (int i = first; i < first + count; ++i) {
    // The target pixel's centre (i + 1/2) in source pixels, less a half
    // for the source pixels' centres, in 256ths, rounded.
    const std::int64_t twice = 2 * static_cast<std::int64_t>(to);
    const std::int64_t at = (static_cast<std::int64_t>(2 * i + 1) * from * 256 + to) / twice - 128;
    Tap& t = taps[static_cast<std::size_t>(i - first)];
    if (at <= 0) {
      t = {0, 0, 0};
    } else if (at >= static_cast<std::int64_t>(from - 1) * 256) {
      t = {from - 1, from - 1, 0};
    } else {
      t.near = static_cast<int>(at >> 8);
      t.far = t.near + 1;
      t.weight = static_cast<std::uint32_t>(at & 255);
    }
  }
  return taps;
}

// Two channels at a time: red and blue in one word, green and alpha in
// another, each 8-bit channel with 8 bits of room above it for the product.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t v = 256 - w;
  const std::uint32_t rb = ((a & 0xff00ffu) * v + (b & 0xff00ffu) * w + 0x800080u) >> 8;
  const std::uint32_t ga = ((a >> 8) & 0xff00ffu) * v + ((b >> 8) & 0xff00ffu) * w + 0x800080u;
  return (rb & 0xff00ffu) | (ga & 0xff00ff00u);
}

#if defined(__SSE2__)

// Two pixels' four channels as 16-bit numbers: (a * (256 - w) + b * w +
// 128) / 256, with `w` given for each channel.
inline __m128i MixWords(__m128i a, __m128i b, __m128i w) {
  const __m128i v = _mm_sub_epi16(_mm_set1_epi16(256), w);
  const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, v), _mm_mullo_epi16(b, w)),
                                    _mm_set1_epi16(128));
  return _mm_srli_epi16(sum, 8);
}

// The columns' taps with what the vector loop reads for each group of four
// target pixels: their weights laid out per channel, and whether each
// pixel's two source pixels lie side by side (all but the clamped edges),
// so that both come in one load.
struct Columns {
  std::vector<Tap> taps;
  struct Weights {
    __m128i low, high;  // pixels 0 and 1, 2 and 3
  };
  std::vector<Weights> weights;  // one per group
  std::vector<bool> sideBySide;  // one per group

  explicit Columns(std::vector<Tap> t) : taps(std::move(t)) {
    const std::size_t groups = taps.size() / 4;
    weights.reserve(groups);
    sideBySide.reserve(groups);
    for (std::size_t g = 0; g < groups; ++g) {
      const Tap* q = &taps[4 * g];
      const auto w = [q](int i) { return _mm_set1_epi16(static_cast<short>(q[i].weight)); };
      weights.push_back({_mm_unpacklo_epi64(w(0), w(1)), _mm_unpacklo_epi64(w(2), w(3))});
      bool paired = true;
      for (int i = 0; i < 4; ++i) paired = paired && q[i].far == q[i].near + 1;
      sideBySide.push_back(paired);
    }
  }
};

// Four pixels at a time: each target pixel's two source pixels are picked
// out (together where they lie side by side), then mixed as vectors.
void ScaleRow(const std::uint32_t* from, const Columns& columns, std::uint32_t* to) {
  const std::vector<Tap>& taps = columns.taps;
  const std::size_t n = taps.size();
  const __m128i zero = _mm_setzero_si128();
  std::size_t x = 0;
  for (std::size_t g = 0; x + 4 <= n; x += 4, ++g) {
    const Tap* t = &taps[x];
    __m128i a, b;
    if (columns.sideBySide[g]) {
      const auto pair = [from](const Tap& tap) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + tap.near));
      };
      const __m128 first = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(t[0]), pair(t[1])));
      const __m128 second = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(t[2]), pair(t[3])));
      a = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
      b = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
    } else {
      a = _mm_set_epi32(static_cast<int>(from[t[3].near]), static_cast<int>(from[t[2].near]),
                        static_cast<int>(from[t[1].near]), static_cast<int>(from[t[0].near]));
      b = _mm_set_epi32(static_cast<int>(from[t[3].far]), static_cast<int>(from[t[2].far]),
                        static_cast<int>(from[t[1].far]), static_cast<int>(from[t[0].far]));
    }
    const __m128i low =
        MixWords(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), columns.weights[g].low);
    const __m128i high =
        MixWords(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), columns.weights[g].high);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(low, high));
  }
  for (; x < n; ++x) to[x] = Mix(from[taps[x].near], from[taps[x].far], taps[x].weight);
}

#if defined(PASTURA_AVX2_ROWS)

// MixRows eight pixels at a time, for processors that have AVX2 (most
// since 2013): the rows a full screen mixes are its biggest part. The
// unpacking and packing keep to each 128-bit half, so the pixels come out
// in order.
__attribute__((target("avx2"))) std::size_t MixRowsWide(const std::uint32_t* a,
                                                        const std::uint32_t* b, std::uint32_t w,
                                                        std::uint32_t* to, std::size_t n) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i weight = _mm256_set1_epi16(static_cast<short>(w));
  const __m256i inverse = _mm256_set1_epi16(static_cast<short>(256 - w));
  const __m256i rounding = _mm256_set1_epi16(128);
  std::size_t x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i pa = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x));
    const __m256i pb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x));
    __m256i mixed[2];
    for (int half = 0; half < 2; ++half) {
      const __m256i ca = half ? _mm256_unpackhi_epi8(pa, zero) : _mm256_unpacklo_epi8(pa, zero);
      const __m256i cb = half ? _mm256_unpackhi_epi8(pb, zero) : _mm256_unpacklo_epi8(pb, zero);
      const __m256i sum = _mm256_add_epi16(
          _mm256_add_epi16(_mm256_mullo_epi16(ca, inverse), _mm256_mullo_epi16(cb, weight)),
          rounding);
      mixed[half] = _mm256_srli_epi16(sum, 8);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x),
                        _mm256_packus_epi16(mixed[0], mixed[1]));
  }
  return x;
}

const bool kWideRows = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();

#endif

void MixRows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t w, std::uint32_t* to,
             int width) {
  const auto n = static_cast<std::size_t>(width);
  std::size_t x = 0;
#if defined(PASTURA_AVX2_ROWS)
  if (kWideRows) x = MixRowsWide(a, b, w, to, n);
#endif
  const __m128i zero = _mm_setzero_si128();
  const __m128i weight = _mm_set1_epi16(static_cast<short>(w));
  for (; x + 4 <= n; x += 4) {
    const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
    const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
    const __m128i low = MixWords(_mm_unpacklo_epi8(pa, zero), _mm_unpacklo_epi8(pb, zero), weight);
    const __m128i high = MixWords(_mm_unpackhi_epi8(pa, zero), _mm_unpackhi_epi8(pb, zero), weight);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(low, high));
  }
  for (; x < n; ++x) to[x] = Mix(a[x], b[x], w);
}

#else

struct Columns {
  std::vector<Tap> taps;
  explicit Columns(std::vector<Tap> t) : taps(std::move(t)) {}
};

void ScaleRow(const std::uint32_t* from, const Columns& columns, std::uint32_t* to) {
  const std::vector<Tap>& taps = columns.taps;
  for (std::size_t x = 0; x < taps.size(); ++x) {
    to[x] = Mix(from[taps[x].near], from[taps[x].far], taps[x].weight);
  }
}

void MixRows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t w, std::uint32_t* to,
             int width) {
  for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) to[x] = Mix(a[x], b[x], w);
}

#endif

}  // namespace

void ScaleBilinear(PixelsView from, PixelsSpan to) {
  ScaleBilinearPart(from, to.width, to.height, 0, 0, to);
}

namespace {

// A thread that runs one job at a time beside its caller.
class Helper {
 public:
  Helper() : thread_([this] { Serve(); }) {}
  ~Helper() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  // Runs `job` on the helper and `own` on the caller; returns when both are
  // done.
  void RunBeside(const std::function<void()>& job, const std::function<void()>& own) {
    {
      const std::lock_guard lock(mutex_);
      job_ = &job;
    }
    wake_.notify_all();
    own();
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return job_ == nullptr; });
  }

 private:
  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || job_ != nullptr; });
      if (stop_) return;
      lock.unlock();
      (*job_)();
      lock.lock();
      job_ = nullptr;
      wake_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  const std::function<void()>* job_ = nullptr;
  bool stop_ = false;
  std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace

void ScaleBilinearBeside(PixelsView from, PixelsSpan to) {
  static const bool helped = std::thread::hardware_concurrency() > 1;
  if (!helped || to.height < 2) {
    ScaleBilinear(from, to);
    return;
  }
  static Helper helper;
  static std::mutex oneAtATime;  // the helper takes one job at a time
  const std::lock_guard lock(oneAtATime);
  const int upper = to.height / 2;
  PixelsSpan top = to, bottom = to;
  top.height = upper;
  bottom.pixels = to.pixels + to.stride * upper;
  bottom.height = to.height - upper;
  helper.RunBeside([&] { ScaleBilinearPart(from, to.width, to.height, 0, upper, bottom); },
                   [&] { ScaleBilinearPart(from, to.width, to.height, 0, 0, top); });
}

void ScaleBilinearPart(PixelsView from, int width, int height, int left, int top, PixelsSpan to) {
  if (from.width <= 0 || from.height <= 0 || left < 0 || top < 0) return;
  to.width = std::min(to.width, width - left);
  to.height = std::min(to.height, height - top);
  if (to.width <= 0 || to.height <= 0) return;
  const Columns columns(Taps(from.width, width, left, to.width));
  const std::vector<Tap> rows = Taps(from.height, height, top, to.height);
  const auto rowLength = static_cast<std::size_t>(to.width);
  // Source rows scaled across, two at a time: upscaling, each is scaled
  // once and serves several target rows.
  std::vector<std::uint32_t> scaled(2 * rowLength);
  int held[2] = {-1, -1};
  const auto across = [&](int row) -> const std::uint32_t* {
    for (int i = 0; i < 2; ++i) {
      if (held[i] == row) return scaled.data() + static_cast<std::size_t>(i) * rowLength;
    }
    // Replace the row further up: rows are visited top to bottom.
    const int slot = held[0] < held[1] ? 0 : 1;
    held[slot] = row;
    std::uint32_t* out = scaled.data() + static_cast<std::size_t>(slot) * rowLength;
    ScaleRow(from.pixels + from.stride * row, columns, out);
    return out;
  };
  for (int y = 0; y < to.height; ++y) {
    const Tap& t = rows[static_cast<std::size_t>(y)];
    std::uint32_t* out = to.pixels + to.stride * y;
    const std::uint32_t* upper = across(t.near);
    if (t.weight == 0) {
      std::memcpy(out, upper, rowLength * sizeof *out);
    } else {
      // Rows go top to bottom, so the slot `far` takes is never `near`'s.
      MixRows(upper, across(t.far), t.weight, out, to.width);
    }
  }
}

}  // namespace pastura

// Every wave of the three wave lists is compiled in, is a PCM WAV the sound
// layer can load, sounds (not silent, not clipped, about as loud as the rest
// of its list), and a looped wave runs from its end into its start without a
// click. The intro music is a long enough 44.1 kHz stereo MPEG stream.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/offer_table.h"
#include "platform/asset_catalog.h"

namespace pastura {
namespace {

constexpr double kClipLimit = 29204.0;  // -1 dBFS of a 16-bit sample

struct Pcm {
  int channels = 0;
  int rate = 0;
  std::vector<std::vector<double>> samples;  // per channel
};

uint32_t Le(const QByteArray& b, qsizetype at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

// Reads a RIFF/WAVE file of 16-bit PCM; nullopt (with a reason) for anything else.
std::optional<Pcm> ParseWav(const QByteArray& b, std::string& why) {
  if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") {
    why = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  Pcm pcm;
  int bits = 0;
  for (qsizetype at = 12; at + 8 <= b.size();) {
    const QByteArray id = b.mid(at, 4);
    const qsizetype size = Le(b, at + 4, 4);
    const qsizetype body = at + 8;
    if (body + size > b.size()) {
      why = "chunk " + id.toStdString() + " runs past the end";
      return std::nullopt;
    }
    if (id == "fmt ") {
      if (size < 16 || Le(b, body, 2) != 1) {
        why = "not PCM";
        return std::nullopt;
      }
      pcm.channels = static_cast<int>(Le(b, body + 2, 2));
      pcm.rate = static_cast<int>(Le(b, body + 4, 4));
      bits = static_cast<int>(Le(b, body + 14, 2));
    } else if (id == "data") {
      if (bits != 16 || pcm.channels < 1 || pcm.channels > 2) {
        why = "wants 16-bit mono or stereo before the data";
        return std::nullopt;
      }
      if (size % (2 * pcm.channels) != 0) {
        why = "data is not whole frames";
        return std::nullopt;
      }
      const qsizetype frames = size / (2 * pcm.channels);
      pcm.samples.assign(pcm.channels, std::vector<double>(frames));
      for (qsizetype f = 0; f < frames; ++f)
        for (int c = 0; c < pcm.channels; ++c)
          pcm.samples[c][f] = static_cast<int16_t>(Le(b, body + (f * pcm.channels + c) * 2, 2));
      return pcm;
    }
    at = body + size + (size & 1);
  }
  why = "no data chunk";
  return std::nullopt;
}

double Peak(const Pcm& p) {
  double peak = 0;
  for (const auto& ch : p.samples)
    for (double s : ch) peak = std::max(peak, std::abs(s));
  return peak;
}

// Loudness in dB of full scale over the 100 ms blocks within 20 dB of the
// loudest, so that a short sting and a long loop compare fairly.
double GatedLoudness(const Pcm& p) {
  const size_t block = static_cast<size_t>(p.rate / 10);
  const size_t frames = p.samples[0].size();
  std::vector<double> power;
  for (size_t at = 0; at + block <= std::max(frames, block); at += block) {
    double sum = 0;
    size_t count = 0;
    for (const auto& ch : p.samples)
      for (size_t i = at; i < std::min(frames, at + block); ++i, ++count) sum += ch[i] * ch[i];
    power.push_back(count ? sum / count : 0.0);
  }
  const double top = *std::max_element(power.begin(), power.end());
  double sum = 0;
  int kept = 0;
  for (double pw : power)
    if (pw >= top / 100.0) sum += pw, ++kept;
  return 10.0 * std::log10(std::max(sum / kept, 1e-9) / (32768.0 * 32768.0));
}

// The step from the last sample back to the first is no larger than the
// steps the wave itself takes (its 99.9th percentile): anything larger is a click.
void ExpectSeamless(const Pcm& p, const std::string& name) {
  for (int c = 0; c < p.channels; ++c) {
    const auto& s = p.samples[c];
    std::vector<double> steps;
    steps.reserve(s.size());
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    const size_t k = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + k, steps.end());
    EXPECT_LE(std::abs(s.front() - s.back()), steps[k])
        << name << " channel " << c << " clicks at its loop point";
  }
}

struct WaveCase {
  std::string folder;
  std::string name;
  bool looped;
};

std::vector<WaveCase> AllWaves() {
  std::vector<WaveCase> out;
  const std::pair<std::string_view, std::span<const WaveEntry>> lists[] = {
      {kMainWaveFolder, MainWaveList()},
      {kRaceWaveFolder, RaceWaveList()},
      {kSceneWaveFolder, SceneWaveList()}};
  for (const auto& [folder, list] : lists)
    for (const auto& w : list) out.push_back({std::string(folder), std::string(w.name), w.looped});
  return out;
}

std::optional<Pcm> Load(const WaveCase& w, std::string& why) {
  QFile f(QString::fromStdString(ResourcePath(w.folder, w.name, "wav")));
  if (!f.open(QIODevice::ReadOnly)) {
    why = "missing from the resources";
    return std::nullopt;
  }
  return ParseWav(f.readAll(), why);
}

class WaveTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveTest, IsAnAudiblePcmWaveWithoutClipping) {
  const WaveCase& w = GetParam();
  std::string why;
  const auto pcm = Load(w, why);
  ASSERT_TRUE(pcm) << w.folder << "/" << w.name << ": " << why;
  EXPECT_TRUE(pcm->rate == 22050 || pcm->rate == 44100) << pcm->rate;
  const double seconds = static_cast<double>(pcm->samples[0].size()) / pcm->rate;
  EXPECT_GE(seconds, w.looped ? 2.0 : 0.2) << "too short to be what it names";
  EXPECT_GT(Peak(*pcm), 3276.0) << "silent or nearly (peak below -20 dBFS)";
  EXPECT_LE(Peak(*pcm), kClipLimit) << "peaks above -1 dBFS";
  if (w.looped) ExpectSeamless(*pcm, w.name);
}

INSTANTIATE_TEST_SUITE_P(AllLists, WaveTest, ::testing::ValuesIn(AllWaves()), [](const auto& test) {
  std::string n = test.param.folder + "_" + test.param.name;
  std::replace(n.begin(), n.end(), '/', '_');
  return n;
});

// The offer window plays a kind's wave from the main list; one missing there
// would leave the offer silent, as the list is what is compiled in.
TEST(OfferWaves, EveryOfferPlaysAWaveOfTheMainList) {
  for (const OfferRow& offer : OfferTable()) {
    const auto list = MainWaveList();
    EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                            [&](const WaveEntry& w) { return w.name == offer.wave; }))
        << "kind " << offer.kind << ": " << offer.wave;
  }
}

// A list whose waves differ a lot in loudness makes the player reach for the
// volume knob between events; each wave stays within 3 dB of its list's median.
TEST(WaveLevels, EveryListIsEvenInLoudness) {
  std::map<std::string, std::vector<std::pair<std::string, double>>> byList;
  for (const auto& w : AllWaves()) {
    std::string why;
    const auto pcm = Load(w, why);
    ASSERT_TRUE(pcm) << w.name << ": " << why;
    byList[w.folder].push_back({w.name, GatedLoudness(*pcm)});
  }
  for (const auto& [folder, levels] : byList) {
    std::vector<double> values;
    for (const auto& l : levels) values.push_back(l.second);
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    const double median = values[values.size() / 2];
    for (const auto& [name, level] : levels)
      EXPECT_NEAR(level, median, 3.0) << folder << "/" << name;
  }
}

// The loop check must see a click: a wave cut off mid-swing fails it.
TEST(WaveLevels, SeamCheckCatchesACutLoop) {
  Pcm p;
  p.channels = 1;
  p.rate = 22050;
  p.samples.assign(1, {});
  for (int i = 0; i < 22050; ++i) p.samples[0].push_back(20000.0 * std::sin(i * 0.0731));
  EXPECT_NONFATAL_FAILURE(ExpectSeamless(p, "cut"), "clicks at its loop point");
}

// MPEG-1 Layer III frames, walked from start to end: the intro's banners are
// timed by the decoded byte position, so it must be 44.1 kHz stereo and last.
TEST(IntroMusic, IsAtLeastSixtySecondsOf44kStereoMpeg) {
  std::ifstream in(std::string(PASTURA_SOURCE_DIR) + "/data/intro.mp3", std::ios::binary);
  ASSERT_TRUE(in) << "data/intro.mp3 is missing";
  const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
  static constexpr int kBitrates[] = {0,   32,  40,  48,  56,  64,  80, 96,
                                      112, 128, 160, 192, 224, 256, 320};
  size_t at = 0;
  if (b.size() > 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
    at = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
  long frames = 0;
  while (at + 4 <= b.size()) {
    if (b.size() - at == 128 && b[at] == 'T' && b[at + 1] == 'A' && b[at + 2] == 'G') break;
    ASSERT_TRUE(b[at] == 0xff && (b[at + 1] & 0xfe) == 0xfa)
        << "no MPEG-1 Layer III frame at " << at;
    const int bitrate = (b[at + 2] >> 4) & 0xf;
    ASSERT_TRUE(bitrate > 0 && bitrate < 15) << "bad bitrate at " << at;
    ASSERT_EQ((b[at + 2] >> 2) & 3, 0) << "not 44,100 Hz at " << at;
    ASSERT_NE(b[at + 3] >> 6, 3) << "a mono frame at " << at;
    at += 144 * kBitrates[bitrate] * 1000 / 44100 + ((b[at + 2] >> 1) & 1);
    ++frames;
  }
  const bool tagOnly = b.size() - at == 128 && b[at] == 'T' && b[at + 1] == 'A' && b[at + 2] == 'G';
  EXPECT_TRUE(at == b.size() || tagOnly) << "bytes after the last frame that are not a tag";
  EXPECT_GE(frames * 1152 / 44100.0, 60.0);
}

}  // namespace
}  // namespace pastura

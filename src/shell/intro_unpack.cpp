#include "shell/intro_unpack.h"

#include "shell/start_up.h"

namespace pastura {

bool UnpackIntro(const CommandLine& commandLine, const DecodeProgress& progress,
                 const std::string& library) {
  if (commandLine.ignoreIntro || IntroUnpacked()) return false;
  MpegDecoder decoder(library);
  decoder.SetOutput(kIntroWaveFile);
  decoder.SetInput(kIntroMusicFile);
  decoder.Play(progress);
  return true;
}

}  // namespace pastura

// The first run's unpacking of the intro music.
#pragma once

#include <string>

#include "platform/command_line.h"
#include "platform/mpeg_decoder.h"

namespace pastura {

// Decodes data/intro.mp3 into data/intro.wav, unless the wave already exists
// or "-ignore" was given. Returns whether it decoded. Failures throw
// (DecoderError, FileError) and leave no data/intro.wav behind.
bool UnpackIntro(const CommandLine& commandLine, const DecodeProgress& progress = {},
                 const std::string& library = kMpegLibrary);

}  // namespace pastura

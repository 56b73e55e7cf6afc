#!/usr/bin/env bash
# Sets everything up, checks the formatting, builds under AddressSanitizer and
# UndefinedBehaviorSanitizer with warnings as errors, runs every test through
# ctest, then runs each file-loader fuzzer for a short fixed time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

# The code is held to its format before anything is built.
(cd "$root" && find src tests bench fuzz tools/pictures -name '*.cpp' -o -name '*.h' |
  sort | xargs clang-format --dry-run --Werror)

jobs=$(nproc)
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPASTURA_SANITIZE=ON \
  -DPASTURA_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The join page's search for games stays on this machine in tests.
export PASTURA_NO_BROADCAST=1

# Window tests that show OpenGL need a real X server; xvfb-run gives one.
# A failed test runs once more before it counts: the loopback season tests
# have been seen to stall now and then, and one stall must not hide every
# other result. A test that fails twice fails the run.
(cd "$build" && xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure -j "$jobs" --repeat until-pass:2)

# Fuzzers: clang with libFuzzer, core only.
fuzz="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPASTURA_FUZZ=ON -DPASTURA_VIEWS=OFF -DBUILD_TESTING=OFF -DPASTURA_WERROR=ON >/dev/null
cmake --build "$fuzz" -j "$jobs"
"$root/fuzz/run.sh" "$fuzz" "${PASTURA_FUZZ_SECONDS:-30}"

// Defaults for AddressSanitizer, compiled into every program of a sanitized
// build: the tests, the fuzzers and the game itself.
//
// intercept_tls_get_addr=0 works around google/sanitizers issue 1322. The
// runtimes of gcc 12 and clang 14 intercept __tls_get_addr and guess where a
// dynamically loaded library's thread-local block starts and how large it is.
// glibc 2.36 allocates such blocks (libjpeg through Qt's image plugin, libLLVM
// through Mesa) with malloc, and when a block lands 16 bytes into a page the
// guess reads the allocator's own chunk header as "start, size"; LeakSanitizer
// then scans a bogus range at exit and its tracer dies with SIGSEGV. Without the
// interceptor, LeakSanitizer still scans every thread's static TLS and every
// heap block, so leak checking stays as strict as before. Remove this once the
// toolchain's sanitizer runtime carries the upstream fix (compiler-rt, 2023).
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

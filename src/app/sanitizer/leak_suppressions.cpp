// Linked into the programs of sanitizer builds only. D-Bus, which SDL reaches for the screen saver
// and the desktop's settings, keeps a connection cache for the life of the process and never frees
// it; LeakSanitizer would report it at every windowed exit and turn the exit code into a failure.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
